#pragma once

#include "Models/ScenarioEvent/MiniGame/ScenarioEventMiniGameResultModel.h"
#include "engine/scene/Layer.h"

class LayerScenarioEventMiniGame;

/// The verdict after a make-up: one of the partners over the whole screen with a word for her, the Good or Excellent
/// sign sliding in, and sparkles. A tap on him leads to the result board.
class LayerMiniGameResultLayer final : public engine::Layer {
public:
    /// Picks the partner whom the verdict shows and decodes its pictures on a worker thread, so that showing it
    /// decodes nothing; `done` gets the partner, on the main thread.
    static void prepare(const ScenarioEventMiniGameResultModel* result, std::function<void(int charaId)> done);
    static LayerMiniGameResultLayer* createWithArguments(ScenarioEventMiniGameResultModel* result, int charaId) {
        return engine::makeWith<LayerMiniGameResultLayer>(&LayerMiniGameResultLayer::initWithArguments, result,
                                                          charaId);
    }

    ScenarioEventMiniGameResultModel* getResult() const { return result_; }
    void setResult(ScenarioEventMiniGameResultModel* result) { result_ = result; }

    /// The partners whom the verdict shows, each as likely.
    static int getRandomCharaID();

private:
    bool initWithArguments(ScenarioEventMiniGameResultModel* result, int charaId);
    void drawBackground();
    /// Whether the partner's picture is there.
    bool drawBoyfriend(int charaId, bool excellent);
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
