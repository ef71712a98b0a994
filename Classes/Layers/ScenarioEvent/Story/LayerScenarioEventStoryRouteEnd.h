#pragma once

#include "Layers/ScenarioEvent/Story/EventRewardChain.h"
#include "Layers/ScenarioEvent/Story/EventStoryScreen.h"

/// The END of an event's story: which END the player reached with her partner, his three ends with the one just
/// reached lighting up, the rise of the event's friend limit, the event's banners and his other story. The rewards of
/// the last ticket follow one popup at a time, and then a new story can be started.
class LayerScenarioEventStoryRouteEnd final : public EventStoryScreen {
public:
    static LayerScenarioEventStoryRouteEnd* createWithArguments(const VariantMap& arguments, Navigator* scene) {
        return engine::makeWith<LayerScenarioEventStoryRouteEnd>(&LayerScenarioEventStoryRouteEnd::initWithArguments,
                                                                 arguments, scene);
    }

    /// "シリルスウィートエンドクリア"; every route but the Sweet one is the Premier one.
    static std::string endText(const std::string& partner, bool isSweet) {
        return partner + (isSweet ? "スウィートエンド" : "プレミアエンド") + "クリア";
    }

    void transitionLayerAnimationWillStart(bool) override {}
    void didFinishTransitionLayerAnimation(bool) override {}
    void didFinishTransitionLayer(bool incoming) override;

private:
    bool initWithArguments(VariantMap arguments, Navigator* scene);
    void addAppeal(int appealId);
    void lightUpEnd();
    void didTapRestart();

    WeakPtr<engine::Node> layout_;
    RefPtr<EventRewardChain> chain_;
    bool isSweet_ = true;
    bool isRestartEnabled_ = false;
};
