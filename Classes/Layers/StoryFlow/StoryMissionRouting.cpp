// The screen or request that each story mission stands for, and the flows between tickets.
#include "Layers/Review/ReviewReminder.h"
#include "Layers/StoryFlow/StoryBatches.h"
#include "Layers/StoryFlow/StoryController.h"
#include "Layers/StoryFlow/StoryPlayer.h"
#include "Layers/StoryFlow/TutorialHome.h"
#include "Models/Mission/MissionModelManager.h"
#include "Models/ModelManager.h"
#include "Models/Story/PeepingModel.h"
#include "Models/Story/StoryAPIModel.h"
#include "Models/User/UserModel.h"
#include "ScreenKit/BaseLayerMain.h"
#include "ScreenKit/Navigator.h"
#include "UtilClasses/JsonUtils.h"
#include "UtilClasses/Network/AnswerKeys.h"
#include "UtilClasses/Platform/AdSDKSender.h"
#include "UtilClasses/Print.h"

using Kind = ScreenChange::Kind;

namespace {

/// My Page's "tutorialStatus".
constexpr int kMyPageFirstVisit = 1;
constexpr int kMyPageAfterTutorial = 5;

/// The route end's "RouteType".
constexpr int kRouteTooLittleLove = 1;
constexpr int kRouteEnoughLove = 2;

// What the table needs to open a screen: which one, and whether it replaces the current screen or
// becomes the new root.
struct MissionScreen {
    LayerType screen;
    Kind kind;
};

/// The missions whose screen needs nothing but the mission's id.
const std::map<StoryMissionType, MissionScreen> kMissionScreens = {
    {StoryMissionType::TurningPoint, {LayerType::EnterTurningPoint, Kind::ReplaceAsRoot}},
    {StoryMissionType::AvatarCheck, {LayerType::EntryAvatarCheck, Kind::ReplaceAsRoot}},
    {StoryMissionType::ParameterCheck, {LayerType::EntryParaCheck, Kind::ReplaceAsRoot}},
    {StoryMissionType::OpenedGacha, {LayerType::OpenedGacha, Kind::ReplaceAsRoot}},
    {StoryMissionType::EnterRouteNormal, {LayerType::EnterNormalEnd, Kind::Replace}},
    {StoryMissionType::EnterFirstClear, {LayerType::FirstClear, Kind::Replace}},
};

}  // namespace

// The table is asked first and the switch handles the rest. TurningPoint, for example, is found in
// the table and opens EnterTurningPoint as root with just its id. A case added below for a type
// that is in the table would never run.
void StoryController::goToMissionByType(StoryMissionType missionType, int missionId) {
    if (const auto found = kMissionScreens.find(missionType); found != kMissionScreens.end())
        return open(found->second.kind, found->second.screen, {{"mission_id", missionId}}, false);

    using enum ::StoryMissionType;
    switch (missionType) {
        case RouteNormal: return routeNormalFlow(missionId);
        case SelectPOV:
        case LetterAnnouncement: return storyPlayerMissionFlow(missionType, missionId);
        case DefaultAvatarsChange: return defaultAvatarsChange(missionId);
        case MyPageAppear: return myPageAppear(missionId);
        case TicketIntroduction:
        case TicketZero:
        // These three types share one ending, which takes no mission id because it picks its
        // screen from the stored ticket end.
        case PresentBox: return ticketEndFlow();
        case TicketRecovery: return ticketRecovery(missionId);
        case SelectPrince: return open(Kind::Replace, LayerType::EnterCharacterSelect, {}, true);
        case MyPageButtonOpen: return myPageBtnOpen(missionId);
        case SecretInsufficient: return secretInsufficient(missionId);
        case TutorialFinished: return tutorialFinished(missionId);
        case BothRouteFavorableMax: return bothRouteFavorableMax(missionId);
        // A type with neither a table entry nor a case is logged and then treated like a request
        // that was given up.
        default: Print::error("unknown mission type"); return didGiveUpRequest();
    }
}

