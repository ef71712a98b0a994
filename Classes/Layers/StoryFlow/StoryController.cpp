// Tickets and requests. Where each mission leads is in StoryMissionRouting.cpp.
#include "Layers/StoryFlow/StoryController.h"

#include <set>

#include "BaseClasses/EventControl.h"
#include "Layers/StoryFlow/StoryBatches.h"
#include "Layers/StoryFlow/StoryPlayer.h"
#include "Models/ModelManager.h"
#include "Models/Stores.h"
#include "Models/Story/StoryAPIModel.h"
#include "Models/User/UserModel.h"
#include "ScreenKit/BaseLayerMain.h"
#include "ScreenKit/Navigator.h"
#include "ScreenKit/SceneSource.h"
#include "UtilClasses/Platform/AdSDKSender.h"
#include "UtilClasses/TimeCountManager.h"
#include "engine/base/FileUtils.h"
#include "engine/render/TextureCache.h"

using Kind = ScreenChange::Kind;

namespace {

// The server's answer carries this id when there is no ticket to open, and the response handlers
// test for it before they look at the mission.
constexpr int kNoTicket = -1;
constexpr int kNoMission = -1;
constexpr int kStatusOutOfTickets = 407;

void reportTimeToFirstTicket() {
    constexpr char kStopwatch[] = "NewUserInitialization";
    TimeCountManager* counters = TimeCountManager::getInstance();
    // A start time of -1 means that the stopwatch is not running, and then nothing is reported.
    if (counters->getStartTime(kStopwatch) != -1)
        AdSDKSender::sendIntervalGoogleAnalytics(kStopwatch, counters->finishTimeCounter(kStopwatch), "", "");
}

VariantMap mainStoryArguments() {
    return {{"will_load_history", true}, {"story_type", static_cast<int>(StoryType::Main)}};
}

}  // namespace

// The instance is made on the first call and lasts until the program ends, so request callbacks
// that capture it can outlive the screens they were started from.
StoryController* StoryController::getInstance() {
    static StoryController instance;
    return &instance;
}

SceneSource& StoryController::scenes() {
    static SceneSource source;
    return source;
}

bool StoryController::isChapterExist(int chapterId) {
    return engine::FileUtils::isFileExist(engine::format("story/%d", chapterId));
}

// Chapter 12 with ticket 345 is looked up as story/12/json/345.json.
bool StoryController::isTicketExist(int chapterId, int ticketId) {
    return engine::FileUtils::isFileExist(engine::format("story/%d/json/%d.json", chapterId, ticketId));
}

// The two overloads differ in what the player is given for the end of the ticket: an end type
// here, a link in the other. Neither asks for the history to be loaded, unlike mainStoryArguments.
void StoryController::loadStory(StoryType type, int chapterId, int ticketId, bool push, TypeTicketEnd endType,
                                bool animated) {
    startStory(chapterId, ticketId, push,
               {{"story_type", static_cast<int>(type)}, {"ticket_end_type", static_cast<int>(endType)}}, animated);
}

void StoryController::loadStory(StoryType type, int chapterId, int ticketId, bool push, const std::string& url,
                                bool animated) {
    startStory(chapterId, ticketId, push, {{"story_type", static_cast<int>(type)}, {"url", url}}, animated);
}

void StoryController::loadOriginalStoryWithChapterIDAndTicketID(int chapterId, int ticketId) {
    startStory(chapterId, ticketId, false, mainStoryArguments(), true);
}

// The ids are written into the arguments last, replacing entries already under those keys. If a
// story player is current, it takes the arguments itself, and push and animated have no effect.
// Otherwise a story layer is opened, and only a pushed one gets will_pop_layer.
void StoryController::startStory(int chapterId, int ticketId, bool push, VariantMap arguments, bool animated) {
    arguments["chapter_id"] = chapterId;
    arguments["ticket_id"] = ticketId;
    if (StoryPlayer* player = getStoryPlayer()) return player->loadStoryWithArguments(std::move(arguments));
    if (push) arguments["will_pop_layer"] = true;
    open(push ? Kind::Push : Kind::Replace, LayerType::Story, std::move(arguments), animated);
}

void StoryController::sendRequestNextTicket(StoryType type, bool push) {
    // Claims only status 407 by returning true; for other errors it returns false and does
    // nothing.
    const auto offerTickets = [this](RequestError* error) {
        if (error->getStatus() != kStatusOutOfTickets) return false;
        // The player may turn the offer down, so there must be a screen with controls under it.
        didGiveUpRequest();
        inSufficientTicketFlow();
        return true;
    };
    postBehindGate(story_batches::nextTicket(type),
                   {.done = [this, push] { onResponseNextTicket(push); }, .intercept = offerTickets});
}

// The order of the tests matters: a ticket wins over a mission, and a mission over the ending.
// With ticket -1 and mission Unset the route has ended, and routeEndFlow receives -1 as there is
// no mission behind it.
void StoryController::onResponseNextTicket(bool push) {
    reportTimeToFirstTicket();
    const StoryAPIModel* story = ModelManager::getInstance()->getStoryAPIModel();
    if (story->getTicketID() != kNoTicket) {
        startStory(story->getChapterID(), story->getTicketID(), push, mainStoryArguments(), true);
    } else if (story->getMissionType() != StoryMissionType::Unset) {
        goToMissionByType(story->getMissionType(), story->getMissionID());
    } else {
        routeEndFlow(kNoMission);
    }
}

