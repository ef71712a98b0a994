/*
 * Shows how far the player has read and offers two ways on. The numbers are taken from the shared
 * EventStoryAPIModel when the screen is built and are not updated afterwards. Continuing hands the
 * event's ID to EventStoryController, which loads the story from the server; going back replaces
 * the root layer with the event's home.
 */
#include "Layers/ScenarioEvent/Story/LayerScenarioEventStoryTicketEnd.h"

#include "BaseClasses/Tags.h"
#include "Layers/StoryFlow/EventStoryController.h"
#include "Models/ScenarioEvent/ScenarioEventModelManager.h"
#include "Models/ScenarioEvent/Story/EventStoryAPIModel.h"
#include "layouts/event/story.h"

namespace {
using Layout = layout::scenario_event::story::TicketEnd;
static_assert(Layout::kTitle == EventStoryScreen::kTitleTag && Layout::kHelp == EventStoryScreen::kHelpTag);
}  // namespace

std::string LayerScenarioEventStoryTicketEnd::episodeText(const std::string& partner, int episode, int ticket,
                                                          int tickets) {
    const std::string line = engine::format("第 %d 話（%d/%d）", episode, ticket, tickets);
    // The line break is added only together with a name, as otherwise the text would begin with a
    // blank line.
    return partner.empty() ? line : partner + "\n" + line;
}

bool LayerScenarioEventStoryTicketEnd::initWithArguments(VariantMap arguments, Navigator* scene) {
    const EventStoryAPIModel* story = ScenarioEventModelManager::getInstance()->getEventStoryAPIModel();
    const std::string text = episodeText(partnerName(), story->getChapterOrderNo(), story->getTicketOrderNo(),
                                         story->getLastTicketOrderNo());
    engine::Node* layout = initStoryScreen(std::move(arguments), scene, Layout::kPath, {text});
    // Stops before the taps are wired, as there is no layout to find the buttons in.
    if (!layout) return false;
    onTap(layout, Layout::kContinue, [this] { didTapContinueBtn(); });
    onTap(layout, Layout::kBack, [this] { didTapBackToMyPage(); });
    return true;
}

void LayerScenarioEventStoryTicketEnd::didTapContinueBtn() {
    EventStoryController::getInstance()->loadEventStoryFromServer(scenarioEventID);
}

void LayerScenarioEventStoryTicketEnd::didTapBackToMyPage() {
    replaceLayerAsRootLayer(LayerType::ScenarioEvent, eventArguments());
}
