/*
 * Plays the first clear effect, then opens a popup about the unlocked stories, in which a locked
 * and an open key take turns. The popup's OK button sends the completion, and the answer closes
 * the popup and moves the story on.
 */
#include "Layers/Gates/LayerFirstClear.h"

#include "BaseClasses/Popup.h"
#include "BaseClasses/Tags.h"
#include "Layers/Shared/Partner.h"
#include "engine/actions/Actions.h"
#include "layouts/gates/gates.h"

namespace {
using Layout = layout::gates::FirstClear;
// Time between two swaps of the keys.
constexpr float kKeySeconds = 1;
}  // namespace

bool LayerFirstClear::initWithArguments(VariantMap arguments, Navigator* scene) {
    return initPerformance(std::move(arguments), scene, Effect::FirstClear,
                           [this] { isCompleted_ ? continueStory() : okBtnCallBack(); });
}

void LayerFirstClear::okBtnCallBack() {
    popup_ = Popup::open<Layout>("初クリア特典解放", {getPartnerName()});
    popup_->hideCloseButton();
    // Matches isKeyOpen_, which starts as true: the open key shows first, the locked one after a
    // second, the open one again after two.
    setShown(popup_, Layout::kLockedKey, false);
    onTap(popup_, Layout::kOk,
          engine::guarded(this, [this] { send(makeCompletion(), {.done = [this] { missionCompletedOnRequest(); }}); }));
    namespace act = engine::act;
    const auto swapKeys = engine::guarded(this, [this] { runPopupAnimation(); });
    popup_->getContentLayer()->runAction(
        act::repeatForever(act::sequence({act::delay(kKeySeconds), act::call(swapKeys)})));
}

void LayerFirstClear::runPopupAnimation() {
    isKeyOpen_ = !isKeyOpen_;
    setShown(popup_, Layout::kLockedKey, !isKeyOpen_);
    setShown(popup_, Layout::kOpenKey, isKeyOpen_);
}

void LayerFirstClear::missionCompletedOnRequest() {
    // From here on the performance's callback continues the story instead of opening the popup and
    // sending the completion again.
    isCompleted_ = true;
    if (popup_) {
        // The key swap repeats forever, so it is stopped before the popup hides.
        popup_->getContentLayer()->stopAllActions();
        popup_->hide();
    }
    continueStory();
}
