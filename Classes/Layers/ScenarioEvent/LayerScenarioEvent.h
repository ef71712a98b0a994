#pragma once

#include "Layers/ScenarioEvent/BaseLayerScenarioEvent.h"

/// The one way into an event. Under the loading overlay it plays the event's entry flash once, asks where the player
/// stands in the event, and gives way to the entry, the first choice of a partner, or the event's home.
class LayerScenarioEvent final : public BaseLayerScenarioEvent {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::NavigationOnly;
    static LayerScenarioEvent* createWithArguments(const VariantMap& arguments, Navigator* scene) {
        return engine::makeWith<LayerScenarioEvent>(&LayerScenarioEvent::initWithArguments, arguments, scene);
    }

    void didFinishTransitionLayerAnimation(bool incoming) override;

    /// The screen that the player's status in the event leads to, or the home's own data is wanted first (343).
    static LayerType nextScreen(const ScenarioEventUserModel& status);

private:
    bool initWithArguments(VariantMap arguments, Navigator* scene);

    /// Whether there was a flash of this event to play.
    bool playEntryFlash();
    void didSetReadEntryFlash();
    void getScenarioEventUserStatus();
    void didGetScenarioEventUserStatus();
    void getScenarioEventData();
    void didGetScenarioEventData();
    VariantList eachWithEvent(std::initializer_list<const char*> actions) const;
    void openAsRoot(LayerType screen);
};
