// How the story screen moves on from a scene, and its buttons.

#include "Layers/Story/LayerStoryV2.h"
#include "Layers/Story/StoryHistoryLayer.h"
#include "Layers/Story/StorySceneEnd.h"
#include "Models/Story/StoryModelManager.h"
#include "Models/Story/StorySceneModel.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/Request.h"
#include "UtilClasses/Print.h"
#include "UtilClasses/UserConfig.h"

// Either auto play flag ends the page at once, as a tap would; otherwise the tap icon invites the
// player to do it.
void LayerStoryV2::didFinishTyping() {
    const UserConfig* config = UserConfig::getInstance();
    config->getAutoPlayFlag() || config->getDebugAutoPlayFlag() ? scriptTypingFinished() : setTapIconVisibility(true);
}

void LayerStoryV2::setTapIconVisibility(bool isVisible) {
    if (isUIReady_) view_.setTapIconVisible(isVisible);
}

// Reached from a tap or from auto play, so it must bear being called at any moment: it does
// nothing while the screen is not ready, the scene is waiting, the view is paused or the page is
// still being typed.
void LayerStoryV2::scriptTypingFinished() {
    if (!isUIReady_ || isWaitingForAction_ || view_.isPaused() || !view_.isPageFinished()) return;
    view_.endPage();

    // The reference keeps this scene alive throughout `follow`, whatever becomes of the current
    // scene meanwhile.
    const RefPtr<StorySceneModel> ended = scene();
    // Set before either branch, so that a second call during a choice or a mission is turned back
    // by the test above.
    isWaitingForAction_ = true;
    if (!ended->getChoices().empty()) return initChoiceLayer();
    sceneEnd_->follow(*ended, view_.getParts(), getContentRect().midX(), StoryView::kPanelZOrder);
}

void LayerStoryV2::missionFinished() {
    if (isUIReady_) goToSceneID(scene()->getNextSceneID());
}

// A page that was already complete goes through its ending again, so auto play switched on in the
// meantime moves on without a tap.
void LayerStoryV2::resumeReading() {
    if (!isUIReady_) return;
    view_.resumeTyping();
    if (view_.isPageFinished()) didFinishTyping();
}

// An answer already on record for this scene leads straight to its next scene, without showing the
// choices or sending anything.
void LayerStoryV2::initChoiceLayer() {
    if (const std::optional<int> next = ticket_.takeRecordedAnswer(*scene())) return goToSceneID(*next);
    view_.offerChoices(scene()->getChoices(), [this](int position, int next) { sendSelection(position, next); });
}

// The server is told the scene and the answer's position, counted from 1. The story moves on only
// after the reply, and only if the choices were still there to close; a cancelled request puts the
// answers back to be chosen again.
void LayerStoryV2::sendSelection(int position, int nextSceneId) {
    const auto onResponseAnswerScene = [this, nextSceneId] {
        if (!view_.closeChoices()) return;
        LOG("nextSID = %dに遷移する", nextSceneId);
        goToSceneID(nextSceneId);
    };
    send({Request::getRequestParam(action::kAnswerScene,
                                   {{protocol::key::kSceneMstId, curSID_}, {protocol::key::kSelection, position}})},
         {.done = onResponseAnswerScene, .cancelled = [this] { view_.declineChoice(); }});
}

void LayerStoryV2::didTapStopAutoPlayer() {
    if (!isUIReady_) return;
    StorySettings::switchAutoPlay(view_.getControls());
    resumeReading();
}

void LayerStoryV2::changeTransparency(float opacity) {
    UserConfig::getInstance()->setTrans(static_cast<int>(opacity));
    setTransparency(static_cast<int>(opacity));
}

void LayerStoryV2::settingsBtnCallback() {
    if (isUIReady_) settings_.open();
}

void LayerStoryV2::showHistoryLayer() {
    view_.add(StoryHistoryLayer::create(getContentRect().size, storyModelManager_->getHistoryScript(),
                                        [this] { resumeReading(); }),
              StoryView::kHistoryZOrder);
}
