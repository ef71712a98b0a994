#pragma once

#include "Layers/ScenarioEvent/Story/EventStoryScreen.h"
#include "Models/ScenarioEvent/Story/EventStoryAPIModel.h"

class Popup;

/// The turning point of an event's story, where the player chooses her END: the Sweet one always, the Premier one once
/// her own beauty reaches what it asks. A chosen route is confirmed in a popup and reported as the mission's answer.
class LayerScenarioEventStoryTurningPoint final : public EventStoryScreen {
public:
    enum class SelectedRouteType { Sweet = 0, Premier = 1 };

    static LayerScenarioEventStoryTurningPoint* createWithArguments(const VariantMap& arguments, Navigator* scene) {
        return engine::makeWith<LayerScenarioEventStoryTurningPoint>(
            &LayerScenarioEventStoryTurningPoint::initWithArguments, arguments, scene);
    }

    /// The balloon's words while the Premier END is out of reach by `missing`.
    static std::string shortfallText(int missing) {
        return engine::format("自分ビューティーをあと%dあげると\nプレミアENDにも進めます！", missing);
    }

    EventStoryAPIModel* getEventStoryAPIModel() const { return eventStoryModel_; }
    void setEventStoryAPIModel(EventStoryAPIModel* model) { eventStoryModel_ = model; }

private:
    bool initWithArguments(VariantMap arguments, Navigator* scene);
    void initAchievedUI();
    void initUnAchievedUI();
    void addAppeal();
    void didTapSelectedRoute(SelectedRouteType route);
    void sendRoute(SelectedRouteType route, Popup* popup);

    WeakPtr<engine::Node> layout_;
    RefPtr<EventStoryAPIModel> eventStoryModel_;
};
