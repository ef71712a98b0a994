// How the story screen moves on from a scene, and its buttons.

#include "BaseClasses/Tags.h"
#include "Layers/Story/LayerStoryV2.h"
#include "Layers/Story/PopupSettings.h"
#include "Layers/Story/StoryChoiceLayer.h"
#include "Layers/Story/StoryHistoryLayer.h"
#include "Layers/Story/StoryStage.h"
#include "Layers/Story/StoryTextWindow.h"
#include "Models/ModelManager.h"
#include "Models/Story/StoryAPIModel.h"
#include "Models/Story/StoryModelManager.h"
#include "Models/Story/StorySceneModel.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/Request.h"
#include "UtilClasses/Print.h"
#include "UtilClasses/UserConfig.h"
#include "layouts/story/player.h"

void LayerStoryV2::didFinishTyping() {
    const UserConfig* config = UserConfig::getInstance();
    config->getAutoPlayFlag() || config->getDebugAutoPlayFlag() ? scriptTypingFinished() : setTapIconVisibility(true);
}

void LayerStoryV2::setTapIconVisibility(bool isVisible) {
    if (isUIReady_) textWindow_->setTapIconVisible(isVisible);
}

void LayerStoryV2::scriptTypingFinished() {
    if (!isUIReady_ || isWaitingForAction_ || isReadingPaused_ || !textWindow_->isPageFinished()) return;
    stage_->skipCharacterDelays();
    textWindow_->consumePage();

    const RefPtr<StorySceneModel> ended = scene();
    isWaitingForAction_ = true;
    if (!ended->getChoices().empty()) return initChoiceLayer();
    if (ended->getButton()) return showSceneButton();
    if (ended->getPopup()) return showScenePopup();
    if (ended->getPopupType() == StorySceneModel::PopupType::PartnerChoice) return confirmPartner();
    if (ended->getPopupType() != StorySceneModel::PopupType::None) return skipUnknownEnding();
    if (ended->getTutorialMissionID() != StorySceneModel::kNoMission) {
        return runSceneMission(ended->getTutorialMissionID());
    }
    missionFinished();
}

void LayerStoryV2::missionFinished() {
    if (isUIReady_) goToSceneID(scene()->getNextSceneID());
}

void LayerStoryV2::skipUnknownEnding() {
    Print::error("予想外の値");
    missionFinished();
}

void LayerStoryV2::pauseReading() {
    isReadingPaused_ = true;
    textWindow_->stopTyping();
}

void LayerStoryV2::resumeReading() {
    if (!isUIReady_) return;
    isReadingPaused_ = false;
    textWindow_->resumeTyping();
    if (textWindow_->isPageFinished()) didFinishTyping();
}

void LayerStoryV2::initChoiceLayer() {
    StoryAPIModel* story = ModelManager::getInstance()->getStoryAPIModel();
    // The server's record of an answer is about the ticket that it last named.
    if (const int answered = story->getSelectedChoiceID(); answered != -1 && story->getTicketID() == ticket_.id) {
        story->setSelectedChoiceID(-1);
        if (const ChoiceModel* choice = findRecord(scene()->getChoices(), &ChoiceModel::getAnswerNo, answered)) {
            return goToSceneID(choice->getNextSceneID());
        }
        Print::error("選択肢自動的LOADのとき、不正なnextSIDが当たります");
    }
    choiceLayer_ = StoryChoiceLayer::create(getContentRect().size, scene()->getChoices(),
                                            [this](int position, int next) { sendSelection(position, next); });
    parts_->addChild(choiceLayer_, kPanelZOrder);
}

void LayerStoryV2::sendSelection(int position, int nextSceneId) {
    const auto onResponseAnswerScene = [this, nextSceneId] {
        if (!choiceLayer_) return;
        LOG("nextSID = %dに遷移する", nextSceneId);
        choiceLayer_->removeFromParent();
        goToSceneID(nextSceneId);
    };
    send({Request::getRequestParam(action::kAnswerScene, {{"scene_mst_id", curSID_}, {"selection", position}})},
         {.done = onResponseAnswerScene, .cancelled = [this] {
              if (choiceLayer_) choiceLayer_->choiceDeclined();
          }});
}

void LayerStoryV2::checkAutoTypingFlag() {
    UserConfig* config = UserConfig::getInstance();
    if (!config->getShowAutoPlayFlag()) config->setAutoPlayFlag(false);
    controls_.showAutoPlay(config->getAutoPlayFlag(), config->getShowAutoPlayFlag());
}

void LayerStoryV2::didTapStopAutoPlayer() {
    if (!isUIReady_) return;
    UserConfig* config = UserConfig::getInstance();
    config->setAutoPlayFlag(!config->getAutoPlayFlag());
    checkAutoTypingFlag();
    resumeReading();
}

void LayerStoryV2::changeTransparency(float opacity) {
    UserConfig::getInstance()->setTrans(static_cast<int>(opacity));
    setTransparency(static_cast<int>(opacity));
}

void LayerStoryV2::setTransparency(int opacity) {
    textWindow_->setWindowOpacity(opacity);
}

void LayerStoryV2::settingsBtnCallback() {
    auto* popup = isUIReady_ ? PopupSettings::create(this) : nullptr;
    if (!popup) return;
    pauseReading();
    popup->onClosed(this, [this, popup] { didCloseSettings(popup); });
    popup->show();
}

void LayerStoryV2::didCloseSettings(const PopupSettings* popup) {
    switch (popup->getTask()) {
        case PopupSettings::Task::Leave: return leaveStory();
        case PopupSettings::Task::History: return showHistoryLayer();
        default: return resumeReading();
    }
}

void LayerStoryV2::showHistoryLayer() {
    parts_->addChild(StoryHistoryLayer::create(getContentRect().size, storyModelManager_->getHistoryScript(),
                                               [this] { resumeReading(); }),
                     kHistoryZOrder);
}

void LayerStoryV2::showExplainAutoPlayer() {
    pauseReading();
    using AutoPlay = layout::story::AutoPlay;
    Popup* popup = Popup::open<AutoPlay>("便利機能");
    popup->hideCloseButton();
    const auto closeThen = [this, popup](void (LayerStoryV2::*next)()) {
        return engine::guarded(this, [this, popup, next] {
            UserConfig::getInstance()->completedFirstAccess(UserConfig::TutorialFirstAccessType::TutorialStory);
            popup->onClosed(this, [this, next] { (this->*next)(); });
            popup->hide();
        });
    };
    onTap(popup, AutoPlay::kOk, closeThen(&LayerStoryV2::resumeReading));
    // A copy of the settings button stands out from the popup's veil.
    controls_.pointAtSettings(popup, closeThen(&LayerStoryV2::settingsBtnCallback));
}
