/*
 * Leads the player into an event through a chain of requests, each step started by the done
 * callback of the one before. The chain begins when the incoming transition ends. If a flash is
 * due, it is marked as read and its story loaded; otherwise the status is fetched and nextScreen
 * picks a screen from it. The loading overlay raised at init covers the waiting, so the status and
 * home batches ask for none of their own.
 */
#include "Layers/ScenarioEvent/LayerScenarioEvent.h"

#include "Layers/StoryFlow/StoryController.h"
#include "Models/EntryFlash/EntryFlashModelManager.h"
#include "Models/EntryFlash/EntryFlashRequests.h"
#include "Models/Message/MessageRequests.h"
#include "Models/ScenarioEvent/ScenarioEventRequests.h"
#include "Models/ScenarioEvent/User/ScenarioEventUserModel.h"
#include "Models/User/ServerTime.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/Request.h"

namespace {

using FlashType = EntryFlashModelManager::EntryFlashType;

/// The router never lets the player past without the answers, so its dialogs only retry.
const BatchOptions kRetryOnly{.dialog = ErrorDialog::RetryOnly, .overlay = false};

}  // namespace

bool LayerScenarioEvent::initWithArguments(VariantMap arguments, Navigator* scene) {
    if (!BaseLayerScenarioEvent::initWithArguments(std::move(arguments), scene)) return false;
    setCommonLayerConfig(kCommonFrame);
    // Raised before the transition ends and the first request goes out. It is taken down in
    // didSetReadEntryFlash or in openAsRoot, whichever the chain reaches first.
    showLoadingLayer(false, LoadingType::Normal);
    return true;
}

void LayerScenarioEvent::didFinishTransitionLayerAnimation(bool incoming) {
    if (!incoming) return;
    // Exactly one of the two chains starts here. When playEntryFlash returns true its request is
    // already under way, and its callback decides how to go on.
    if (!playEntryFlash()) getScenarioEventUserStatus();
}

bool LayerScenarioEvent::playEntryFlash() {
    auto* flashes = EntryFlashModelManager::getInstance();
    EntryFlashModel* flash = flashes->getEntryFlash(FlashType::ScenarioEvent);
    // The flash must name this very event as its location and be within its own period; otherwise
    // the router goes straight to the status.
    if (!flash || flash->getLocation() != scenarioEventID || !isAvailableNow(flash->getStart(), flash->getEnd())) {
        return false;
    }
    // Must come before the request: didSetReadEntryFlash takes the flash back from the manager,
    // not from a capture.
    flashes->setReadEntryFlash(flash);
    // A failure would otherwise leave the player under the overlay for good: the dialog retries, as the others do.
    send(requests::readEntryFlash(*flash),
         {.done = [this] { didSetReadEntryFlash(); }, .dialog = ErrorDialog::RetryOnly});
    return true;
}

void LayerScenarioEvent::didSetReadEntryFlash() {
    const EntryFlashModel* read = EntryFlashModelManager::getInstance()->getReadEntryFlash();
    hideLoadingLayer(false, LoadingType::Normal);
    if (!read) return getScenarioEventUserStatus();
    StoryController::getInstance()->loadStory(StoryType::Other, read->getChapterId(), read->getTicketId(), true,
                                              read->getAction(), false);
}

VariantList LayerScenarioEvent::eachWithEvent(std::initializer_list<const char*> actions) const {
    VariantList batch;
    requests::appendInEvent(batch, actions, scenarioEventID);
    return batch;
}

void LayerScenarioEvent::getScenarioEventUserStatus() {
    // A copy, so that the callback is set for this call alone and the shared constant stays as it
    // is.
    BatchOptions options = kRetryOnly;
    options.done = [this] { didGetScenarioEventUserStatus(); };
    send(eachWithEvent({action::kEventTop, action::kEventSelectableChara, action::kEventStatus}), std::move(options));
}

// The entry flag is tested first, so a player who has not entered goes to the entry screen
// whatever the user status says. After that, every status but NoPartner leads to the home.
LayerType LayerScenarioEvent::nextScreen(const ScenarioEventUserModel& status) {
    if (!status.getIsEntryFlg()) return LayerType::ScenarioEventEntry;
    if (status.getUserStatus() == ScenarioEventUserModel::ScenarioEventUserStatus::NoPartner) {
        return LayerType::ScenarioEventEntryCharacterSelect;
    }
    return LayerType::ScenarioEventMyPage;
}

void LayerScenarioEvent::didGetScenarioEventUserStatus() {
    const LayerType next = nextScreen(*eventUserModel);
    // Only the home needs more data; the other two screens open at once on what the first batch
    // brought.
    if (next == LayerType::ScenarioEventMyPage) return getScenarioEventData();
    openAsRoot(next);
}

void LayerScenarioEvent::getScenarioEventData() {
    // Everything the home needs goes out in one batch, so there is a single point at which it can
    // open.
    VariantList batch =
        eachWithEvent({action::kEventMypage, action::kEventStoryStatus, action::kEventMatchItem,
                       action::kEventSpecialItem, action::kEventGetHistory, action::kEventFriendlist,
                       action::kEventFriendapprovallist, action::kEventEpilog, action::kEventNextticket});
    // Added apart from the list above because it carries a parameter besides the event. The sale
    // list after it is not tied to an event at all.
    batch.push_back(requests::inEvent(action::kEventMessageme, scenarioEventID,
                                      {{requests::kMessageKey, static_cast<int>(MessageList::ExceptMine)}}));
    batch.push_back(Request::getRequestParam(action::kCombinedsaleList));
    BatchOptions options = kRetryOnly;
    options.done = [this] { didGetScenarioEventData(); };
    send(std::move(batch), std::move(options));
}

void LayerScenarioEvent::didGetScenarioEventData() {
    openAsRoot(LayerType::ScenarioEventMyPage);
}

void LayerScenarioEvent::openAsRoot(LayerType screen) {
    // Done first, while the layer that raised the overlay is still in place.
    hideLoadingLayer(false, LoadingType::Normal);
    replaceLayerAsRootLayer(screen, eventArguments(), true, TransitionAnimationType::FadeOut);
}
