/*
 * Carries out each way of leaving the story screen, as a change of layer on that screen or by
 * handing over to a story controller. The ticket decides between the event's path and the main
 * story's, and the user's tutorial state decides whether My Page can be reached yet. The ticket is
 * held by reference, so each call sees its values at that moment.
 */
#include "Layers/Story/StoryWayOut.h"

#include "Layers/Gates/RouteEndType.h"
#include "Layers/Story/LayerStoryV2.h"
#include "Layers/Story/StoryPopups.h"
#include "Layers/StoryFlow/EventStoryController.h"
#include "Layers/StoryFlow/StoryController.h"
#include "Layers/Web/ApplicationFunctionHandler.h"
#include "Models/Mission/StoryMissionType.h"
#include "Models/Stores.h"
#include "Models/User/UserModel.h"
#include "ScreenKit/Navigator.h"

void StoryWayOut::toMyPage() const {
    // In this tutorial step the controller fetches the next piece of story, and the layer is not
    // replaced here.
    if (stores::user()->isMission(StoryMissionType::MyPageButtonOpen)) {
        return StoryController::getInstance()->loadStoryFromServer();
    }
    constexpr int kWayHome = 2;
    story_->replaceLayer(LayerType::MyPage, stores::user()->getIsTutorialFinished()
                                                ? VariantMap{}
                                                : VariantMap{{"tutorialStatus", kWayHome}});
}

void StoryWayOut::toNewcomerTop() const {
    story_->replaceLayerAsRootLayer(LayerType::NewcomerTop);
}

void StoryWayOut::followActionUrl() const {
    // A link that leaves this screen showing would leave the player on a story that has ended.
    Navigator* scene = story_->getParentScene();
    // Asked before the link is handled, because handling it may already change the screens that
    // the question is about.
    const bool leaves = ApplicationFunctionHandler::leavesScreen(ticket_.actionUrl, scene);
    ApplicationFunctionHandler::handleURL(ticket_.actionUrl, scene);
    if (!leaves) story_->popLayer();
}

void StoryWayOut::leave() const {
    if (!ticket_.isEvent()) return story_->replaceLayerAsRootLayer(LayerType::MyPage);
    story_->replaceLayerAsRootLayer(LayerType::ScenarioEvent,
                                    VariantMap{{"scenario_event_id", ticket_.scenarioEventId}});
}

// A story over another screen just uncovers it. Otherwise a player still in the tutorial lands on
// the title, and one past it goes where leave() leads: for an event ticket, that event's screen.
void StoryWayOut::giveUp() const {
    if (ticket_.isPushed) return story_->popLayer();
    stores::user()->getIsTutorialFinished() ? leave() : story_->replaceLayerAsRootLayer(LayerType::Title);
}

void StoryWayOut::giveUpUnreadable() const {
    // The screen owns this, so it outlives the dialog's answer as long as the screen does.
    story_popups::showUnreadable(engine::guarded(story_, [this] { giveUp(); }));
}

void StoryWayOut::report() const {
    ticket_.isEvent() ? EventStoryController::getInstance()->sendRequestCompleteTicket(ticket_.id)
                      : StoryController::getInstance()->sendRequestCompleteTicket(ticket_.id);
}

void StoryWayOut::toRouteEnd() const {
    story_->replaceLayer(LayerType::RouteEnd, VariantMap{{"RouteType", static_cast<int>(RouteEndType::FavorableMax)}},
                         false);
}
