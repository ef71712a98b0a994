#pragma once

#include "ScreenKit/BaseLayerMain.h"

class BaseLabel;
class ScenarioEventCommonModel;
class ScenarioEventUserModel;
class ScenarioEventWordingModel;

/// The base of every screen of one scenario event: the event it shows, its look and words, the player's status in it,
/// its background, and the period under its header.
class BaseLayerScenarioEvent : public BaseLayerMain {
public:
    ~BaseLayerScenarioEvent() override;

    int getScenarioEventID() const { return scenarioEventID; }

    /// "開催期間: 3/1 〜 3/15 21:00"; an event without an end has no end date. The epilogue shop counts down its last
    /// two days instead, to nothing at the least.
    static std::string periodText(LayerType screen, const ScenarioEventCommonModel& event, int now);
    /// The large pictures that every screen of the event opened with these arguments shows: its background, and
    /// those that `more` names of the event.
    static std::vector<std::string> picturesAtOpen(
        const VariantMap& arguments,
        const std::function<std::vector<std::string>(const ScenarioEventCommonModel&)>& more = {});

protected:
    /// Every screen of an event is opened with its "scenario_event_id".
    bool initWithArguments(VariantMap arguments, Navigator* scene);

    /// A new label of the period, for the caller to place.
    BaseLabel* getTitleLabel() const;
    /// The same, with a rim that keeps it readable straight over the event's scenery rather than on a plate.
    BaseLabel* getTitleLabelOverScene() const;
    /// The arguments by which the screens of this event are opened.
    VariantMap eventArguments() const { return {{"scenario_event_id", scenarioEventID}}; }
    /// Adds `layout`, whose middle is the middle of the screen, and returns it.
    engine::Node* addCentredLayout(const std::string& path, VariantList placeholders);
    /// The same, for a layout whose lowest parts matter: on a screen too short for the whole of it above the
    /// navigation, it shrinks to fill the room between the navigation and the top.
    engine::Node* addLayoutAboveNavigation(const std::string& path, VariantList placeholders);
    /// Whether the screen is tall enough for the event's frame above and below its content.
    bool hasFrames() const;
    /// The event's frame at the content's top and bottom edges, on screens with room for it.
    void addFrames();

    int scenarioEventID = -1;
    RefPtr<ScenarioEventCommonModel> commonModel;
    RefPtr<ScenarioEventWordingModel> wordingModel;
    RefPtr<ScenarioEventUserModel> eventUserModel;
};
