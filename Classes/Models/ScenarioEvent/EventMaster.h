#pragma once

// What the event masters share. Each is an object whose "event_list" has an entry for each event, and is read afresh at
// every lookup, so that a download takes effect at once.

#include "Models/Store/Record.h"

/// The first element of `entries` that has `id` under `idKey`; empty when there is none.
VariantMap entryWithId(const VariantList& entries, std::string_view idKey, int id);

VariantList eventEntries(const std::string& path);

/// The event's first entry in that master; empty when it has none.
VariantMap eventEntry(const std::string& path, int eventId);

/// A record for each element of a list in that entry.
template <class T>
RefList<T> eventRecords(const std::string& path, int eventId, std::string_view listKey) {
    return recordsFrom<T>(getList(eventEntry(path, eventId), listKey));
}

/// The record of an entry, or one with its initial values for an entry that was not found.
template <class T>
T* recordOrBlank(const VariantMap& entry) {
    return entry.empty() ? engine::make<T>() : recordFrom<T>(entry);
}

/// The record of the first element with `id` in a list of the event's entry, or a blank one.
template <class T>
T* eventRecord(const std::string& path, int eventId, std::string_view listKey, std::string_view idKey, int id) {
    return recordOrBlank<T>(entryWithId(getList(eventEntry(path, eventId), listKey), idKey, id));
}

/// The step of an event story, 1 to 5, that the texts "1", "2", "3", "a" and "b" name. Any other is the first.
int eventStoryStep(std::string_view name);