void StoryController::sendRequestCompleteTicket(int ticketId) {
    post(story_batches::completeTicket(ticketId), {.done = [this] { onResponseCompleteTicket(); }});
}

// Decides what follows a finished ticket. If the answer names another ticket, the user's story
// status chooses: while Reading, the server is asked for the next one, otherwise the ticket end
// flow runs. Without a ticket, Unset ends the route, two mission types go to the ticket end flow,
// and the others open directly.
void StoryController::onResponseCompleteTicket() {
    ModelManager* models = ModelManager::getInstance();
    const StoryAPIModel* story = models->getStoryAPIModel();
    const StoryMissionType mission = story->getMissionType();
    if (story->getTicketID() != kNoTicket) {
        // The ticket named in the answer is not opened from here; loadStoryFromServer asks again,
        // and onResponseNextTicket opens what comes back.
        models->getUserModel()->getStoryStatus() == UserModel::StoryStatus::Reading ? loadStoryFromServer()
                                                                                    : ticketEndFlow();
    } else if (mission == StoryMissionType::Unset) {
        routeEndFlow(kNoMission);
    } else if (mission == StoryMissionType::LetterAnnouncement || mission == StoryMissionType::SelectPOV) {
        // These two open the next ticket, so the server names them again when it is asked for.
        ticketEndFlow();
    } else {
        goToMissionByType(mission, story->getMissionID());
    }
}

// Overwrites a cancelled handler that the caller may have set, so giving up goes through
// didGiveUpRequest for each batch sent this way. No owner is passed to sendBatch, as the
// controller is not tied to a screen.
void StoryController::post(VariantList requests, BatchOptions options) {
    options.cancelled = [this] { didGiveUpRequest(); };
    sendBatch(nullptr, std::move(requests), std::move(options));
}

// Closes the touch gate and wraps both handlers so that success and error alike reopen it. It
// opens before the caller's handler runs, so a screen or popup opened there can be touched. The
// intercept may be empty, which counts as not handled, but done must be set, since it is called
// untested. After an error the gate stays open, even if the batch is tried again.
void StoryController::postBehindGate(VariantList requests, BatchOptions options) {
    EventControl::touchEnabled = false;
    options.done = [done = std::move(options.done)] {
        EventControl::touchEnabled = true;
        done();
    };
    options.intercept = [intercept = std::move(options.intercept)](RequestError* error) {
        EventControl::touchEnabled = true;
        return intercept && intercept(error);
    };
    post(std::move(requests), std::move(options));
}

void StoryController::didGiveUpRequest() {
    // The tutorial has no home yet; it resumes from the title.
    leaveDeadEnd(stores::isTutorialFinished() ? LayerType::MyPage : LayerType::Title);
}

// Leaves the screen only if it is the story or has no common layer controls. Without a current
// screen nothing happens, and the screens listed below stay even when they have no controls. The
// exit becomes the root, so the dead end is not kept beneath it.
void StoryController::leaveDeadEnd(LayerType exit, VariantMap arguments) {
    // On these, another tap asks again.
    static const std::set kAskingAgain = {LayerType::AvatarClear, LayerType::GetReward, LayerType::EnterNormalEnd,
                                          LayerType::FirstClear};
    const BaseLayerMain* screen = getCurrentScreen();
    if (!screen || kAskingAgain.contains(screen->getLayerType())) return;
    if (screen->getLayerType() == LayerType::Story ||
        screen->getCommonLayerConfigType() == BaseLayerMain::CommonLayerConfigType::None)
        open(Kind::ReplaceAsRoot, exit, std::move(arguments), true);
}

// Without a running scene the change is dropped, not queued. The switch has no default, so a new
// Kind needs its own case here or it would do nothing.
void StoryController::open(Kind kind, LayerType screen, VariantMap arguments, bool animated) {
    Navigator* scene = scenes().get();
    if (!scene) return;
    switch (kind) {
        case Kind::Replace: return scene->replaceLayer(screen, std::move(arguments), animated);
        case Kind::ReplaceAsRoot: return scene->replaceLayerAsRootLayer(screen, std::move(arguments), animated);
        case Kind::Push: return scene->pushLayer(screen, std::move(arguments), animated);
    }
}

BaseLayerMain* StoryController::getCurrentScreen() {
    const Navigator* scene = scenes().get();
    return scene ? scene->getCurrentMainLayer() : nullptr;
}

// Gives null both when no screen is current and when the current one is not a story player;
// startStory relies on this to choose between reading in place and opening a layer.
StoryPlayer* StoryController::getStoryPlayer() {
    return dynamic_cast<StoryPlayer*>(getCurrentScreen());
}

void StoryController::dropUnusedTextures() {
    // A share a frame, from the frame that stores the ticket's end, which has work of its own: the change that
    // follows lets go of the rest at once as it starts.
    engine::TextureCache::getInstance()->removeUnusedTexturesInTurn();
}
