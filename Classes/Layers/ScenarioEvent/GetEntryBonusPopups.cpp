/*
 * Runs a chain of popups, one for each gift of the entry present model. showPopup starts at the
 * first id, and showNextPopup opens the next popup that can be shown and returns. The OK button
 * hides the popup, and its removal calls popupRemoved, which moves the chain on. When the ids run
 * out, the delegate is told.
 */
#include "Layers/ScenarioEvent/GetEntryBonusPopups.h"

#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Popup.h"
#include "BaseClasses/Tags.h"
#include "Models/ModelManager.h"
#include "Models/Present/PresentModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventEntryPresentModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventModelManager.h"
#include "layouts/event/event.h"

namespace {
using Layout = layout::scenario_event::EntryBonus;
constexpr float kIconHeight = 197;
}  // namespace

GetEntryBonusPopups::~GetEntryBonusPopups() = default;

bool GetEntryBonusPopups::init() {
    setEntryPresentModel(ScenarioEventModelManager::getInstance()
                             ->getScenarioEventEntryPresentModelManager()
                             ->getScenarioEventEntryPresentModel());
    return true;
}

std::string GetEntryBonusPopups::giftText(bool isFirstDay, const std::string& name) {
    return std::string(isFirstDay ? "初日エントリー特典\n" : "エントリー特典\n") + name + "\nを獲得しました!";
}

// Counting from zero again lets the same chain be shown more than once.
void GetEntryBonusPopups::showPopup() {
    shownCount_ = 0;
    showNextPopup();
}

void GetEntryBonusPopups::showNextPopup() {
    const std::vector<int>& ids = entryPresentModel_->getPresentIDs();
    // A gift that the master does not know has nothing to show, and is passed over.
    while (shownCount_ < std::ssize(ids)) {
        // The count moves on before the popup is tried, so a gift that fails is not tried again.
        // With ids 5 and 9, where 5 is unknown, the loop opens 9 and leaves the count at 2.
        if (showGetEntryBonusPopup(ids[shownCount_++])) return;
    }
    // An empty list of ids also ends here, so the delegate hears of the end even when no popup was
    // shown.
    finish();
}

void GetEntryBonusPopups::finish() {
    // The delegate may let go of this chain.
    const RefPtr<GetEntryBonusPopups> keep = this;
    if (delegate_) delegate_->GetEntryBonusPopupsDidFinishShowAllPopups();
}

bool GetEntryBonusPopups::showGetEntryBonusPopup(int presentId) {
    const PresentModel* present = ModelManager::getInstance()->getPresentModelManager()->getPresentById(presentId);
    BaseItemModel* item = present ? present->getItem() : nullptr;
    if (!item) return false;
    const bool isFirstDay = entryPresentModel_->getFirstEntryFlg();
    Popup* popup = Popup::open<Layout>(titleOf(isFirstDay), {giftText(isFirstDay, item->getName())});
    if (!popup) return false;
    setPopup(popup);
    popup->setDelegate(this);
    popup->hideCloseButton();
    if (engine::Node* holder = findByTag(popup, Layout::kIcon); holder) {
        if (engine::Node* icon = item->getThumbnailImage(); icon && icon->getContentSize().height > 0) {
            // Thumbnails of different sizes come out equally high: one 394 high is scaled by 0.5.
            // The height check above keeps this from dividing by zero.
            icon->setScale(kIconHeight / icon->getContentSize().height);
            place(holder, icon, holder->getContentSize().center());
        }
    }
    onTap(popup, Layout::kOk, [this] { onPushOkButton(); });
    return true;
}

// This only starts the hiding; the next gift waits for popupRemoved, so two popups of the chain do
// not overlap.
void GetEntryBonusPopups::onPushOkButton() {
    if (popup_) popup_->hide();
}

void GetEntryBonusPopups::popupRemoved(Popup*) {
    // The old popup is let go before the next is opened, because showNextPopup stores the new one
    // in the same field and clearing it afterwards would lose it.
    setPopup(nullptr);
    showNextPopup();
}
