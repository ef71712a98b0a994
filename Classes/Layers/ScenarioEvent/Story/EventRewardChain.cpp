/*
 * Walks two nested queues, the special items and the presents of the current one, and halts
 * whenever a popup opens. The tap on OK removes the shown present and re-enters popupsContol,
 * which skips what cannot be shown, refills the presents from the next special item, and runs the
 * end callback when both queues are empty.
 */
#include "Layers/ScenarioEvent/Story/EventRewardChain.h"

#include <algorithm>

#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Popup.h"
#include "BaseClasses/Tags.h"
#include "Models/ScenarioEvent/ScenarioEventBonusModelManager.h"
#include "layouts/event/story.h"

namespace {
using Layout = layout::scenario_event::story::Reward;
}  // namespace

bool EventRewardChain::init(int eventId, RefList<EventStoryEndSpecialItem> specialItems, std::function<void()> end) {
    eventId_ = eventId;
    specialItems_ = std::move(specialItems);
    end_ = std::move(end);
    return true;
}

void EventRewardChain::popupsContol() {
    // The end callback may make the owner drop its reference, so this one keeps the chain alive
    // until the method returns.
    const RefPtr<EventRewardChain> keep = this;
    for (;;) {
        if (!presents_.empty()) {
            // A present on show stays in the queue until its OK is tapped; one that cannot be
            // shown is dropped at once.
            if (showPopups(presents_.front())) return;
            presents_.erase(presents_.begin());
            continue;
        }
        // A special item whose presents are all shown, or that has none the masters know, gives way to the next.
        if (current_) {
            std::erase_if(specialItems_, [this](const auto& each) { return each.get() == current_.get(); });
            current_ = nullptr;
        }
        if (specialItems_.empty()) break;
        current_ = specialItems_.front();
        presents_ = current_->getPresentModelList();
    }
    // Set before the callback runs, so that code called from it already sees the chain as ended.
    hasEnded_ = true;
    if (end_) end_();
}

bool EventRewardChain::showPopups(PresentModel* present) {
    BaseItemModel* item = present->getItem();
    if (!item) return false;
    const ScenarioEventBonusModel* bonus =
        ScenarioEventBonusModelManager::getScenarioEventBonusModelByBonusID(eventId_, current_->getSpecialItemID());
    Popup* popup = Popup::open<Layout>(titleOf(bonus->getName()), {bonus->getName(), item->getName()});
    if (!popup) return false;
    popup->hideCloseButton();
    if (auto* holder = findByTag<engine::Node>(popup, Layout::kIcon); holder) {
        if (engine::Node* icon = item->getThumbnailImage()) place(holder, icon, holder->getContentSize().center());
    }
    // The present is held strongly so that its address stays valid for the lookup in didTapOk, the
    // popup weakly so that its own button does not keep it alive.
    const RefPtr<PresentModel> shown = present;
    const WeakPtr<Popup> open = popup;
    onTap(popup, Layout::kOk, engine::guarded(this, [this, shown, open] { didTapOk(shown, open.get()); }));
    return true;
}

void EventRewardChain::didTapOk(PresentModel* present, Popup* popup) {
    const auto found = std::ranges::find_if(presents_, [present](const auto& each) { return each.get() == present; });
    if (found != presents_.end()) presents_.erase(found);
    // The next one opens while this one closes.
    popupsContol();
    if (popup) popup->hide();
}
