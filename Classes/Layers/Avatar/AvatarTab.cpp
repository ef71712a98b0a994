/*
 * Builds one side of the dressing screen, with the avatar above the closet and a button to the
 * other side. Taps on either go to the handlers that the subclass supplies.
 */
#include "Layers/Avatar/AvatarTab.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "Layers/Avatar/AvatarParts.h"
#include "layouts/dressup/dressup.h"

using Side = AvatarLayer::AvatarLayerType;
using Tab = layout::avatar::Tab;

// An item of any side but the garden is tried in the room.
int AvatarTab::indexOf(int itemId) {
    return AvatarLayer::sideOf(itemId) == Side::Garden ? kGardenIndex : kRoomIndex;
}

Side AvatarTab::getSide() const {
    return isRoom() ? Side::Room : Side::Garden;
}

bool AvatarTab::initTab(const std::string& background, int closetHeight) {
    if (!BaseLayer::init()) return false;
    const Size size = getLayerSize();
    // The tabs stand side by side: the room at 0, the garden one layer width to its right.
    setPosition(index_ * size.width, 0);
    avatar_parts::addPicture(this, background, anchor::kMiddle, size.center());

    avatar_ = AvatarLayer::createWithType(getSide(), true);
    avatar_->setAnchorPoint(anchor::kBottomLeft);
    avatar_->setPosition(0, closetHeight);
    avatar_->setCallback([this] { avatarLayerClicked(); });
    addChild(avatar_);

    KRTButton* other =
        avatar_parts::addButton(this, isRoom() ? "avatar/avatar_button_garden.png" : "avatar/avatar_button_room.png",
                                anchor::kBottomRight, {}, [this] { switchButtonClicked(); });
    arrange(Tab::kPath, {{Tab::kOther, other}}, {{}, {size.width, size.height - AvatarLayer::kHeight}});
    // The way back to the room always shows, the way to the garden only once that is open.
    other->setVisible(!isRoom() || avatar_parts::isGardenOpen());
    return true;
}