void StoryController::routeEndFlow(int missionId) {
    open(Kind::Replace, LayerType::EnterSecretEnd, {{"mission_id", missionId}}, false);
}

// The comparison is strict, so reaching the requirement is enough: with 500 required, a love of
// 499 gives kRouteTooLittleLove and 500 gives kRouteEnoughLove. The id has to belong to a normal
// end, since its model is read straight away.
void StoryController::routeNormalFlow(int missionId) {
    ModelManager* models = ModelManager::getInstance();
    const int required = models->getMissionModelManager()->getNormalEndModelByID(missionId)->getRequiredFavorable();
    const int routeType = models->getUserModel()->getLovePC() < required ? kRouteTooLittleLove : kRouteEnoughLove;
    open(Kind::Replace, LayerType::RouteEnd,
         {{"RequiredValue", required}, {"RouteType", routeType}, {"mission_id", missionId}}, false);
}

// The JSON file supplies what the makeup screen reads from its arguments, such as "tabs" and
// "prince_avatar". The mission id is added to the same map because that screen completes the
// mission itself when the player saves.
void StoryController::defaultAvatarsChange(int missionId) {
    VariantMap arguments = JsonUtils::getMapFromFilePath("tutorial/json/avatar_change.json");
    arguments["mission_id"] = missionId;
    open(Kind::ReplaceAsRoot, LayerType::DefaultAvatarsChange, std::move(arguments), true);
}

// Tickets are checked before anything opens, so a count of zero leads to the shortage flow
// whatever the screen. A story screen already in place is reused and told the mission directly;
// otherwise a new one gets the type, as an int, and the id in its arguments.
void StoryController::storyPlayerMissionFlow(StoryMissionType missionType, int missionId) {
    if (ModelManager::getInstance()->getUserModel()->getStoryTicketCount() <= 0) return inSufficientTicketFlow();
    StoryPlayer* player = getStoryPlayer();
    if (!player) {
        open(Kind::Replace, LayerType::Story,
             {{"mission_type", static_cast<int>(missionType)}, {"mission_id", missionId}}, true);
    } else if (missionType == StoryMissionType::SelectPOV) {
        player->selectPOVFlow(missionId);
    } else {
        player->letterAnnouncementFlow(missionId);
    }
}

// Asks the server first whether the mission may be completed. The decision waits for the done
// callback, because the answer is read from the story model there.
void StoryController::secretInsufficient(int missionId) {
    post(story_batches::askMission(missionId), {.done = [this, missionId] { onResponseAllowComplete(missionId); }});
}

// A refusal shows the secret end for this mission; a permission completes the mission and goes on
// to the next ticket.
void StoryController::onResponseAllowComplete(int missionId) {
    if (!ModelManager::getInstance()->getStoryAPIModel()->getAllowComplete()) return routeEndFlow(missionId);
    completeMission(missionId, StoryMissionType::SecretInsufficient, CompleteMissionType::NextTicket);
}

// This method and the similar ones below differ in two things: the mission, which selects the
// refreshes sent along, and the completion type, which selects the step after the answer.
void StoryController::ticketRecovery(int missionId) {
    completeMission(missionId, StoryMissionType::TicketRecovery, CompleteMissionType::NextTicket);
}

void StoryController::myPageAppear(int missionId) {
    completeMission(missionId, StoryMissionType::MyPageAppear, CompleteMissionType::MyPageAppear);
}

void StoryController::myPageBtnOpen(int missionId) {
    completeMission(missionId, StoryMissionType::MyPageButtonOpen, CompleteMissionType::NextTicket);
}

void StoryController::tutorialFinished(int missionId) {
    completeMission(missionId, StoryMissionType::TutorialFinished, CompleteMissionType::TutorialFinished);
}

