#pragma once

#include "Layers/ScenarioEvent/Story/EventStoryScreen.h"

/// The end of a ticket of an event's story that goes on: the partner, the episode and how far into it the player has
/// read, with the ways on to the next ticket and back to the event's home.
class LayerScenarioEventStoryTicketEnd final : public EventStoryScreen {
public:
    static LayerScenarioEventStoryTicketEnd* createWithArguments(const VariantMap& arguments, Navigator* scene) {
        return engine::makeWith<LayerScenarioEventStoryTicketEnd>(&LayerScenarioEventStoryTicketEnd::initWithArguments,
                                                                  arguments, scene);
    }

    /// "シリル\n第 3 話（2/5）"; without a known partner, the episode alone.
    static std::string episodeText(const std::string& partner, int episode, int ticket, int tickets);

private:
    bool initWithArguments(VariantMap arguments, Navigator* scene);
    void didTapContinueBtn();
    void didTapBackToMyPage();
};
