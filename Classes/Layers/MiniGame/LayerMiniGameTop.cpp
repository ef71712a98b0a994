/*
 * Runs the top view of the mini game and the step from it into a training. A tap on training
 * checks stamina and rival and sends a batch of requests, and the answer starts a production that
 * leads to drawUIEffect. Two members steer the flow: isTouchReady_, which keeps a second tap out
 * while one is being handled, and phase_, which tells the shared tap handler where the training
 * stands. showView keeps one view at a time under the tag kView, and the guides find their buttons
 * through it. The guide methods also serve the views of the queen challenge.
 */
#include "Layers/MiniGame/LayerMiniGameTop.h"

#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Popup.h"
#include "BaseClasses/Tags.h"
#include "Layers/Item/ItemPopupManager.h"
#include "Layers/MiniGame/MiniGameGuide.h"
#include "Layers/MiniGame/MiniGameViews.h"
#include "Layers/MiniGame/StaminaOffer.h"
#include "Models/MiniGame/MiniGameModelManager.h"
#include "Models/MiniGame/MiniGameRequests.h"
#include "Models/ModelManager.h"
#include "Models/Newcomer/NewcomerModelManager.h"
#include "Models/Stores.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/Request.h"
#include "UtilClasses/ProductionManager/EffectIds.h"
#include "UtilClasses/ProductionManager/SoundIds.h"
#include "UtilClasses/ProductionManager/SoundManager.h"
#include "layouts/minigame/minigame.h"

namespace {

using Top = layout::minigame::MinigameTopUi;
using Guide = UserConfig::TutorialFirstAccessType;

constexpr char kTitle[] = "ミニゲーム";
/// The newcomer mission that a training achieves.
constexpr int kTrainingMission = 2;
constexpr int kTrainingEffect = 199;
constexpr int kTopZ = 100;

}  // namespace

bool LayerMiniGameTop::initWithParentScene(Navigator* scene) {
    if (!BaseLayerMain::initWithParentScene(scene)) return false;
    setCommonLayerConfig(kCommonFrame);
    setBackground("minigame/minigame_background.png");
    phase_ = Phase::Top;
    drawUITop();
    return true;
}

// Takes the old view out before the new one goes in, so that view() finds a single child by the
// tag. A null view just clears the old one.
void LayerMiniGameTop::showView(Node* next, int zOrder) {
    if (Node* current = view()) {
        current->removeFromParent();
        // Each production and board has full-screen pictures of its own.
        letViewsPutAwayGo();
    }
    if (!next) return;
    next->setTag(kView);
    addChild(next, zOrder);
}

const FriendListModel* LayerMiniGameTop::rival() const {
    return rivals_.current();
}

void LayerMiniGameTop::drawUITop() {
    isTouchReady_ = true;
    showGlobalNavigation(false);
    // Each training brings a new list, which may be shorter.
    rivals_.reset(stores::miniGames()->getMiniGameFriendList());

    Node* top = MiniGameViews::top(getContentRect().midY(), rival());
    // Comes before the null check, so the old view goes away even when no new one could be made.
    showView(top, kTopZ);
    if (!top) return;
    onTap(top, Top::kHistory, [this] { didTapBtnHistory(); });
    onTap(top, Top::kChangeRival, [this] { didTapBtnChangeRival(); });
    onTap(top, Top::kTraining, [this] { didTapBtnTraining(); });
}

void LayerMiniGameTop::didTapBtnChangeRival() {
    rivals_.next();
    changeRival();
}

void LayerMiniGameTop::changeRival() {
    rivals_.reset(stores::miniGames()->getMiniGameFriendList());
    Node* top = view();
    const FriendListModel* shown = rival();
    // Updates the rival on the present view in place instead of building the view again. Without a
    // view or a rival nothing is drawn.
    if (top && shown) MiniGameViews::showRival(top, *shown);
}

void LayerMiniGameTop::didTapBtnHistory() {
    pushLayer(LayerType::MinigameHistory, true, Animation::CrossCover);
}

void LayerMiniGameTop::didTapBtnTraining() {
    if (!isTouchReady_) return;
    // Closed first, so that a second tap cannot send a second training. Each way out has to open
    // it again: the popup when it is removed, the missing rival below, a cancelled request, or
    // drawUIEffect after the answer.
    isTouchReady_ = false;
    SoundManager::getInstance()->playEffect(sound::kOk);
    // With the cost at 20, a player with 19 points gets the offer and one with 20 goes on to the
    // training.
    if (stores::user()->getStaminaPoint() < kStaminaCost) return offerStaminaItems();
    const FriendListModel* shown = rival();
    if (!shown) {
        // Without a rival there is no one to train against.
        isTouchReady_ = true;
        return;
    }

    // The training leads the batch, and the status, mini game and history requests follow it, so
    // that a single send covers the action and the data to show afterwards.
    VariantList batch{requests::setMinigame(shown->getFriendSearchCode())};
    for (const char* action : {action::kStatus, action::kMinigame, action::kMinigameHistory})
        batch.push_back(Request::getRequestParam(action));
    // The training may achieve this mission while it is open, so the newcomer and present data are
    // asked for in the same send.
    if (ModelManager::getInstance()->getNewcomerModelManager()->isOpenMission(kTrainingMission))
        Request::append(batch, {action::kNewcomerTop, action::kGetPresent});
    send(std::move(batch),
         {.done = [this] { didReceiveApiSetMinigame(); }, .cancelled = [this] { isTouchReady_ = true; }});
}

