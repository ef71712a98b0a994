#pragma once

#include "Layers/Gacha/LayerGachaSpecialPieceItem.h"
#include "Models/Gacha/GachaModel.h"
#include "ScreenKit/BaseLayerMain.h"

class ButtonToggle;
class LayerGachaPieceCollection;
class Popup;
class TabViewLayer;

/// One heart gacha's collection on two pages under their tabs: the hearts won, with the sale of spare ones, and the
/// gacha's special rewards, whose avatar items can be tried on and whose characters lead to the garden.
///
/// Arguments: "GachaID".
class LayerGachaCollection final : public BaseLayerMain, public LayerGachaSpecialPieceItemDelegate {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::TitleAndNavigation;
    static LayerGachaCollection* createWithArguments(VariantMap arguments, Navigator* scene) {
        return engine::makeWith<LayerGachaCollection>(&LayerGachaCollection::initWithArguments, std::move(arguments),
                                                      scene);
    }
    bool initWithArguments(VariantMap arguments, Navigator* scene);

    void willAppear() override { setTitleWithGachaModel(); }
    void didFinishTransitionLayerAnimation(bool incoming) override;
    void onPushTitleBarBackButton(Ref*) override { popLayer(); }
    void layerGachaSpecialPieceItemOnPushGardenButton(Node* sender) override;

    /// The try-on's way to the gacha: closes it and goes back to the screen below.
    void onPushGachaAvatarFittingGachaButton(Popup* popup);

private:
    void setTitleWithGachaModel();
    void onPushTabChangeButton(int tag);

    RefPtr<GachaModel> gacha_;
    WeakPtr<TabViewLayer> tabView_;
    WeakPtr<ButtonToggle> pieceTab_;
    WeakPtr<ButtonToggle> specialTab_;
    WeakPtr<LayerGachaPieceCollection> pieces_;
    WeakPtr<LayerGachaSpecialPieceItem> specials_;
};
