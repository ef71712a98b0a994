#include "Layers/Ranking/RankInPopup.h"

#include "BaseClasses/BaseLabel.h"
#include "Models/Ranking/RankInfoModel.h"
#include "UtilClasses/FontUtils.h"

namespace {

constexpr float kLineHeight = 50, kFirstLine = 150, kMiddle = 240, kGap = 20;

BaseLabel* addLine(Popup* popup, const std::string& text, int size) {
    auto* label = BaseLabel::createWithTTF(FontUtils::getConfig(size, FontUtils::FontType::Bold), text,
                                           engine::TextHAlignment::Center);
    if (!label) return nullptr;
    label->setTextColor(FontUtils::getFontColor(FontUtils::FontColor::DarkBrown));
    popup->getContentLayer()->addChild(label);
    return label;
}

}  // namespace

std::string RankInPopup::rankingName(const RankInfoModel& place) {
    using Type = RankInfoModel::RankingType;
    const char* category = place.getCategory() == RankInfoModel::RankingCategory::Charm ? "アバター" : "パラメーター";
    const char* period = place.getType() == Type::Daily     ? "デイリー"
                         : place.getType() == Type::Monthly ? "マンスリー"
                                                            : "歴代";
    return engine::format("%s%s%s", category, period, "ランキング");
}

bool RankInPopup::initWithPlaces(const RefList<RankInfoModel>& places) {
    const int count = static_cast<int>(places.size());
    if (!initByTemplate(count * static_cast<int>(kLineHeight) + 305, "ランクインおめでとう")) return false;
    hideCloseButton();
    addBtnOK();
    // The first place stands at the top; the last line is kFirstLine above the bottom.
    for (int i = 0; i < count; ++i) {
        const RankInfoModel& place = *places[count - 1 - i];
        const float y = i * kLineHeight + kFirstLine;
        BaseLabel* name = addLine(this, rankingName(place), 26);
        if (!name) continue;
        name->setPosition(kMiddle, y);
        if (BaseLabel* rank = addLine(this, engine::format("%d%s", place.getRank(), "位"), 28)) {
            rank->setAnchorPoint(anchor::kLeft);
            rank->setPosition(name->getContentSize().width / 2 + kMiddle + kGap, y);
        }
    }
    return true;
}
