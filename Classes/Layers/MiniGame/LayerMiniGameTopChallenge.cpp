// The queen challenge: its offer, the jewel boxes and its result board.

#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Tags.h"
#include "Layers/MiniGame/LayerMiniGameTop.h"
#include "Layers/MiniGame/MiniGameViews.h"
#include "Models/MiniGame/MiniGameModelManager.h"
#include "Models/MiniGame/MiniGameRequests.h"
#include "Models/Stores.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/Request.h"
#include "UtilClasses/ProductionManager/EffectIds.h"
#include "UtilClasses/ProductionManager/SSEffectManager.h"
#include "UtilClasses/ProductionManager/SoundIds.h"
#include "UtilClasses/ProductionManager/SoundManager.h"
#include "layouts/minigame/minigame.h"

namespace {

using Great = layout::minigame::MinigameQcGreatUi;
using Guide = UserConfig::TutorialFirstAccessType;

// Both effects of the challenge are played under this one tag.
constexpr int kChallengeEffect = 197;
/// The challenge's views, from the bottom up.
enum View { kChoiceView = 116, kBoardView = 123 };
/// The gold of a won challenge that the guide to training again waits for.
constexpr int kGuidedGold = 100;

}  // namespace

void LayerMiniGameTop::showSSEQueenChallenge() {
    // Takes the verdict away without a successor, so that the effect does not play over it. The
    // next view comes from drawUIQueenChallenge.
    showView(nullptr, 0);
    hideGlobalNavigation(false);
    // Moves on without a tap, unlike the training's production. The touches stay closed from the
    // tap that led here until the offer is drawn.
    playProduction({effect::kQueenChallenge, sound::kQueenChallenge, kChallengeEffect, Phase::Production, false},
                   &LayerMiniGameTop::drawUIQueenChallenge);
}

void LayerMiniGameTop::drawUIQueenChallenge() {
    hideGlobalNavigation(false);
    isTouchReady_ = true;
    engine::Layer* offer = MiniGameViews::newView();
    showView(offer, kChoiceView);
    // The yes button is handed back because the guide below leads to it.
    KRTButton* yes = MiniGameViews::challengeOffer(
        offer, getLayerSize(), [this] { didTapYesButton(); }, [this] { didTapNoButton(); });
    if (!UserConfig::getInstance()->getFirstAccess(Guide::MiniGameQueenTraining))
        showGuide(Guide::MiniGameQueenTraining, yes, layout::minigame::GuidePlaces::kLowered, 4);
}

void LayerMiniGameTop::didTapYesButton() {
    if (!isTouchReady_) return;
    isTouchReady_ = false;
    SoundManager::getInstance()->playEffect(sound::kOk);
    // The offer stays on screen during the request and the effect that follows, so the touches
    // must stay closed until the jewel boxes replace it. A cancelled request opens them again, and
    // the player can answer once more.
    send({requests::minigameChallenge(true)}, {.done = [this] { didReceiveApiMinigameChallenge(); },
                                               .cancelled = [this] { isTouchReady_ = true; },
                                               .overlay = false});
}

void LayerMiniGameTop::didTapNoButton() {
    if (!isTouchReady_) return;
    isTouchReady_ = false;
    SoundManager::getInstance()->playEffect(sound::kCancel);
    // Its answer changes nothing on screen.
    send({requests::minigameChallenge(false)}, {.dialog = ErrorDialog::None, .overlay = false});
    // The top view is drawn without waiting for the answer, and drawUITop opens the touches, which
    // is why the request above needs no callbacks.
    phase_ = Phase::Top;
    drawUITop();
}

void LayerMiniGameTop::didReceiveApiMinigameChallenge() {
    // The phase given here takes hold when the effect ends, just before the boxes are drawn. Until
    // then phase_ keeps its earlier value.
    playProduction({effect::kQueenChallengeResult, sound::kProductionStart, kChallengeEffect, Phase::JewelBoxes, false},
                   &LayerMiniGameTop::drawUIQCSelectJewel);
}

void LayerMiniGameTop::drawUIQCSelectJewel() {
    hideGlobalNavigation(false);
    isTouchReady_ = true;
    engine::Layer* boxes = MiniGameViews::newView();
    showView(boxes, kChoiceView);
    // The boxes share one callback without an argument, so which box was tapped reaches neither
    // didTapJewelBox nor its request.
    MiniGameViews::jewelBoxes(boxes, getLayerSize(), [this] { didTapJewelBox(); });
}

void LayerMiniGameTop::didTapJewelBox() {
    if (!isTouchReady_) return;
    isTouchReady_ = false;
    SoundManager::getInstance()->playEffect(sound::kOk);
    // Asks for the challenge's result together with the history and the status. The boxes stay in
    // place while it runs, and a cancelled request makes them tappable again.
    send({Request::getRequestParam(action::kChallengeResult), Request::getRequestParam(action::kMinigameHistory),
          Request::getRequestParam(action::kStatus)},
         {.done = [this] { drawUIQCResult(); }, .cancelled = [this] { isTouchReady_ = true; }, .overlay = false});
}

void LayerMiniGameTop::drawUIQCResult() {
    isTouchReady_ = true;
    showGlobalNavigation(false);
    // Used when the store holds no result, so that the board can be drawn from plain references.
    // Being static, the two models are made once and outlive the call, which keeps those
    // references valid.
    static const RefPtr<MiniGameChallengePlayModel> noChallenge = engine::make<MiniGameChallengePlayModel>();
    static const RefPtr<MiniGameTrainingPlayModel> noTraining = engine::make<MiniGameTrainingPlayModel>();
    const MiniGameChallengePlayModel& challenge = stores::miniGames()->getMiniGameChallengePlayModel()
                                                      ? *stores::miniGames()->getMiniGameChallengePlayModel()
                                                      : *noChallenge;
    const MiniGameTrainingPlayModel& training = stores::miniGames()->getMiniGameTrainingPlayModel()
                                                    ? *stores::miniGames()->getMiniGameTrainingPlayModel()
                                                    : *noTraining;
    // Takes the character chosen in drawUIEffect, so the same one appears in the verdict and on
    // this board. The training's outcome goes in beside the challenge's.
    Node* board = MiniGameViews::challengeBoard(getContentRect().midY(), challenge, training, resultCharacterId_);
    showView(board, kBoardView);
    if (!board) return;
    onTap(board, Great::kTrainAgain, [this] { didTapBtnTrainingAgain(); });
    // The gain has to equal 100 exactly: 90 or 110 opens no guide. The check also stops once the
    // guide has been finished.
    if (!UserConfig::getInstance()->getFirstAccess(Guide::MiniGameTrainingAgain) &&
        challenge.getAddGold() == kGuidedGold) {
        // goNextStep later looks for this button under kTrainAgainButton, so the layout's tag and
        // that constant must agree for the last arrow to find it.
        showGuide(Guide::MiniGameTrainingAgain, findByTag<KRTButton>(board, Great::kTrainAgain),
                  layout::minigame::GuidePlaces::kRaised, 3);
    }
}
