/*
 * Keeps two item panels, recommended and special, and swaps them with a card flip. Both are
 * created up front; one lies in the middle while the other waits hidden at a parking spot. A
 * change request starts the flip and locks out further requests until its last callback has parked
 * the old panel.
 */
#include "Layers/ScenarioEvent/Home/ScenarioEventItemInformation.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/Placement.h"
#include "engine/actions/Actions.h"
#include "layouts/event/places.h"

namespace {

using Panel = LayerScenarioEventItemInformation;
using Places = layout::event::OfferPlaces;

/// Where the panel that is not on show waits.
Vec2 parked() {
    return spotRect(Places::kPath, Places::kParked, {}).origin;
}
// Each panel turns for this long, one after the other, so a complete flip takes 0.4 seconds.
constexpr float kHalfTurnSeconds = 0.2f;

}  // namespace

bool ScenarioEventItemInformation::initWithScenarioEventID(int eventId, Navigator* scene) {
    if (!Layer::init()) return false;
    setContentSize(Panel::kSize);
    recommend_ =
        Panel::createWithScenarioEventID(eventId, Panel::HostType::MyPage, ItemInformationType::Recommend, this, scene);
    special_ =
        Panel::createWithScenarioEventID(eventId, Panel::HostType::MyPage, ItemInformationType::Special, this, scene);
    // Both panels must exist, since the methods below use them without checking.
    if (!recommend_ || !special_) return false;
    place(this, recommend_.get(), getContentSize().center());
    place(this, special_.get(), parked());
    special_->setVisible(false);
    return true;
}

void ScenarioEventItemInformation::changeInformation(ItemInformationType type) {
    // A request made during a flip is dropped, not queued; the caller has to ask again later.
    if (type == current_ || animating_) return;
    animating_ = true;
    // With two panels the one to turn away follows from the target: asking for Special flips from
    // recommend_ to special_, and anything else goes the opposite way.
    const bool toSpecial = type == ItemInformationType::Special;
    changeInformationWithFlipAnimation(toSpecial ? recommend_.get() : special_.get(),
                                       toSpecial ? special_.get() : recommend_.get());
    // Set as soon as the flip starts, so it already names the incoming panel while the old one is
    // still turning.
    current_ = type;
}

void ScenarioEventItemInformation::changeInformationWithFlipAnimation(Panel* from, Panel* to) {
    namespace act = engine::act;
    // The incoming panel is still hidden here, so it can move to the middle unseen.
    to->setPosition(getContentSize().center());
    const WeakPtr<ScenarioEventItemInformation> self = this;
    // The panels are held strongly so they outlast the pending callbacks, while this layer is held
    // weakly and ends the flip if it is gone.
    const RefPtr<Panel> hidden = from, shown = to;
    // The old panel turns from 0 to 90 degrees, edge-on, and is hidden there. The new one appears
    // edge-on at 270 and turns 90 further to 360, facing the player, so the swap itself isn't
    // seen.
    from->runAction(
        act::sequence({act::orbit(kHalfTurnSeconds, 0, 90), act::hide(), act::call([self, hidden, shown] {
                           if (!self) return;
                           shown->runAction(act::sequence(
                               {act::show(), act::orbit(kHalfTurnSeconds, 270, 90), act::call([self, hidden] {
                                    if (!self) return;
                                    hidden->setPosition(parked());
                                    self->animating_ = false;
                                })}));
                       })}));
}

void ScenarioEventItemInformation::showPurchaseCombinedSaleItemPopupByCombinedSaleSetID(int setId) {
    // Goes through the recommended panel even while the special one is on show.
    recommend_->showPurchaseCombinedSaleItemPopupByCombinedSaleSetID(setId);
}
