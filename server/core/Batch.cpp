#include "server/core/Batch.h"

namespace server {

Batch::Batch(AccountStore& store, const SectionTable& sections, Account caller, std::seed_seq& seed)
    : store_(store), sections_(sections), random_(seed) {
    caller_ = &hold(std::move(caller));
}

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

std::vector<int> Batch::ranked(const std::string& kind, int count) {
    saveIndexed();
    return store_.ranked(kind, count);
}

int Batch::countAbove(const std::string& kind, int score) {
    saveIndexed();
    return store_.countAbove(kind, score);
}

std::map<int, Json> Batch::cards(const std::vector<int>& ids) {
    saveIndexed();
    return store_.cards(ids);
}

void Batch::saveIndexed() {
    for (auto& [id, account] : accounts_) store_.saveIndexed(account);
}

void Batch::save() {
    for (auto& [id, account] : accounts_) store_.save(account);
}

}  // namespace server
