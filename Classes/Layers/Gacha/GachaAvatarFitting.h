#pragma once

#include "engine/scene/LayerColor.h"

class LayerGachaCollection;
class Popup;

/// The try-on of a gacha's reward avatar item: the player's avatar wearing it, with a way back to the rewards and a
/// way to the gacha. It lies in an empty popup sized to it, which only its two buttons close; nothing is saved.
class GachaAvatarFitting final : public engine::LayerColor {
public:
    static GachaAvatarFitting* createWithItemID(int itemId, LayerGachaCollection* collection) {
        return engine::makeWith<GachaAvatarFitting>(&GachaAvatarFitting::initWithItemID, itemId, collection);
    }
    bool initWithItemID(int itemId, LayerGachaCollection* collection);

private:
    /// The popup that holds the panel in its content.
    Popup* popup() const;
    void onPushBackButton();
    void onPushGachaButton();

    WeakPtr<LayerGachaCollection> collection_;
};
