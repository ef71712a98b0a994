#pragma once

#include "Layers/Avatar/AvatarListPanel.h"

class LayerFittingRoom;

/// The list of everything that the shop sells for one side, from which an item is handed to the fitting room.
class LayerAllAvatars final : public AvatarListPanel {
public:
    /// `arguments` holds "type" ("room" or "garden"), "category_tag" and "sort_tag". The screen is to be its parent.
    static LayerAllAvatars* create(const VariantMap& arguments, LayerFittingRoom* screen) {
        return engine::makeWith<LayerAllAvatars>(&LayerAllAvatars::initWithArguments, arguments, screen);
    }
    LayerAllAvatars() : AvatarListPanel(Stock::Shop) {}
    bool initWithArguments(const VariantMap& arguments, LayerFittingRoom* screen);

private:
    void mark(Node* picture, AvatarItemModel* item) override;
    void didSelect(AvatarItemModel* item) override;
};
