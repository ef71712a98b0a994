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

namespace {

using TicketEnd = StoryController::TypeTicketEnd;

}  // namespace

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
    using Viewpoint = layout::story::Viewpoint;
    Popup* popup = Popup::open<Viewpoint>(engine::format("%sクリア特典", partner.c_str()));
    popup->hideCloseButton();
    addNarrator(popup, "ここから、相手の気持ちがわかる「彼目線」でストーリーの一部を読めるらしい。", {286, 515});
    for (const bool isHis : {false, true}) {
        onTap(popup, isHis ? Viewpoint::kPartner : Viewpoint::kHeroine,
              engine::guarded(this, [=, this] { POVSelected(isHis, popup, missionId); }));
    }
}

void LayerStoryV2::POVSelected(bool isHis, Popup* question, int missionId) {
    using Confirmation = layout::story::ViewpointConfirm;
    Popup* confirmation = Popup::open<Confirmation>(isHis ? "彼目線ルートに進みます" : "自分目線ルートに進みます");
    confirmation->hideCloseButton();
    confirmation->closeOnTap(Confirmation::kCancel);
    confirmation->closeOnTap(Confirmation::kOk, engine::guarded(this, [=, this] {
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

    if (ticket_.type != StoryType::Other && !ticket_.isPushed) {
        if (ticket_.type == StoryType::Main) return reportTicket();
        Print::error("予想外のタイプ");
        return giveUp();
    }
    const auto leaveBy = [this](void (LayerStoryV2::*wayOut)()) {
        hasEnded_ = true;
        scheduleOnce("leave", 0.2f, [this, wayOut](float) { (this->*wayOut)(); });
    };
    const auto endType = static_cast<TicketEnd>(ticket_.endType);
    if (endType == TicketEnd::MyPage) return leaveBy(&LayerStoryV2::goToMypage);
    if (endType == TicketEnd::Newcomer) return leaveBy(&LayerStoryV2::goToNewcomerTop);
    if (!ticket_.actionUrl.empty()) return leaveBy(&LayerStoryV2::goToActionUrl);
    ticket_.isEvent() ? reportTicket() : leaveBy(&LayerStoryV2::goBackToPreviousLayer);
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
