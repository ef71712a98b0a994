/*
 * Keeps the accounts that a batch reaches in a map by id, so that actions asking for the same
 * player share one object and see each other's changes. The ranking, card and mark queries start
 * from the store's answer and correct it with the accounts changed so far, as nothing is written
 * before a save. To write through another connection, `changes` and `marksRead` carry what was
 * changed and read, `isCurrent` compares the reads with that store, and the static `save` writes.
 */
#include "server/core/Batch.h"

#include <algorithm>
#include <utility>

namespace server {

Batch::Batch(AccountStore& store, const SectionTable& sections, Account caller, std::seed_seq& seed)
    : store_(store), sections_(sections), random_(seed) {
    caller_ = &hold(std::move(caller));
}

// A map's elements stay in place as others are added, so the pointers handed out, `caller_` among
// them, stay valid. Holding an id again would overwrite its unsaved changes, which is why both
// finds look among the held accounts first.
Account& Batch::hold(Account account) {
    const int id = account.id();
    Account& held = accounts_.insert_or_assign(id, std::move(account)).first->second;
    held.expectSections(sections_);
    return held;
}

Account* Batch::find(int id) {
    if (const auto held = accounts_.find(id); held != accounts_.end()) return &held->second;
    std::optional<Account> stored = store_.find(id);
    return stored ? &hold(std::move(*stored)) : nullptr;
}

Account* Batch::findByCode(const std::string& code) {
    for (auto& [id, account] : accounts_) {
        if (account.code() == code) return &account;
    }
    std::optional<Account> stored = store_.findByCode(code);
    return stored ? &hold(std::move(*stored)) : nullptr;
}

const std::vector<int>& Batch::seededIds() {
    if (!seededIds_) seededIds_ = store_.seededIds();
    return *seededIds_;
}

template <class Index>
std::vector<Account*> Batch::changedIn(const Index& index) {
    std::vector<Account*> changed;
    for (auto& [id, account] : accounts_) {
        if (!account.changes([&](const std::string& name) { return index.contains(name); }).empty())
            changed.push_back(&account);
    }
    return changed;
}

std::optional<int> Batch::scoreOf(Account& account, const std::string& wanted) {
    for (const auto& [name, scorer] : store_.indexes().scorers) {
        const std::optional<Json> value = account.value(name);
        if (!value) continue;
        for (const auto& [kind, score] : scorer(*value)) {
            if (kind == wanted && score > 0) return score;
        }
    }
    return std::nullopt;
}

// The store holds every account as the batch read it; those that the batch changed are laid over it.
std::vector<int> Batch::ranked(const std::string& kind, int count) {
    const std::vector<Account*> changed = changedIn(store_.indexes().scorers);
    // Up to one row for each changed account is dropped below, so as many more are read: for 3
    // players with 2 accounts changed, 5 rows still leave 3.
    std::vector<std::pair<int, int>> scores = store_.rankedScores(kind, count + static_cast<int>(changed.size()));
    for (Account* account : changed) {
        // The stored score goes even when no new one replaces it, so a player whose score fell to
        // 0 leaves the ranking.
        std::erase_if(scores, [&](const auto& entry) { return entry.first == account->id(); });
        if (const std::optional<int> score = scoreOf(*account, kind)) scores.emplace_back(account->id(), *score);
    }
    std::ranges::sort(scores, [](const auto& one, const auto& other) {
        return one.second != other.second ? one.second > other.second : one.first < other.first;
    });
    std::vector<int> ids;
    for (const auto& [id, score] : scores) {
        if (std::cmp_greater_equal(ids.size(), count)) break;
        ids.push_back(id);
    }
    return ids;
}

int Batch::countAbove(const std::string& kind, int score) {
    int count = store_.countAbove(kind, score);
    for (Account* account : changedIn(store_.indexes().scorers)) {
        // Takes the player out by her stored score and puts her back by her present one. Above
        // 100, a change from 120 to 90 lowers the count by one, 90 to 120 raises it by one, and
        // 120 to 130 cancels out.
        if (store_.score(kind, account->id()).value_or(0) > score) --count;
        if (scoreOf(*account, kind).value_or(0) > score) ++count;
    }
    return count;
}

std::map<int, Json> Batch::cards(const std::vector<int>& ids) {
    std::map<int, Json> cards = store_.cards(ids);
    for (Account* account : changedIn(store_.indexes().carders)) {
        const auto card = cards.find(account->id());
        if (card == cards.end()) continue;
        for (const auto& [name, carder] : store_.indexes().carders)
            card->second.update(carder(account->value(name).value_or(Json::object())));
    }
    // Lists have changes of their own, which `changedIn` does not look at, so the held accounts
    // are gone through again here. Without a changed count the store's fact stands.
    for (const auto& [list, fact] : store_.indexes().counters) {
        for (auto& [id, account] : accounts_) {
            const auto card = cards.find(id);
            if (card == cards.end()) continue;
            if (const std::optional<std::size_t> count = account.changedCount(list)) card->second[fact] = *count;
        }
    }
    return cards;
}

bool Batch::hasMark(int id, const std::string& mark) {
    const Markers& markers = store_.indexes().markers;
    const auto held = accounts_.find(id);
    if (held == accounts_.end() ||
        held->second.changes([&](const std::string& name) { return markers.contains(name); }).empty()) {
        const bool isThere = store_.hasMark(id, mark);
        // A mark that was absent is recorded too, since another batch may add it before this one
        // is saved.
        marksRead_.push_back({id, mark, isThere});
        return isThere;
    }
    return std::ranges::any_of(markers, [&](const auto& marker) {
        const std::optional<Json> value = held->second.value(marker.first);
        if (!value) return false;
        const std::vector<std::string> marks = marker.second(*value);
        return std::ranges::find(marks, mark) != marks.end();
    });
}

std::vector<Batch::Change> Batch::changes() const {
    std::vector<Change> changes;
    for (const auto& [id, account] : accounts_) {
        std::vector<Account::Change> sections = account.changes();
        std::vector<Account::ListChange> rows = account.rowChanges();
        if (!sections.empty() || !rows.empty())
            changes.push_back({id, std::move(sections), account.read(), std::move(rows), account.listsRead()});
    }
    return changes;
}

void Batch::save() {
    for (auto& [id, account] : accounts_) store_.save(account);
}

void Batch::save(AccountStore& store, const std::vector<Change>& changes) {
    for (const Change& change : changes) store.save(change.id, change.sections, change.rows);
}

// Must run before `save`, whose writes would themselves make the sections read differ. Sections
// are compared by their stored text, and one that was missing must still be missing; lists are
// compared by version alone, without reading their rows.
bool Batch::isCurrent(AccountStore& store, const std::vector<Change>& changes, const std::vector<MarkRead>& marks) {
    const bool areMarksCurrent = std::ranges::all_of(
        marks, [&](const MarkRead& read) { return store.hasMark(read.id, read.mark) == read.isThere; });
    return areMarksCurrent && std::ranges::all_of(changes, [&](const Change& change) {
               return std::ranges::all_of(
                          change.read,
                          [&](const auto& read) { return store.section(change.id, read.first) == read.second; }) &&
                      std::ranges::all_of(change.listsRead, [&](const auto& read) {
                          return store.listVersion(change.id, read.first) == read.second;
                      });
           });
}

}  // namespace server