void LayerMiniGameTop::offerStaminaItems() {
    // The leading :: picks the free function. Without it the name would find this method itself.
    Popup* popup = ::offerStaminaItems(this, ItemPopupManager::ItemPopupFrom::MiniGame,
                                       PurchaseItemPopupType::StaminaFromMiniGame);
    if (!popup) {
        isTouchReady_ = true;
        return;
    }
    // As the delegate, this layer opens the touches again in popupRemoved, so they stay closed
    // while the popup is up.
    popup->setDelegate(this);
}

void LayerMiniGameTop::didReceiveApiSetMinigame() {
    hideGlobalNavigation(false);
    playProduction({effect::kTrainingResult, sound::kProductionStart, kTrainingEffect, Phase::Production, true},
                   &LayerMiniGameTop::drawUIEffect);
}

void LayerMiniGameTop::playProduction(const Production& production, void (LayerMiniGameTop::*next)()) {
    // The callback copies the phase and the method pointer, because the production is a temporary
    // of the caller and may be gone when the effect ends. The phase is set before the next view is
    // drawn, so that the taps on that view already find it.
    MiniGameViews::playEffect(this, getLayerSize(), production.effect, production.sound, production.tag,
                              production.waitsForTap, [this, phase = production.phase, next] {
                                  phase_ = phase;
                                  (this->*next)();
                              });
}

// Leads back to the top view, not straight into another training, so stamina and rival are checked
// again there. Both result boards use it.
void LayerMiniGameTop::didTapBtnTrainingAgain() {
    if (!isTouchReady_) return;
    isTouchReady_ = false;
    SoundManager::getInstance()->playEffect(sound::kOk);
    phase_ = Phase::Top;
    drawUITop();
}

void LayerMiniGameTop::onPushTitleBarBackButton(Ref* sender) {
    BaseLayerMain::onPushTitleBarBackButton(sender);
    popLayer(true, Animation::CrossCover);
}

void LayerMiniGameTop::transitionLayerAnimationWillStart(bool incoming) {
    if (!incoming) return;
    setTitle(kTitle);
    hideTitleBarBackButton(false);
}

void LayerMiniGameTop::didFinishTransitionLayer(bool) {
    setTitle(kTitle);
    hideTitleBarBackButton(false);
}

void LayerMiniGameTop::didFinishTransitionLayerAnimation(bool incoming) {
    // The flag turns true once finishedTutorial has recorded the guide, so a guide that was not
    // finished opens again on a later visit.
    if (!incoming || UserConfig::getInstance()->getFirstAccess(Guide::MiniGameTop)) return;
    showGuide(Guide::MiniGameTop, findByTag<KRTButton>(view(), Top::kTraining), layout::minigame::GuidePlaces::kRaised,
              4);
}

void LayerMiniGameTop::showGuide(Guide type, KRTButton* button, int place, int steps) {
    if (!button) return;
    // Remembered for goNextStep and finishedTutorial, which are not told which guide is running.
    tutorialType_ = type;
    tutorial_ =
        MiniGameGuide::open(type, getParentScene(), this, button, getLayerSize(), place, steps, guideCharacter_);
}

void LayerMiniGameTop::goNextStep(int step) {
    using Arrow = TutorialBaseLayer::arrowType;
    if (!tutorial_) return;
    MiniGameGuide::speak(tutorial_, guideCharacter_);
    // The step numbers here match the counts given to showGuide: 4 for the top view, 4 for the
    // offer and 3 for training again. A count changed in one place must change in the other, or
    // the last step gets no arrow. The button is looked up by its tag in the view shown at that
    // moment.
    if (tutorialType_ == Guide::MiniGameTop && step == 4) {
        lastStepProcess(findByTag<KRTButton>(view(), Top::kTraining), Arrow::DownLeft, true);
    } else if (tutorialType_ == Guide::MiniGameQueenTraining && step == 4) {
        lastStepProcess(findByTag<KRTButton>(view(), kYesButton), Arrow::DownLeft, true);
    } else if (tutorialType_ == Guide::MiniGameTrainingAgain && step == 3) {
        lastStepProcess(findByTag<KRTButton>(view(), kTrainAgainButton), Arrow::DownLeft, false);
    }
}

void LayerMiniGameTop::lastStepProcess(KRTButton* button, TutorialBaseLayer::arrowType arrowType, bool forceTouch) {
    if (tutorial_ && button) MiniGameGuide::pointAt(tutorial_, button, arrowType, forceTouch);
}

void LayerMiniGameTop::finishedTutorial() {
    // Recorded under the type that showGuide stored, which keeps the first access checks from
    // opening this guide again.
    UserConfig::getInstance()->completedFirstAccess(tutorialType_);
    tutorial_ = nullptr;
}
