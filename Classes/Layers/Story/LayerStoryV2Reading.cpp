// How the story screen moves on from a scene, and its buttons.

#include "Layers/Story/LayerStoryV2.h"
#include "Layers/Story/StoryChoiceLayer.h"
#include "Layers/Story/StoryHistoryLayer.h"
#include "Layers/Story/StorySceneEnd.h"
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
    sceneEnd_->follow(*ended, parts_, getContentRect().midX(), kPanelZOrder);
}

void LayerStoryV2::missionFinished() {
    if (isUIReady_) goToSceneID(scene()->getNextSceneID());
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
    StorySettings::showAutoPlay(controls_);
}

void LayerStoryV2::didTapStopAutoPlayer() {
    if (!isUIReady_) return;
    StorySettings::switchAutoPlay(controls_);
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
    if (isUIReady_) settings_.open();
}

void LayerStoryV2::showHistoryLayer() {
    parts_->addChild(StoryHistoryLayer::create(getContentRect().size, storyModelManager_->getHistoryScript(),
                                               [this] { resumeReading(); }),
                     kHistoryZOrder);
}

void LayerStoryV2::showExplainAutoPlayer() {
    settings_.explainAutoPlay(controls_);
}
