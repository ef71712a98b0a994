#include "Layers/Avatar/AvatarTab.h"

#include "BaseClasses/Buttons/KRTButton.h"
#include "Layers/Avatar/AvatarParts.h"

using Side = AvatarLayer::AvatarLayerType;

int AvatarTab::indexOf(int itemId) {
    return AvatarLayer::sideOf(itemId) == Side::Garden ? kGardenIndex : kRoomIndex;
}

Side AvatarTab::getSide() const {
    return isRoom() ? Side::Room : Side::Garden;
}

bool AvatarTab::initTab(const std::string& background, int closetHeight) {
    if (!BaseLayer::init()) return false;
    const Size size = getLayerSize();
    setPosition(index_ * size.width, 0);
    avatar_parts::addPicture(this, background, anchor::kMiddle, size.center());

    avatar_ = AvatarLayer::createWithType(getSide(), true);
    avatar_->setAnchorPoint(anchor::kBottomLeft);
    avatar_->setPosition(0, closetHeight);
    avatar_->setCallback([this] { avatarLayerClicked(); });
    addChild(avatar_);

    KRTButton* other = avatar_parts::addButton(
        this, isRoom() ? "avatar/avatar_button_garden.png" : "avatar/avatar_button_room.png", anchor::kBottomRight,
        {size.width, size.height - AvatarLayer::kHeight - 20}, [this] { switchButtonClicked(); });
    other->setVisible(!isRoom() || avatar_parts::isGardenOpen());
    return true;
}
