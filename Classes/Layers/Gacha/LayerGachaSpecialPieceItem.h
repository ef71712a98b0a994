#pragma once

#include "BaseClasses/PopupDelegate.h"
#include "Models/Gacha/GachaModel.h"
#include "engine/scene/Layer.h"

class CascadeOpacityLayer;
class Popup;

/// Hears the page of a gacha's special rewards.
class LayerGachaSpecialPieceItemDelegate {
public:
    /// A character's garden button was tapped; its tag is the character's id.
    virtual void layerGachaSpecialPieceItemOnPushGardenButton(engine::Node* /*sender*/) {}

protected:
    ~LayerGachaSpecialPieceItemDelegate() = default;
};

/// The special rewards of one heart gacha, one rarity at a time: the rarity's picture, its three buttons, and a row
/// for each of its rewards. An avatar item can be tried on while its rarity's heart is not won, and a character met in
/// the garden once it is. Everything is read when the page is built.
class LayerGachaSpecialPieceItem final : public engine::Layer, public PopupDelegate {
public:
    static LayerGachaSpecialPieceItem* createWithGachaModel(GachaModel* gacha, Size size) {
        return engine::makeWith<LayerGachaSpecialPieceItem>(&LayerGachaSpecialPieceItem::initWithGachaModel, gacha,
                                                            size);
    }
    bool initWithGachaModel(GachaModel* gacha, Size size);

    void setDelegate(LayerGachaSpecialPieceItemDelegate* delegate) { delegate_ = delegate; }
    LayerGachaSpecialPieceItemDelegate* getDelegate() const { return delegate_; }

    void setGachaRareItemImageOpacity(std::uint8_t opacity, GachaRareItemRarity rarity);
    void setGachaRareItemLayerOpacity(std::uint8_t opacity, GachaRareItemRarity rarity);
    /// Hides all but the chosen rarity's picture and list, which an animated arrival of the screen shows.
    void showOnlyCurrentRarity();

    /// Whether the player has won the gacha's first heart of that rarity.
    bool isGetGachaRareItem(GachaRareItemRarity rarity) const;
    /// Fades over to another rarity.
    void changeGachaRareItem(GachaRareItemRarity rarity);

    void popupRemoved(Popup*) override { fittingPopup_ = nullptr; }

private:
    CascadeOpacityLayer* getGachaRareItemLayer(const std::vector<GachaRareItemModel*>& rewards, float width,
                                               GachaRareItemRarity rarity);
    engine::Node* getRareItemLayer(const GachaRareItemModel& reward, float width, GachaRareItemRarity rarity);
    engine::Node* getLetterRow(float width);
    /// A row with an icon, two texts and, if `button` is not empty, a button of that caption.
    engine::Node* makeRow(float width, BaseSprite* image, const std::string& first, const std::string& second,
                          const std::string& button, int tag, std::function<void(engine::Node*)> action);

    engine::Node* getGachaRareItemImageByRarity(GachaRareItemRarity rarity) const;
    engine::Node* getGachaRareButtonByRarity(GachaRareItemRarity rarity) const;
    engine::Node* getGachaRareItemLayerByRarity(GachaRareItemRarity rarity) const;
    void onPushGachaRareButton(GachaRareItemRarity rarity);
    void onPushTryButton(int itemId);
    void onPushGardenButton(engine::Node* button);

    LayerGachaSpecialPieceItemDelegate* delegate_ = nullptr;
    RefPtr<GachaModel> gacha_;
    WeakPtr<Popup> fittingPopup_;
    GachaRareItemRarity current_ = GachaRareItemRarity::Rare;
    WeakPtr<engine::Node> background_;
};
