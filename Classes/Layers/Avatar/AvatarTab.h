#pragma once

#include "BaseClasses/BaseLayer.h"
#include "Layers/Avatar/AvatarLayer.h"

/// One side, room or garden, of a screen on which an avatar is dressed: the avatar on top, and a button to the other.
class AvatarTab : public BaseLayer {
public:
    static constexpr int kRoomIndex = 0;
    static constexpr int kGardenIndex = 1;
    static constexpr float kSwitchSeconds = 0.55f;

    /// The tab on which the item is tried.
    static int indexOf(int itemId);

    AvatarLayer* getAvatarLayer() const { return avatar_; }
    AvatarLayer::AvatarLayerType getSide() const;
    bool isRoom() const { return index_ == kRoomIndex; }
    int getIndex() const { return index_; }
    int getOtherIndex() const { return isRoom() ? kGardenIndex : kRoomIndex; }
    /// Throws away whatever is only being tried on.
    void loadEquippedAvatar() { avatar_->drawAvatarItems(AvatarLayer::getSavedItems(getSide())); }

protected:
    explicit AvatarTab(int index) : index_(index) {}

    /// The avatar stands on the closet's upper edge.
    bool initTab(const std::string& background, int closetHeight);
    virtual void avatarLayerClicked() = 0;
    virtual void switchButtonClicked() = 0;

private:
    const int index_;
    AvatarLayer* avatar_ = nullptr;
};
