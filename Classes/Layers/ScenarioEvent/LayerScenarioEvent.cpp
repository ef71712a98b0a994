#include "Layers/ScenarioEvent/LayerScenarioEvent.h"

#include "Layers/StoryFlow/StoryController.h"
#include "Models/EntryFlash/EntryFlashModelManager.h"
#include "Models/ScenarioEvent/User/ScenarioEventUserModel.h"
#include "Models/User/ServerTime.h"
#include "UtilClasses/Network/Request.h"

namespace {

using FlashType = EntryFlashModelManager::EntryFlashType;

/// The router never lets the player past without the answers, so its dialogs only retry.
const BatchOptions kRetryOnly{.dialog = ErrorDialog::RetryOnly, .overlay = false};

}  // namespace

bool LayerScenarioEvent::initWithArguments(VariantMap arguments, SceneMain* scene) {
    if (!BaseLayerScenarioEvent::initWithArguments(std::move(arguments), scene)) return false;
    setCommonLayerConfig(CommonLayerConfigType::NavigationOnly);
    showLoadingLayer(false, LoadingType::Normal);
    return true;
}

void LayerScenarioEvent::didFinishTransitionLayerAnimation(bool incoming) {
    if (!incoming) return;
    if (!playEntryFlash()) getScenarioEventUserStatus();
}

bool LayerScenarioEvent::playEntryFlash() {
    auto* flashes = EntryFlashModelManager::getInstance();
    EntryFlashModel* flash = flashes->getEntryFlash(FlashType::ScenarioEvent);
    if (!flash || flash->getLocation() != scenarioEventID || !isAvailableNow(flash->getStart(), flash->getEnd())) {
        return false;
    }
    flashes->setReadEntryFlash(flash);
    // A failure would otherwise leave the player under the overlay for good: the dialog retries, as the others do.
    send({Request::getRequestParam("setReadEntryFlash", {{"entry_flash_id", flash->getEntryFlashId()}}),
          Request::getRequestParam("getEntryFlash")},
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
    for (const char* action : actions) {
        batch.push_back(Request::getRequestParam(action, {{"event_mst_id", scenarioEventID}}));
    }
    return batch;
}

void LayerScenarioEvent::getScenarioEventUserStatus() {
    BatchOptions options = kRetryOnly;
    options.done = [this] { didGetScenarioEventUserStatus(); };
    send(eachWithEvent({"eventTop", "eventSelectableChara", "eventStatus"}), std::move(options));
}

LayerType LayerScenarioEvent::nextScreen(const ScenarioEventUserModel& status) {
    if (!status.getIsEntryFlg()) return LayerType::ScenarioEventEntry;
    if (status.getUserStatus() == ScenarioEventUserModel::ScenarioEventUserStatus::NoPartner) {
        return LayerType::ScenarioEventEntryCharacterSelect;
    }
    return LayerType::ScenarioEventMyPage;
}

void LayerScenarioEvent::didGetScenarioEventUserStatus() {
    const LayerType next = nextScreen(*eventUserModel);
    if (next == LayerType::ScenarioEventMyPage) return getScenarioEventData();
    openAsRoot(next);
}

void LayerScenarioEvent::getScenarioEventData() {
    VariantList batch =
        eachWithEvent({"eventMypage", "eventStoryStatus", "eventMatchItem", "eventSpecialItem", "eventGetHistory",
                       "eventFriendlist", "eventFriendapprovallist", "eventEpilog", "eventNextticket"});
    batch.push_back(
        Request::getRequestParam("eventMessageme", {{"event_mst_id", scenarioEventID}, {"message_key", 0}}));
    batch.push_back(Request::getRequestParam("combinedsaleList"));
    BatchOptions options = kRetryOnly;
    options.done = [this] { didGetScenarioEventData(); };
    send(std::move(batch), std::move(options));
}

void LayerScenarioEvent::didGetScenarioEventData() {
    openAsRoot(LayerType::ScenarioEventMyPage);
}

void LayerScenarioEvent::openAsRoot(LayerType screen) {
    hideLoadingLayer(false, LoadingType::Normal);
    replaceLayerAsRootLayer(screen, eventArguments(), true, TransitionAnimationType::FadeOut);
}
