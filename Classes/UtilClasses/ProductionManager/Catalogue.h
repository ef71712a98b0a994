#pragma once

#include <map>

#include "UtilClasses/JsonUtils.h"
#include "UtilClasses/Print.h"

/// The entries of a sound, effect or particle catalogue, by id.
template <class Entry>
using Catalogue = std::map<int, RefPtr<Entry>>;

/// Adds every row of the file; a later row replaces an earlier one with the same id.
template <class Entry>
void loadCatalogue(Catalogue<Entry>& catalogue, const std::string& path, int (Entry::*getId)() const) {
    for (const Variant& row : JsonUtils::getVectorFromFilePath(path)) {
        Entry* entry = Entry::create();
        entry->setDataFromMap(row.asMap());
        catalogue[(entry->*getId)()] = entry;
    }
}

/// Null, with a logged error, when the id is unknown or names no file.
template <class Entry>
const Entry* findEffectInfo(const Catalogue<Entry>& catalogue, int id) {
    const auto found = catalogue.find(id);
    if (found != catalogue.end() && !found->second->getFileName().empty()) return found->second;
    Print::error("エフェクトが正しく取得できませんでした: %d", id);
    return nullptr;
}
