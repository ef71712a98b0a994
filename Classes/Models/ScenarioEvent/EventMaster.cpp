/*
 * Finds entries in event masters by id and numbers the story steps.
 */
#include "Models/ScenarioEvent/EventMaster.h"

#include "UtilClasses/JsonUtils.h"

VariantMap entryWithId(const VariantList& entries, std::string_view idKey, int id) {
    for (const Variant& entry : entries) {
        // Elements that are not maps are skipped. The entry is returned by value, so it outlives
        // the list.
        if (entry.isMap() && getInt(entry.asMap(), idKey) == id) return entry.asMap();
    }
    return {};
}

VariantList eventEntries(const std::string& path) {
    return getList(JsonUtils::getMapFromFilePath(path), "event_list");
}

VariantMap eventEntry(const std::string& path, int eventId) {
    return entryWithId(eventEntries(path), "event_id", eventId);
}

int eventStoryStep(std::string_view name) {
    constexpr std::string_view kSteps[] = {"1", "2", "3", "a", "b"};
    const auto found = std::ranges::find(kSteps, name);
    // "a" is at index 3, which gives step 4.
    return found == std::end(kSteps) ? 1 : static_cast<int>(found - kSteps) + 1;
}
