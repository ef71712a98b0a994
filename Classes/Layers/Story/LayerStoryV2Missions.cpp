// The missions played in place of a ticket, the end of a ticket, and the ways out of the story.

#include "BaseClasses/Popup.h"
#include "Layers/Story/LayerStoryV2.h"
#include "Layers/Story/StoryDownloads.h"
#include "Layers/Story/StoryPopups.h"
#include "Layers/Story/StorySceneEnd.h"
#include "Layers/StoryFlow/MissionPopupManager.h"
#include "Layers/StoryFlow/StoryController.h"
#include "Models/Mission/MissionModelManager.h"
#include "Models/Mission/MissionRequests.h"
#include "Models/Story/StoryModelManager.h"
#include "ScreenKit/Navigator.h"
#include "UtilClasses/Print.h"
#include "UtilClasses/UserConfig.h"

// The backdrop goes up first, since no ticket draws a scene here. The popup hands back the choice
// and itself, and the guard drops the answer if this screen has gone by then.
void LayerStoryV2::selectPOVFlow(int missionId) {
    showBackdrop();
    story_popups::openViewpoint(engine::guarded(
        this, [this, missionId](bool isHis, Popup* question) { POVSelected(isHis, question, missionId); }));
}

// Asks once more before anything is sent. Only confirming sends the mission's completion, with 1
// for his side and 0 for the other, and the reply then closes the question and loads the next
// story.
void LayerStoryV2::POVSelected(bool isHis, Popup* question, int missionId) {
    story_popups::openViewpointConfirm(
        isHis, engine::guarded(this, [=, this] {
            // The question is held weakly because the reply arrives later, when that popup may no
            // longer exist; the story is loaded either way.
            const auto onResponsePOVSelected = [question = WeakPtr(question)] {
                if (question) question->hide();
                loadStory();
            };
            send(MissionModelManager::makeMissionCompleteApiArgument(
                     {{requests::kMissionId, missionId}, {protocol::key::kSelectAnotherStory, isHis ? 1 : 0}}),
                 {.done = onResponsePOVSelected});
        }));
}

// The popup belongs to the mission part of the scene end, so its button is wired there, after the
// popup is shown, to load the next story from the server.
void LayerStoryV2::letterAnnouncementFlow(int missionId) {
    showBackdrop();
    sceneEnd_->missions().showLetterAnnouncementPopup(missionId);
    sceneEnd_->missions().setBtnCallback(loadStory);
}

void LayerStoryV2::loadStory() {
    StoryController::getInstance()->loadStoryFromServer();
}

// Closes down the reading state, then leaves by the way that the ticket names. An unexpected way
// out is logged and given up on instead of being scheduled.
void LayerStoryV2::ticketEndFlow() {
    LOG("チケット完了時");
    if (ticket_.isResumable()) UserConfig::getInstance()->clearStoryBgmId();
    // Cleared before the model manager is released below, so that the handlers which test this
    // flag turn back instead of asking for a scene.
    isUIReady_ = false;
    storyModelManager_->clearUnusedResource();
    storyModelManager_.reset();
    // Decoded again on a worker, while the ticket's end is told, for the overlay and the change that follow.
    if (Navigator* navigator = getParentScene()) navigator->keepSharedPictures();

    using enum StoryTicket::WayOut;
    switch (ticket_.wayOut()) {
        case Report: return reportTicket();
        case MyPage: return leaveBy(&LayerStoryV2::goToMypage);
        case NewcomerTop: return leaveBy(&LayerStoryV2::goToNewcomerTop);
        case ActionUrl: return leaveBy(&LayerStoryV2::goToActionUrl);
        case Previous: return leaveBy(&LayerStoryV2::goBackToPreviousLayer);
        case Unexpected: Print::error("予想外のタイプ"); return wayOut_.giveUp();
    }
}

// Marks the screen as ended at once but runs the given member function 0.2 seconds later, from
// this screen's own scheduler.
void LayerStoryV2::leaveBy(void (LayerStoryV2::*wayOut)()) {
    hasEnded_ = true;
    scheduleOnce("leave", 0.2f, [this, wayOut](float) { (this->*wayOut)(); });
}

// Stops the background download before the report is made, unlike the ways out that go through
// `leaveBy`.
void LayerStoryV2::reportTicket() {
    removeUIParts();
    downloads_->stop();
    wayOut_.report();
}
