/*
 * Builds a page from a heading and a plate image that the factories pass in, so the subclass
 * differs only in these two strings. The heading is kept as well as drawn, because willAppear puts
 * it in the title bar.
 */
#include "Layers/Item/LayerRoomOtherItems.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/BaseSprite.h"
#include "UtilClasses/FontUtils.h"
#include "layouts/item/use.h"

namespace {
constexpr char kBackground[] = "itembox/itembox_background.png";
using Places = layout::item::RoomOtherItems;
}  // namespace

bool LayerRoomOtherItems::initWithHeading(Navigator* scene, const std::string& heading, const std::string& plate) {
    if (!initWithParentScene(scene)) return false;
    heading_ = heading;
    setCommonLayerConfig(kCommonFrame);
    setBackground(kBackground);
    const Rect& content = getContentRect();
    if (auto* card = BaseSprite::create(plate)) {
        card->setPosition(spotRect(Places::kPath, Places::kCard, content).origin);
        addChild(card);
    }
    if (auto* label = BaseLabel::createWithTTF(FontUtils::getConfig(50, FontUtils::FontType::Regular), heading)) {
        label->setTextColor(FontUtils::getFontColor(FontUtils::FontColor::DarkBrown));
        const Rect spot = spotRect(Places::kPath, Places::kHeading, content);
        // Long headings shrink to the spot's width and short ones are never enlarged: a label 600
        // wide in a spot of 480 gets 0.8, one of 300 stays at 1.
        label->setScale(std::min(1.0f, spot.size.width / label->getContentSize().width));
        label->setPosition(spot.center());
        addChild(label);
    }
    return true;
}
