#pragma once

// What every record is made of.

#include "UtilClasses/Prelude.h"

/// Declares a field with its public getter and setter: `PROPERTY(int, Gold, -1)` gives `getGold` and `setGold`.
/// Without an initial value the field is zero or empty.
#define PROPERTY(Type, Stem, ...)        \
private:                                 \
    Type the##Stem##_{__VA_ARGS__};      \
                                         \
public:                                  \
    Type get##Stem() const {             \
        return the##Stem##_;             \
    }                                    \
    void set##Stem(Type value) {         \
        the##Stem##_ = std::move(value); \
    }                                    \
    static_assert(true)

/// The same for another object, which the record keeps alive.
#define REF_PROPERTY(Type, Stem)  \
private:                          \
    RefPtr<Type> the##Stem##_;    \
                                  \
public:                           \
    Type* get##Stem() const {     \
        return the##Stem##_;      \
    }                             \
    void set##Stem(Type* value) { \
        the##Stem##_ = value;     \
    }                             \
    static_assert(true)

/// A list that keeps its records alive.
template <class T>
using RefList = std::vector<RefPtr<T>>;

/// A new record, filled by its `setDataFromMap`.
template <class T>
T* recordFrom(const VariantMap& entry) {
    T* record = engine::make<T>();
    record->setDataFromMap(entry);
    return record;
}

/// The same for a record that needs to know its owner, such as the folder of its pictures.
template <class T, class Owner>
T* recordFrom(const Owner& owner, const VariantMap& entry) {
    T* record = engine::make<T>();
    record->setDataFromMap(owner, entry);
    return record;
}

/// One record for each map in `entries`; anything else there is passed over.
template <class T, class... Owner>
RefList<T> recordsFrom(const VariantList& entries, const Owner&... owner) {
    RefList<T> records;
    for (const Variant& entry : entries) {
        if (entry.isMap()) records.emplace_back(recordFrom<T>(owner..., entry.asMap()));
    }
    return records;
}

template <class T, class Test>
RefList<T> recordsWhere(const RefList<T>& records, Test test) {
    RefList<T> kept;
    for (T* record : records) {
        if (test(record)) kept.emplace_back(record);
    }
    return kept;
}

/// The first record whose `getter` gives `value`, or null.
template <class T, class Getter, class Value>
T* findRecord(const RefList<T>& records, Getter getter, const Value& value) {
    for (T* record : records) {
        if ((record->*getter)() == value) return record;
    }
    return nullptr;
}

/// The record that a map holds under `key`, or null.
template <class Map>
auto* recordAt(const Map& records, const typename Map::key_type& key) {
    const auto found = records.find(key);
    return found == records.end() ? nullptr : found->second.get();
}

/// The records of `ids` in that order, less those that the map lacks.
template <class Map>
auto recordsAt(const Map& records, const std::vector<int>& ids) {
    std::vector<typename Map::mapped_type> found;
    for (const int id : ids) {
        if (auto* record = recordAt(records, id)) found.emplace_back(record);
    }
    return found;
}

/// The elements as texts, or with a `key`, that member of each.
std::vector<std::string> stringsFrom(const VariantList& list, std::string_view key = {});

/// Empty unless the value is text: the masters write a number where they mean "none".
std::string textFrom(const VariantMap& entry, std::string_view key);

/// The elements as integers, or with a `key`, that member of each.
std::vector<int> intsFrom(const VariantList& list, std::string_view key = {});

/// "folder/file" for the file that `entry` names under `key`; empty when it names none.
std::string pathFrom(const VariantMap& entry, std::string_view key, const std::string& folder);