void StoryController::bothRouteFavorableMax(int missionId) {
    completeMission(missionId, StoryMissionType::BothRouteFavorableMax, CompleteMissionType::BothRouteFavorableMax);
}

// Completion and refreshes travel in one batch, and the next step runs from its done callback,
// when the models can be read. The mission chooses what is refreshed, while the type is carried
// through to onResponseCompleteMission.
void StoryController::completeMission(int missionId, StoryMissionType mission, CompleteMissionType type) {
    VariantList requests = StoryAPIModel::generateCompleteMissionData(missionId);
    const VariantList refreshes = story_batches::refreshesAfter(mission);
    // The refreshes go behind the completion, so that requests handled in order see the mission as
    // already completed.
    requests.insert(requests.end(), refreshes.begin(), refreshes.end());
    post(std::move(requests), {.done = [this, type] { onResponseCompleteMission(type); }});
}

// Without a default, a newly added type would do nothing here until it gets its own case.
void StoryController::onResponseCompleteMission(CompleteMissionType type) {
    switch (type) {
        case CompleteMissionType::NextTicket: return loadStoryFromServer();
        case CompleteMissionType::MyPageAppear:
            return open(Kind::Replace, LayerType::MyPage, {{"tutorialStatus", kMyPageFirstVisit}}, true);
        case CompleteMissionType::BothRouteFavorableMax:
            return open(Kind::Replace, LayerType::BothFavorableMax, {}, true);
        case CompleteMissionType::TutorialFinished:
            // Sent ahead of the branch below, so the event is reported whether My Page is already
            // showing or has yet to be opened.
            AdSDKSender::sendAdFinishTutorial();
            if (Navigator* scene = scenes().get()) {
                // When My Page is already the main layer it shows the present in place, instead of
                // being replaced by a fresh copy. With no scene, or another layer there, My Page
                // is opened with the status for a finished tutorial.
                if (auto* home = dynamic_cast<TutorialHome*>(scene->getCurrentMainLayer()))
                    return home->completeTutorial();
            }
            return open(Kind::Replace, LayerType::MyPage, {{"tutorialStatus", kMyPageAfterTutorial}}, true);
    }
}

// Textures are dropped before the next root screen is opened, and the ticket end's values then
// decide which screen that is.
void StoryController::ticketEndFlow() {
    dropUnusedTextures();
    const VariantMap rewards =
        ModelManager::getInstance()->getStoryAPIModel()->getTicketEndModel()->getTickEndPopupValueMap();
    // The choice hangs on the key being there, not on how large the value is. The whole map is
    // handed on as the screen's arguments, whereas the plain ticket end gets none.
    if (has(rewards, out::kTotalLovePC)) {
        open(Kind::ReplaceAsRoot, LayerType::FavorableUp, rewards, false);
    } else {
        open(Kind::ReplaceAsRoot, LayerType::TicketEnd, {}, false);
    }
}

// The partner's story starts directly or after a review reminder. An id of -1 stands for no
// reminder, and a reminder that could not be created is treated the same way, so the story is read
// in either case.
void StoryController::continueStoryAfterSelectedPrince() {
    // The ids are fetched when this runs, not when it is made, so after a reminder it uses what
    // the model holds by then.
    const auto readPartnerStory = [this] {
        const PeepingModel* story = ModelManager::getInstance()->getPeepingModel();
        loadStory(StoryType::Other, story->getChapterMstID(), story->getTicketMstID(), false, TypeTicketEnd::MyPage,
                  true);
    };
    const int reviewId = ModelManager::getInstance()->getPeepingModel()->getReviewID();
    ReviewReminder* reminder = reviewId == -1 ? nullptr : ReviewReminder::create(reviewId);
    if (!reminder) return readPartnerStory();
    reminder->setReviewType(ReviewReminder::ReviewType::AfterPartnerChoice);
    // Set before the reminder is shown, since this callback is the only way on to the story from
    // that path.
    reminder->setReviewReminderCallback(readPartnerStory);
    reminder->show();
}
