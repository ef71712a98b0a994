#pragma once

#include "Models/ScenarioEvent/MiniGame/ScenarioEventMiniGameResultModel.h"
#include "engine/scene/Layer.h"

class LayerScenarioEventMiniGame;

/// The verdict after a make-up: one of the partners over the whole screen with a word for her, the Good or Excellent
/// sign sliding in, and sparkles. A tap on him leads to the result board.
class LayerMiniGameResultLayer final : public engine::Layer {
public:
    static LayerMiniGameResultLayer* createWithArguments(ScenarioEventMiniGameResultModel* result) {
        return engine::makeWith<LayerMiniGameResultLayer>(&LayerMiniGameResultLayer::initWithArguments, result);
    }

    ScenarioEventMiniGameResultModel* getResult() const { return result_; }
    void setResult(ScenarioEventMiniGameResultModel* result) { result_ = result; }

    /// The partners whom the verdict shows, each as likely.
    static int getRandomCharaID();

private:
    bool initWithArguments(ScenarioEventMiniGameResultModel* result);
    void drawBackground();
    void drawBoyfriend(int charaId, bool excellent);
    void drawSerif(int charaId, bool excellent);
    void drawParticleEffect(bool excellent);
    void drawTapButton();
    void didTapButton(engine::Node* sender);
    LayerScenarioEventMiniGame* screen() const;

    RefPtr<ScenarioEventMiniGameResultModel> result_;
    Size size_;
    Size offset_;
    engine::Node* resultIcon_ = nullptr;
};
