#pragma once

#include "Layers/ScenarioEvent/BaseLayerScenarioEvent.h"

/// The event's strategy page: the partners, to change to another at any time, and the epilogues that an END offers.
/// Its way back always starts the event again through the router.
class LayerScenarioEventProgress final : public BaseLayerScenarioEvent {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::NavigationOnly;
    static LayerScenarioEventProgress* createWithArguments(const VariantMap& arguments, Navigator* scene) {
        return engine::makeWith<LayerScenarioEventProgress>(&LayerScenarioEventProgress::initWithArguments, arguments,
                                                            scene);
    }

    void onPushTitleBarBackButton(Ref* sender) override;

private:
    bool initWithArguments(VariantMap arguments, Navigator* scene);
    void initCharacterSelect(engine::Node* layout);
    void initEpilogueAppeal(engine::Node* layout);
    void onPushHelpButton();
};
