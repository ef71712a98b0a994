#pragma once

#include "Layers/ScenarioEvent/BaseLayerScenarioEvent.h"

/// The base of the screens of an event's story between its tickets: the event's title with its period and the help
/// button, and the ways out that the gates share: back to the event's home, the make-up game, the shop, and the report
/// of the mission that the gate stands for.
class EventStoryScreen : public BaseLayerScenarioEvent {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::NavigationOnly;
    /// The tags that every layout of these screens gives its title and help button.
    static constexpr int kTitleTag = 1, kHelpTag = 2;

protected:
    /// Shows the navigation alone, then the event's frames and `layout` in the middle of the screen, with the period
    /// under its title. The title is the layout's first placeholder, before `placeholders`. Null when the layout is
    /// missing.
    engine::Node* initStoryScreen(VariantMap arguments, Navigator* scene, const std::string& layout,
                                  VariantList placeholders);

    /// The sparkles of an END over its picture, at those spots of the sparkles' layout.
    static void addSparkles(engine::Node* picture, std::initializer_list<int> spots);
    /// How far under what stands above it the way back goes, by a spot of the way back's layout.
    static float wayBackBelow(int spot);
    /// The name of the player's partner in the event; empty when the character master lacks them.
    static std::string partnerName();
    int getMissionId() const { return getInt(getArguments(), "mission_id"); }

    /// Refreshes the event's data on the server, then goes to the event's home whatever the answer.
    void didTapBackToMyPage();
    void didTapHelpBtn();
    void didTapMakeUpBtn();
    void didTapEventShopBtn();
    /// Reports the gate's mission as cleared, with `extra` in its data, and refreshes the event. A failure offers to
    /// try again; giving up leaves the screen as it was.
    void completeMission(VariantMap extra, std::function<void()> done);
};
