#pragma once

#include "Layers/ScenarioEvent/Home/LayerScenarioEventItemInformation.h"
#include "Models/ScenarioEvent/MiniGame/ScenarioEventMiniGameResultModel.h"
#include "engine/scene/Layer.h"

class KRTButton;
class LayerScenarioEventMiniGame;
class NodeStamina;
namespace engine {
class Label;
}

/// The board after the verdict of a make-up: the stamina left, the sign, the gold and beauty the player now has and
/// what this make-up added, and the ways on: once more, or back to the event.
class LayerMiniGameDetailResultLayer final : public engine::Layer, public LayerScenarioEventItemInformationDelegate {
public:
    /// `scene` is the navigator of the mini game's screen, which the board's item panel changes.
    static LayerMiniGameDetailResultLayer* createWithArguments(ScenarioEventMiniGameResultModel* result,
                                                               int scenarioEventId, const Rect& rect,
                                                               Navigator* scene) {
        return engine::makeWith<LayerMiniGameDetailResultLayer>(&LayerMiniGameDetailResultLayer::initWithArguments,
                                                                result, scenarioEventId, rect, scene);
    }

    /// An item bought or used from the board; stamina shows at once.
    void itemInformationDidUseItem(int itemId) override;

    /// The screen keeps the result.
    ScenarioEventMiniGameResultModel* getResult() const { return result_; }
    void setResult(ScenarioEventMiniGameResultModel* result) { result_ = result; }

private:
    bool initWithArguments(ScenarioEventMiniGameResultModel* result, int scenarioEventId, const Rect& rect,
                           Navigator* scene);
    void playSound();
    void drawStamina();
    void drawOnSaleItems(Navigator* scene);
    void drawButtonBackToEventTop();
    void drawFlower();
    void drawPalette();
    void drawGoodExcellent();
    void drawDetailResultBoard();
    void drawDetailLabel(engine::Node* statusFrame);
    void didTapOneceMore(engine::Node* sender);
    void didTapBtnBackToEventTop();
    LayerScenarioEventMiniGame* screen() const;

    ScenarioEventMiniGameResultModel* result_ = nullptr;
    int scenarioEventId_ = -1;
    Rect rect_;
    NodeStamina* staminaNode_ = nullptr;
    KRTButton* onceMoreButton_ = nullptr;
};
