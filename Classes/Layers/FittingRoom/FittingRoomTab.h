#pragma once

#include "Layers/Avatar/AvatarItemGrid.h"
#include "Layers/Avatar/AvatarTab.h"

class LayerFittingRoom;

/// A tab of the fitting room: one avatar over the items that the shop sells for its side. Its layout
/// (`layout::avatar::FittingTab`) places its parts and names their pictures.
class FittingRoomTab : public AvatarTab, public AvatarItemGrid {
public:
    bool init() override;

    /// Tries the item on, and offers it for sale.
    void thumbnailClicked(AvatarItemModel* item);

protected:
    FittingRoomTab(int index, LayerFittingRoom* screen)
        : AvatarTab(index), AvatarItemGrid(Stock::Shop), screen_(screen) {}

private:
    void addListButton();
    void setUpThumbnail(ExpandTouchableSprite* thumbnail, AvatarItemModel* item, int index) override;
    void avatarLayerClicked() override;
    void switchButtonClicked() override;

    LayerFittingRoom* const screen_;
};

/// The fitting room's tab of the room avatar.
class LayerFittingRoomAvatarRoom final : public FittingRoomTab {
public:
    explicit LayerFittingRoomAvatarRoom(LayerFittingRoom* screen) : FittingRoomTab(kRoomIndex, screen) {}
};

/// The fitting room's tab of the garden avatar.
class LayerFittingRoomAvatarGarden final : public FittingRoomTab {
public:
    explicit LayerFittingRoomAvatarGarden(LayerFittingRoom* screen) : FittingRoomTab(kGardenIndex, screen) {}
};
