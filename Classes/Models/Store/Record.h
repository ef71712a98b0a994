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

/// One record for each map in `entries`; anything else there is passed over.
template <class T>
RefList<T> recordsFrom(const VariantList& entries) {
    RefList<T> records;
    for (const Variant& entry : entries) {
        if (entry.isMap()) records.emplace_back(recordFrom<T>(entry.asMap()));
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

/// The elements as integers, or with a `key`, that member of each.
std::vector<int> intsFrom(const VariantList& list, std::string_view key = {});

/// "folder/file" for the file that `entry` names under `key`; empty when it names none.
std::string pathFrom(const VariantMap& entry, std::string_view key, const std::string& folder);
