#pragma once

#include "Layers/ScenarioEvent/BaseLayerScenarioEvent.h"

/// The past make-ups of an event, newest first, as the make-up screen's last answer listed them.
class LayerScenarioEventMiniGameHistory final : public BaseLayerScenarioEvent {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::TitleAndNavigation;
    static LayerScenarioEventMiniGameHistory* createWithArguments(VariantMap arguments, Navigator* scene) {
        return engine::makeWith<LayerScenarioEventMiniGameHistory>(
            &LayerScenarioEventMiniGameHistory::initWithArguments, std::move(arguments), scene);
    }

    void onPushTitleBarBackButton(Ref* sender) override;
    void transitionLayerAnimationWillStart(bool incoming) override;

private:
    bool initWithArguments(VariantMap arguments, Navigator* scene);
    void initWithView();
};
