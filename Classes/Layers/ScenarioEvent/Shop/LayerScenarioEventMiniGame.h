#pragma once

#include <functional>

#include "Layers/ScenarioEvent/BaseLayerScenarioEvent.h"
#include "Models/ScenarioEvent/MiniGame/ScenarioEventMiniGameCompetitorModel.h"
#include "Models/ScenarioEvent/MiniGame/ScenarioEventMiniGameResultModel.h"

class LayerMiniGameDetailResultLayer;
class LayerMiniGameResultLayer;
class LayerMiniGameTopLayer;

/// The event's make-up game: the player picks a rival, makes up for stamina, watches her partner's verdict and reads
/// what it brought. The screen swaps three panels with cross-fades: the top, the verdict and the result board.
class LayerScenarioEventMiniGame final : public BaseLayerScenarioEvent {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::NavigationOnly;
    /// What a panel asks its screen to do next.
    enum class enumScenarioEventSwitchLayer {
        BackToEventTop = 0,
        Play = 1,
        DetailResult = 2,
        History = 3,
        TopAgain = 4
    };

    /// What a make-up costs, on the gauge's scale of 100.
    static constexpr int kStaminaCost = 20;

    static LayerScenarioEventMiniGame* createWithArguments(VariantMap arguments, Navigator* scene) {
        return engine::makeWith<LayerScenarioEventMiniGame>(&LayerScenarioEventMiniGame::initWithArguments,
                                                            std::move(arguments), scene);
    }

    void switchLayer(enumScenarioEventSwitchLayer change);
    void onPushTitleBarBackButton(Ref* sender) override;
    void transitionLayerAnimationWillStart(bool incoming) override;

    ScenarioEventMiniGameResultModel* getMiniGameResult() const { return miniGameResult_; }
    void setMiniGameResult(ScenarioEventMiniGameResultModel* result) { miniGameResult_ = result; }
    /// Null while the server has offered no rival; a play needs one.
    ScenarioEventMiniGameCompetitorModel* getSelectedRival() const { return selectedRival_; }
    void setSelectedRival(ScenarioEventMiniGameCompetitorModel* rival) { selectedRival_ = rival; }
    /// The screen's own gate for the taps that lead from one panel to the next.
    bool getTouchEnable() const { return touchEnable_; }
    void setTouchEnable(bool enable) { touchEnable_ = enable; }

    /// The result that the last play stored.
    static ScenarioEventMiniGameResultModel* getScenarioEventMiniGameResult();

private:
    bool initWithArguments(VariantMap arguments, Navigator* scene);
    void initWithView();
    /// On a tall screen, the frame at the top and bottom, and the panels between.
    void adaptResolution();

    void getScenarioEventMiniGame();
    void onResponseEventMiniGame();
    void postPlayMiniGame(const std::string& friendSearchCode);
    void onResponseEventSetMiniGame();

    void drawTopLayer();
    void drawResultLayer(int charaId);
    void drawDetailResultLayer();
    /// Fades the layer in once `delay` has passed, as the panel before it fades out meanwhile.
    void fadeInLayer(engine::Node* layer, float delay);
    /// Runs `next`, which makes the next panel, once the one fading out has gone.
    void afterFadingOut(std::function<void()> next);
    void fadeOutLayer(engine::Node* layer);
    static void recursiveSetOpacity(engine::Node* node);

    VariantMap arguments_;
    LayerMiniGameTopLayer* topLayer_ = nullptr;
    LayerMiniGameResultLayer* resultLayer_ = nullptr;
    LayerMiniGameDetailResultLayer* detailLayer_ = nullptr;
    RefPtr<ScenarioEventMiniGameResultModel> miniGameResult_;
    /// Kept, since a new answer replaces the list that it came from.
    RefPtr<ScenarioEventMiniGameCompetitorModel> selectedRival_;
    bool touchEnable_ = true;
    Rect contentArea_;
};
