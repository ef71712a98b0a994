/*
 * Steps through an event's story by asking the server for the player's position and opening the
 * screen that fits it. Loading asks for the next ticket, which leads to a mission, a story or the
 * progress screen. Completing a ticket asks for the new position, which leads to a mission, the
 * ticket's end or the event's ending. The event's id is shared state that goes into the requests
 * and screens, so it must be set before the other calls.
 */
#include "Layers/StoryFlow/EventStoryController.h"

#include <set>

#include "Models/ScenarioEvent/ScenarioEventModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventRequests.h"
#include "Models/ScenarioEvent/Story/EventStoryAPIModel.h"
#include "ScreenKit/BaseLayerMain.h"
#include "UtilClasses/Network/Actions.h"

using Kind = ScreenChange::Kind;

namespace {

// The ticket id in the server's answer that stands for no ticket to play.
constexpr int kNoTicket = -1;

// Missions with a screen of their own in an event. A type missing here is treated as a dead end by
// goToEventMissionByType().
const std::map<StoryMissionType, LayerType> kMissionScreens = {
    {StoryMissionType::EventTurningPoint, LayerType::ScenarioEventStoryTurningPoint},
    {StoryMissionType::EventAvatarCheck, LayerType::ScenarioEventStoryEntryAvatarCheck},
    {StoryMissionType::EventParameterCheck, LayerType::ScenarioEventStoryEntryParameterCheck},
};

const EventStoryAPIModel* position() {
    return ScenarioEventModelManager::getInstance()->getEventStoryAPIModel();
}

}  // namespace

EventStoryController* EventStoryController::getInstance() {
    static EventStoryController instance;
    return &instance;
}

void EventStoryController::loadEventStoryFromServer(int eventId) {
    // Comes first, as request() puts the current event's id into both requests below.
    setNowEventID(eventId);
    postBehindGate({request(action::kEventNextchapter), request(action::kEventNextticket)},
                   {.done = [this] { onResponseNextTicket(); }});
}

void EventStoryController::onResponseNextTicket() {
    const EventStoryAPIModel* story = position();
    // A pending mission goes before a ticket, so a position that has both opens the mission. Only
    // without a mission does a missing ticket lead to the progress screen.
    if (story->getMissionType() != StoryMissionType::Unset) {
        goToEventMissionByType(story->getMissionType(), story->getMissionID());
    } else if (story->getTicketID() == kNoTicket) {
        open(Kind::Push, LayerType::ScenarioEventProgress, withEventId(), true);
    } else {
        startStory(story->getChapterID(), story->getTicketID(),
                   {{"will_load_history", true}, {"story_type", static_cast<int>(StoryType::Other)}}, true);
    }
}

void EventStoryController::startStory(int chapterId, int ticketId, VariantMap arguments, bool animated) {
    arguments["chapter_id"] = chapterId;
    arguments["ticket_id"] = ticketId;
    // Carries the event's id rather than a flag. These three keys overwrite the same keys in the
    // caller's arguments.
    arguments["is_scenarioevent"] = nowEventId_;
    open(Kind::Replace, LayerType::Story, std::move(arguments), animated);
}

void EventStoryController::goToEventMissionByType(StoryMissionType missionType, int missionId) {
    const auto found = kMissionScreens.find(missionType);
    if (found == kMissionScreens.end()) return didGiveUpRequest();
    open(Kind::ReplaceAsRoot, found->second, withEventId({{"mission_id", missionId}}), false);
}

void EventStoryController::sendRequestCompleteTicket(int ticketId) {
    // The completion goes first in the list, ahead of the status requests that ask for the state
    // it leads to.
    postBehindGate({request(action::kEventCompleteticket, {{protocol::key::kTicketMstId, ticketId}}),
                    request(action::kEventStatus), request(action::kEventStoryStatus), request(action::kEventMypage)},
                   {.done = [this] { onResponseCompleteTicket(); }});
}

void EventStoryController::onResponseCompleteTicket() {
    const EventStoryAPIModel* story = position();
    switch (story->getMissionType()) {
        // With no mission left, a missing ticket means that the story is over, while a further
        // ticket leads to the screen between tickets.
        case StoryMissionType::Unset: return story->getTicketID() == kNoTicket ? goToEventEnd() : ticketEndFlow();
        // Their screens need what only the next ticket's answer tells.
        case StoryMissionType::EventTurningPoint:
        case StoryMissionType::EventParameterCheck: return loadEventStoryFromServer(nowEventId_);
        // Of the types in the table this leaves the avatar check, which opens at once. Other types
        // go the same way and end in didGiveUpRequest().
        default: return goToEventMissionByType(story->getMissionType(), story->getMissionID());
    }
}

void EventStoryController::ticketEndFlow() {
    open(Kind::ReplaceAsRoot, LayerType::ScenarioEventStoryTicketEnd, withEventId(), false);
}

void EventStoryController::goToEventEnd() {
    // The ending's screen opens only from the answer to this request, not alongside it.
    postBehindGate({request(action::kEventStoryEnding)}, {.done = [this] { onResponseRouteEnd(); }});
}

void EventStoryController::onResponseRouteEnd() {
    dropUnusedTextures();
    open(Kind::ReplaceAsRoot, LayerType::ScenarioEventStoryRouteEnd, withEventId(), false);
}

void EventStoryController::didGiveUpRequest() {
    // The gates' celebrations keep their tap, which asks again.
    static const std::set kAskingAgain = {LayerType::ScenarioEventStoryParaCheckClearPerformance,
                                          LayerType::ScenarioEventStoryAvatarCheckClearPerformance};
    // There may be no current screen, which counts as a dead end like any screen outside the set.
    if (const BaseLayerMain* screen = getCurrentScreen(); screen && kAskingAgain.contains(screen->getLayerType()))
        return;
    // Leads back to the event's own screen, with the id that tells it which event to show.
    leaveDeadEnd(LayerType::ScenarioEvent, withEventId());
}

// Every request made here passes through this, so that none goes out without the event's id.
Variant EventStoryController::request(const std::string& action, VariantMap data) const {
    return requests::inEvent(action, nowEventId_, std::move(data));
}

VariantMap EventStoryController::withEventId(VariantMap arguments) const {
    arguments["scenario_event_id"] = nowEventId_;
    return arguments;
}
