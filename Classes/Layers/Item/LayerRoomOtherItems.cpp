#include "Layers/Item/LayerRoomOtherItems.h"

#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/BaseSprite.h"
#include "UtilClasses/FontUtils.h"

namespace {
constexpr char kBackground[] = "itembox/itembox_background.png";
/// The heading sits under the card's ornament, and within its frame.
constexpr float kHeadingY = -130, kHeadingWidth = 520;
}  // namespace

bool LayerRoomOtherItems::initWithHeading(Navigator* scene, const std::string& heading, const std::string& plate) {
    if (!initWithParentScene(scene)) return false;
    heading_ = heading;
    setCommonLayerConfig(kCommonFrame);
    setBackground(kBackground);
    const engine::Vec2 centre = getContentRect().center();
    if (auto* card = BaseSprite::create(plate)) {
        card->setPosition(centre);
        addChild(card);
    }
    if (auto* label = BaseLabel::createWithTTF(FontUtils::getConfig(50, FontUtils::FontType::Regular), heading)) {
        label->setTextColor(FontUtils::getFontColor(FontUtils::FontColor::DarkBrown));
        label->setScale(std::min(1.0f, kHeadingWidth / label->getContentSize().width));
        label->setPosition(centre + engine::Vec2(0, kHeadingY));
        addChild(label);
    }
    return true;
}
