#include "server/core/Batch.h"

namespace server {

Batch::Batch(AccountStore& store, const SectionTable& sections, Account caller, std::seed_seq& seed)
    : store_(store), sections_(sections), random_(seed) {
    caller_ = &hold(std::move(caller));
}

Account& Batch::hold(Account account) {
    const int id = account.id();
    std::string read = account.toJson().dump();
    Account& held = accounts_.insert_or_assign(id, Held{std::move(account), std::move(read)}).first->second.account;
    held.expectSections(sections_);
    return held;
}

Account* Batch::find(int id) {
    if (const auto held = accounts_.find(id); held != accounts_.end()) return &held->second.account;
    std::optional<Account> stored = store_.find(id);
    return stored ? &hold(std::move(*stored)) : nullptr;
}

Account* Batch::findByCode(const std::string& code) {
    for (auto& [id, held] : accounts_) {
        if (held.account.code() == code) return &held.account;
    }
    std::optional<Account> stored = store_.findByCode(code);
    return stored ? &hold(std::move(*stored)) : nullptr;
}

const std::vector<int>& Batch::seededIds() {
    if (!seededIds_) seededIds_ = store_.seededIds();
    return *seededIds_;
}

std::vector<Batch::Change> Batch::changes() const {
    std::vector<Change> changes;
    for (const auto& [id, held] : accounts_) {
        std::string state = held.account.toJson().dump();
        if (state != held.read) changes.push_back({id, std::move(state), &held.read});
    }
    return changes;
}

void Batch::save(AccountStore& store, const std::vector<Change>& changes) {
    for (const Change& change : changes) store.save(change.id, change.state);
}

bool Batch::isCurrent(AccountStore& store, const std::vector<Change>& changes) {
    return std::ranges::all_of(changes, [&](const Change& change) { return store.stateOf(change.id) == *change.read; });
}

}  // namespace server
