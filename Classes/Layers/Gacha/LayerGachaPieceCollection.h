#pragma once

#include <map>

#include "BaseClasses/NumberInput.h"
#include "Models/Gacha/GachaModel.h"
#include "engine/scene/Layer.h"

class BaseLabel;
class CascadeOpacityLayer;
class KRTButton;
class Popup;

/// The hearts of one gacha in a grid of four a row, with covers on those not yet won, and the sale of spare copies:
/// in sell mode each heart shows its count and a sell button, which asks how many to sell and sells them for gold.
class LayerGachaPieceCollection final : public engine::Layer, public NumberInputDelegate {
public:
    static LayerGachaPieceCollection* createWithGachaModel(GachaModel* gacha, Size size) {
        return engine::makeWith<LayerGachaPieceCollection>(&LayerGachaPieceCollection::initWithGachaModel, gacha, size);
    }
    bool initWithGachaModel(GachaModel* gacha, Size size);

    /// The counts and sell buttons as the mode wants them: an animated arrival of the screen makes them opaque, sell
    /// mode or not.
    void showSellModeAsItIs();
    void onPushNumberInputButton(NumberInput* input, NumberInputButtonType) override;

private:
    /// What sell mode shows over one heart.
    struct SaleControls {
        WeakPtr<BaseLabel> count;
        WeakPtr<KRTButton> sell;
    };

    engine::Node* addGrid(engine::Node* background);
    void addPiece(engine::Node& grid, const GachaPanelModel& panel, int row, int column);
    void addHint();
    /// The width and height of one heart; the blank heart's when the gacha has none.
    Size cellSize() const;

    void onPushSellButton();
    void onPushSellPieceButton(int panelId);
    void sellPiece(int panelId, int count);
    void didSellPiece();
    void redrawSellPieceLayer();
    void setSellable(KRTButton& button, bool isSellable);
    std::string pieceName(const GachaPanelModel& panel) const;
    static std::string countText(int held);

    RefPtr<GachaModel> gacha_;
    WeakPtr<CascadeOpacityLayer> sellLayer_;
    WeakPtr<KRTButton> sellModeButton_;
    WeakPtr<BaseLabel> hint_;
    /// Panel id to its count and sell button, which are not found by tag: ids a hundred apart would share one.
    std::map<int, SaleControls> sales_;
    bool isSellMode_ = false;
    int selectedPanelId_ = 0;
    int sellCount_ = 0;
    WeakPtr<Popup> sellPopup_;
    WeakPtr<NumberInput> sellInput_;
    WeakPtr<Popup> donePopup_;
};
