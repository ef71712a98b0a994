// The training's productions and its result board.

#include <cstdlib>

#include "BaseClasses/Tags.h"
#include "Layers/MiniGame/LayerMiniGameTop.h"
#include "Layers/MiniGame/MiniGameViews.h"
#include "Layers/Shared/NewcomerAchievePopup.h"
#include "Models/MiniGame/MiniGameModelManager.h"
#include "Models/ModelManager.h"
#include "UtilClasses/Print.h"
#include "UtilClasses/ProductionManager/SoundIds.h"
#include "UtilClasses/ProductionManager/SoundManager.h"
#include "layouts/minigame/minigame.h"

namespace {

using Result = layout::minigame::MinigameResultUi;
using Training = MiniGameInfo::TrainingResultType;

/// The views of a training's end, from the bottom up.
enum View { kVerdictView = 105, kBonusView = 110, kBoardView = 115 };

// Gives the last training in the store, or an empty model while there is none, so that callers can
// read it without a null test.
const MiniGameTrainingPlayModel& outcome() {
    static const RefPtr<MiniGameTrainingPlayModel> none = engine::make<MiniGameTrainingPlayModel>();
    const MiniGameTrainingPlayModel* last =
        ModelManager::getInstance()->getMiniGameModelManager()->getMiniGameTrainingPlayModel();
    return last ? *last : *none;
}

}  // namespace

void LayerMiniGameTop::drawUIEffect() {
    isTouchReady_ = true;
    hideGlobalNavigation(false);
    // Chosen once for a training and kept in the member, because the challenge's board uses it
    // too. lrand48 gives no negative number, so the remainder is a valid index.
    resultCharacterId_ = MiniGameViews::kResultCharacters[lrand48() % std::size(MiniGameViews::kResultCharacters)];
    // Whatever is not Good is drawn as Excellent, so an unexpected value is logged and still gets
    // a verdict.
    const bool isExcellent = outcome().getTrainingResult() != Training::Good;
    if (outcome().getTrainingResult() != Training::Good && outcome().getTrainingResult() != Training::Excellent)
        LOG("invalid TrainingResultType.");

    engine::Layer* production = MiniGameViews::newView();
    showView(production, kVerdictView);
    // The second callback holds the layer as a bare pointer, so it relies on the layer still being
    // the current view when it runs.
    MiniGameViews::trainingVerdict(
        production, getLayerSize(), resultCharacterId_, isExcellent, [this] { didTapButton(); },
        [this, production] { showTapButton(production); });
}

void LayerMiniGameTop::showTapButton(Node* layer) {
    MiniGameViews::addTapButton(layer, getLayerSize(), [this] { didTapButton(); });
}

void LayerMiniGameTop::didTapButton() {
    if (!isTouchReady_) return;
    isTouchReady_ = false;
    SoundManager::getInstance()->playEffect(sound::kOk);
    if (phase_ == Phase::Production) {
        // The bonus is tested before the challenge, and its own tap leads straight to the board.
        // An outcome with both flags therefore shows verdict, bonus and board, while one with just
        // the challenge flag goes on to the offer.
        if (outcome().getIsExcellentBonus()) {
            // Set before the view is drawn, since the same handler takes the bonus's tap and tells
            // the two apart by the phase.
            phase_ = Phase::ExcellentBonus;
            return drawUIExcellentBonus();
        }
        if (outcome().getIsChallenge()) {
            phase_ = Phase::ChallengeEffect;
            return showSSEQueenChallenge();
        }
        phase_ = Phase::Result;
        return drawUIResult();
    }
    if (phase_ == Phase::ExcellentBonus) {
        phase_ = Phase::Result;
        drawUIResult();
    }
}

void LayerMiniGameTop::drawUIExcellentBonus() {
    isTouchReady_ = true;
    hideGlobalNavigation(false);
    engine::Layer* production = MiniGameViews::newView();
    showView(production, kBonusView);
    // Reuses the verdict's tap handler and tap button. With the phase now ExcellentBonus, the next
    // tap ends at the result board.
    MiniGameViews::excellentBonus(
        production, getLayerSize(), [this] { didTapButton(); }, [this, production] { showTapButton(production); });
}

void LayerMiniGameTop::drawUIResult() {
    isTouchReady_ = true;
    showGlobalNavigation(false);
    Node* board = MiniGameViews::trainingBoard(getContentRect().midY(), outcome());
    showView(board, kBoardView);
    if (!board) return;
    onTap(board, Result::kTrainAgain, [this] { didTapBtnTrainingAgain(); });
    // Comes once the board is in place, and is left out when the board could not be made.
    NewcomerAchievePopup::showAchieved();
}
