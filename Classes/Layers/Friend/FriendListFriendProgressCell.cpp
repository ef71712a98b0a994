#include "Layers/Friend/FriendListFriendProgressCell.h"

#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/Placement.h"
#include "UtilClasses/FontUtils.h"
#include "engine/scene/NinePatch.h"

namespace {

constexpr char kPlate[] = "common/nine_patch/nine_patch_background/data/nine_patch_background_data_2.png";
constexpr Size kPlateSize{620, 125};
constexpr Color3B kBodyColor{95, 49, 3};

}  // namespace

bool FriendListFriendProgressCell::initWithTexts(const std::string& heading, const std::string& body) {
    setContentSize(kSize);
    auto* plate = engine::NinePatch::create(kPlate);
    if (!plate) return false;
    plate->setContentSize(kPlateSize);
    place(this, plate, {kSize.width / 2, 0}, anchor::kBottom);
    const auto font = FontUtils::getConfig(26, FontUtils::FontType::Bold);
    if (auto* date = BaseLabel::createWithTTF(font, heading)) {
        date->setTextColor({255, 255, 255, 255});
        place(plate, date, {20, 87}, anchor::kBottomLeft);
    }
    if (auto* text = BaseLabel::createWithTTF(font, body, engine::TextHAlignment::Center, 580)) {
        text->setColor(kBodyColor);
        place(plate, text, {kPlateSize.width / 2, 45});
    }
    return true;
}
