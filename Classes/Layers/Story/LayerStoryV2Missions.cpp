// What a scene may ask of the player besides a choice, the end of a ticket, and the ways out of the story.

#include "BaseClasses/Placement.h"
#include "BaseClasses/Tags.h"
#include "Layers/Gates/PopupConfirmPrinceSelection.h"
#include "Layers/Story/LayerStoryV2.h"
#include "Layers/Story/StoryDownloads.h"
#include "Layers/Story/TutorialDefaultAvatarsReceived.h"
#include "Layers/StoryFlow/EventStoryController.h"
#include "Layers/StoryFlow/MissionPopupManager.h"
#include "Layers/Tutorial/PopupRegisterUser.h"
#include "Layers/Web/ApplicationFunctionHandler.h"
#include "Models/Character/CharacterDataManager.h"
#include "Models/Mission/MissionModelManager.h"
#include "Models/ModelManager.h"
#include "Models/Stores.h"
#include "Models/Story/StoryAPIModel.h"
#include "Models/Story/StoryModelManager.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/Print.h"
#include "UtilClasses/UserConfig.h"
#include "layouts/story/player.h"

void LayerStoryV2::showSceneButton() {
    const ButtonModel* model = scene()->getButton();
    using SceneButton = layout::story::SceneButton;
    Node* button = UIGenerator::create(SceneButton::kPath, withPlaceholders({model->getText()}));
    if (!button) return missionFinished();
    place(parts_, button, {getContentRect().midX(), static_cast<float>(model->getMarginBottom())}, anchor::kMiddle,
          kPanelZOrder);
    onTap(button, SceneButton::kButton, [this] { replaceLayer(LayerType::MyPage, false); });
}

void LayerStoryV2::showScenePopup() {
    constexpr int kPresentPopup = 1;
    if (static_cast<int>(scene()->getPopup()->getType()) != kPresentPopup) return skipUnknownEnding();
    const VariantList& presents = ModelManager::getInstance()->getStoryAPIModel()->getCharacterPresents();
    if (presents.empty()) return goToRootEnd();
    missionPopupManager_->showCharaPresent(getInt(presents.front().asMap(), "present_item_id"), this);
}

void LayerStoryV2::goToRootEnd() {
    replaceLayer(LayerType::RouteEnd, VariantMap{{"RouteType", 4}}, false);
}

void LayerStoryV2::runSceneMission(int missionId) {
    switch (missionId) {
        case StorySceneModel::kNameRegistrationMission: return askName(missionId);
        case StorySceneModel::kDefaultAvatarsMission: return showDefaultAvatars(missionId);
        default: skipUnknownEnding();
    }
}

void LayerStoryV2::askName(int missionId) {
    if (std::exchange(hasAskedName_, true)) return missionFinished();
    auto* popup = PopupRegisterUser::create(missionId);
    if (!popup) return showUnreadableError();
    popup->onClosed(this, [this] { missionFinished(); });
    popup->show();
}

void LayerStoryV2::showDefaultAvatars(int missionId) {
    auto* panel = TutorialDefaultAvatarsReceived::create(missionId);
    if (!panel) return showUnreadableError();
    panel->setLayerStory(this);
    parts_->addChild(panel, kPanelZOrder);
}

void LayerStoryV2::confirmPartner() {
    auto* popup = PopupConfirmPrinceSelection::create();
    popup->onClosed(this, [this, popup] {
        popup->getWillRethink() ? popLayer() : StoryController::getInstance()->continueStoryAfterSelectedPrince();
    });
    popup->show();
}

void LayerStoryV2::selectPOVFlow(int missionId) {
    showBackdrop();
    const std::string partner =
        ModelManager::getInstance()->getCharacterDataManager()->getCharaNameByID(stores::user()->getCharaId());
    story_popups::openViewpoint(partner, engine::guarded(this, [this, missionId](bool isHis, Popup* question) {
                                    POVSelected(isHis, question, missionId);
                                }));
}

void LayerStoryV2::POVSelected(bool isHis, Popup* question, int missionId) {
    story_popups::openViewpointConfirm(
        isHis, engine::guarded(this, [=, this] {
            const auto onResponsePOVSelected = [question = WeakPtr(question)] {
                if (question) question->hide();
                loadStory();
            };
            send(MissionModelManager::makeMissionCompleteApiArgument(
                     {{"mission_mst_id", missionId}, {"select_another_story", isHis ? 1 : 0}}),
                 {.done = onResponsePOVSelected});
        }));
}

void LayerStoryV2::letterAnnouncementFlow(int missionId) {
    showBackdrop();
    missionPopupManager_->showLetterAnnouncementPopup(missionId);
    missionPopupManager_->setBtnCallback(loadStory);
}

void LayerStoryV2::loadStory() {
    StoryController::getInstance()->loadStoryFromServer();
}

void LayerStoryV2::ticketEndFlow() {
    LOG("チケット完了時");
    if (ticket_.isResumable()) UserConfig::getInstance()->clearStoryBgmId();
    isUIReady_ = false;
    storyModelManager_->clearUnusedResource();
    storyModelManager_.reset();

    using enum StoryTicket::WayOut;
    switch (ticket_.wayOut()) {
        case Report: return reportTicket();
        case MyPage: return leaveBy(&LayerStoryV2::goToMypage);
        case NewcomerTop: return leaveBy(&LayerStoryV2::goToNewcomerTop);
        case ActionUrl: return leaveBy(&LayerStoryV2::goToActionUrl);
        case Previous: return leaveBy(&LayerStoryV2::goBackToPreviousLayer);
        case Unexpected: Print::error("予想外のタイプ"); return giveUp();
    }
}

void LayerStoryV2::leaveBy(void (LayerStoryV2::*wayOut)()) {
    hasEnded_ = true;
    scheduleOnce("leave", 0.2f, [this, wayOut](float) { (this->*wayOut)(); });
}

void LayerStoryV2::reportTicket() {
    removeUIParts();
    downloads_->stop();
    ticket_.isEvent() ? EventStoryController::getInstance()->sendRequestCompleteTicket(ticket_.id)
                      : StoryController::getInstance()->sendRequestCompleteTicket(ticket_.id);
}

void LayerStoryV2::goToMypage() {
    if (stores::user()->isMission(StoryMissionType::MyPageButtonOpen)) return loadStory();
    constexpr int kWayHome = 2;
    replaceLayer(LayerType::MyPage,
                 stores::user()->getIsTutorialFinished() ? VariantMap{} : VariantMap{{"tutorialStatus", kWayHome}});
}

void LayerStoryV2::goToNewcomerTop() {
    replaceLayerAsRootLayer(LayerType::NewcomerTop);
}

void LayerStoryV2::goToActionUrl() {
    // A link that leaves this screen showing would leave the player on a story that has ended.
    const bool leaves = ApplicationFunctionHandler::leavesScreen(ticket_.actionUrl);
    ApplicationFunctionHandler::handleURL(ticket_.actionUrl);
    if (!leaves) goBackToPreviousLayer();
}

void LayerStoryV2::goBackToPreviousLayer() {
    popLayer();
}

void LayerStoryV2::leaveStory() {
    if (!ticket_.isEvent()) return replaceLayerAsRootLayer(LayerType::MyPage);
    replaceLayerAsRootLayer(LayerType::ScenarioEvent, VariantMap{{"scenario_event_id", ticket_.scenarioEventId}});
}

void LayerStoryV2::giveUp() {
    if (ticket_.isPushed) return popLayer();
    stores::user()->getIsTutorialFinished() ? leaveStory() : replaceLayerAsRootLayer(LayerType::Title);
}
