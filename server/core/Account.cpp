/*
 * Keeps one player's document in memory, split into section slots and lists of rows. A slot is
 * filled from the store when its name is first asked for, and holds either raw JSON or a typed
 * struct. Whatever was read is remembered as text, so changes are found by comparing that text
 * with the present value, and `saved` moves the remembered text forward once a write is done. The
 * whole-document methods first load every section, then put the lists in as fields of their
 * sections or take them out again.
 */
#include "server/core/Account.h"

#include <set>

namespace server {

// The slot is made even when the store has nothing under the name, so a second call does not query
// again and `read` can report the absence. Once the account is whole, a new name is known to be
// missing and the store is not asked.
Account::Slot& Account::load(const std::string& name) {
    const auto [found, isNew] = slots_.try_emplace(name);
    Slot& slot = found->second;
    if (isNew && !isWhole_ && source_) {
        slot.stored = source_->section(id_, name);
        if (slot.stored) slot.raw = Json::parse(*slot.stored);
    }
    return slot;
}

void Account::loadAll() {
    if (isWhole_) return;
    if (source_) {
        for (auto& [name, text] : source_->sections(id_)) {
            const auto [found, isNew] = slots_.try_emplace(name);
            // A section read earlier may have been changed since, so its slot wins over the stored
            // text.
            if (!isNew) continue;
            found->second.raw = Json::parse(text);
            found->second.stored = std::move(text);
        }
    }
    isWhole_ = true;
}

std::optional<Json> Account::valueOf(const Slot& slot) {
    if (slot.typed) return slot.typed->toJson();
    return slot.raw;
}

namespace {

/// The section and the field of the whole document that hold a list, by the list's name.
std::pair<std::string, std::string> placeOf(const std::string& list) {
    // "a.b" gives "a" and "b"; a name without a dot comes back whole in both halves.
    const auto dot = list.find('.');
    return {list.substr(0, dot), list.substr(dot + 1)};
}

}  // namespace

// Callers take the names from `listNames`, so a list not yet in `rows_` is in the table.
RowsBase& Account::listNamed(const std::string& name) {
    auto found = rows_.find(name);
    if (found == rows_.end()) found = rows_.emplace(name, lists_->at(name).make(source_, id_)).first;
    return *found->second;
}

void Account::keepSection(const std::string& section, const std::string& list) {
    Slot& slot = load(section);
    // A section that already has a value is left alone. Otherwise the new empty one differs from
    // the stored nothing, so `changes` reports it and it gets written.
    if (slot.typed || slot.raw) return;
    const bool isKnown = lists_ && lists_->contains(list);
    slot.raw = isKnown ? lists_->at(list).emptySection() : Json::object();
}

std::vector<std::string> Account::listNames() const {
    std::set<std::string> names;
    if (lists_) {
        for (const auto& [name, maker] : *lists_) names.insert(name);
    }
    for (const auto& [name, list] : rows_) names.insert(name);
    return {names.begin(), names.end()};
}

Json Account::toJson() {
    loadAll();
    Json document = Json::object();
    for (const auto& [name, slot] : slots_) {
        if (std::optional<Json> value = valueOf(slot)) document[name] = std::move(*value);
    }
    for (const std::string& name : listNames()) {
        Json entries = listNamed(name).toJson();
        const auto [section, field] = placeOf(name);
        // An empty list does not bring a section into being, but a section that exists shows its
        // empty lists.
        if (entries.empty() && !document.contains(section)) continue;
        document[section][field] = std::move(entries);
    }
    return document;
}

// Replaces all typed values, so references obtained from `get` before the call no longer hold.
void Account::merge(const Json& patch) {
    Json document = toJson();
    document.merge_patch(patch);
    for (const std::string& name : listNames()) {
        const auto [section, field] = placeOf(name);
        // A list that the patch removed is assigned as empty, which drops its rows.
        Json entries = Json::array();
        if (const auto found = document.find(section); found != document.end() && found->is_object()) {
            if (const auto list = found->find(field); list != found->end()) {
                entries = std::move(*list);
                // The list must leave the section here, or it would be written both as rows and
                // inside the section's text.
                found->erase(field);
            }
        }
        listNamed(name).assign(entries);
    }
    // The slots stay with their stored text, so a section that the patch removed has no value but
    // a known past, and `changes` reports it as gone.
    for (auto& [name, slot] : slots_) {
        slot.typed.reset();
        slot.raw.reset();
    }
    for (auto& [name, value] : document.items()) slots_[name].raw = value;
}

std::vector<Account::Change> Account::changes(const std::function<bool(const std::string& name)>& among) const {
    std::vector<Change> changes;
    for (const auto& [name, slot] : slots_) {
        if (among && !among(name)) continue;
        std::optional<Json> value = valueOf(slot);
        std::optional<std::string> text;
        if (value) text = value->dump();
        // The comparison is by text: a stored section whose spacing or key order differs from what
        // `dump` gives counts as changed. Nothing stored and no value are equal.
        if (text != slot.stored) changes.push_back({name, std::move(value), std::move(text)});
    }
    return changes;
}

std::vector<std::pair<std::string, std::optional<std::string>>> Account::read() const {
    std::vector<std::pair<std::string, std::optional<std::string>>> read;
    for (const auto& [name, slot] : slots_) read.emplace_back(name, slot.stored);
    return read;
}

void Account::saved(const std::vector<Change>& changes) {
    for (const Change& change : changes) slots_.at(change.name).stored = change.text;
}

std::vector<Account::ListChange> Account::rowChanges() const {
    std::vector<ListChange> changes;
    for (const auto& [name, list] : rows_) {
        // Unchanged lists are left out, because each list handed to the store gets a new version
        // there.
        if (std::vector<RowChange> rows = list->changes(); !rows.empty()) changes.push_back({name, std::move(rows)});
    }
    return changes;
}

void Account::saved(const std::vector<ListChange>& changes) {
    for (const ListChange& change : changes) rows_.at(change.name)->saved(change.rows);
}

std::vector<std::pair<std::string, int>> Account::listsRead() const {
    std::vector<std::pair<std::string, int>> read;
    for (const auto& [name, list] : rows_) {
        if (const std::optional<int> version = list->versionRead()) read.emplace_back(name, *version);
    }
    return read;
}

std::optional<std::size_t> Account::changedCount(const std::string& name) {
    const auto found = rows_.find(name);
    if (found == rows_.end() || found->second->changes().empty()) return std::nullopt;
    return found->second->size();
}

}  // namespace server
