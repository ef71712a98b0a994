/*
 * Keeps two sets of lists: what the server says the player has seen, and what exists now. Four
 * actions fill them separately, and the unread count compares the two on each call.
 */
#include "Models/ScenarioEvent/ScenarioEventHistoryModelManager.h"

#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/AnswerKeys.h"

namespace {

std::vector<std::string> friendCodes(const VariantMap& data) {
    return stringsFrom(getList(data, out::kFriendList), out::kFriendSearchCode);
}

// Counts entries of the first list that the second lacks. With current a, b, c and seen b, x the
// result is 2: x is gone from the current list and takes nothing off.
template <class T>
int countUnseen(const std::vector<T>& current, const std::vector<T>& seen) {
    return static_cast<int>(
        std::ranges::count_if(current, [&](const T& entry) { return std::ranges::find(seen, entry) == seen.end(); }));
}

}  // namespace

ScenarioEventHistoryModelManager::ScenarioEventHistoryModelManager() {
    stores(action::kEventGetHistory, &ScenarioEventHistoryModelManager::saveEventGetHistory);
    // Each of these answers replaces only its own current list, so the others keep their last
    // contents.
    stores(action::kEventFriendlist, [this](const VariantMap& data) { current_.friends = friendCodes(data); });
    stores(action::kEventFriendapprovallist, [this](const VariantMap& data) { current_.requests = friendCodes(data); });
    stores(action::kEventMessageme, [this](const VariantMap& data) {
        current_.messages = intsFrom(getList(data, out::kMessageList), out::kMessageId);
    });
}

void ScenarioEventHistoryModelManager::save(const VariantMap& element) {
    if (getValue(element, "data").isMap()) AnswerStore::save(element);
}

int ScenarioEventHistoryModelManager::getNotReadFriendCount() const {
    return countUnseen(current_.friends, seen_.friends) + countUnseen(current_.requests, seen_.requests) +
           countUnseen(current_.messages, seen_.messages);
}

// Fills only the seen side. Until this answer arrives the seen lists are empty, and every current
// entry counts as unread.
void ScenarioEventHistoryModelManager::saveEventGetHistory(const VariantMap& data) {
    seen_.friends = stringsFrom(getList(data, out::kListFriendSearchCodes));
    seen_.requests = stringsFrom(getList(data, out::kApplyFriendSearchCodes));
    seen_.messages = intsFrom(getList(data, out::kFriendMessageIds));
}
