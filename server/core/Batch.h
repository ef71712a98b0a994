#pragma once

#include <random>

#include "server/core/AccountStore.h"

namespace server {

/// What the actions of one batch share: the accounts that it reaches and its generator. The caller's account and every
/// other one that an action asks for are read once, inside the batch's transaction, and saved together at its end, so
/// a refused batch changes none of them.
class Batch {
public:
    /// `seed` comes from the request, so that the same body draws the same.
    Batch(AccountStore& store, const SectionTable& sections, Account caller, std::seed_seq& seed);

    Account& caller() { return *caller_; }
    /// Any player's account, read from the store the first time it is asked for; the caller's own for its id or code.
    /// Null when there is no such player.
    Account* find(int id);
    Account* findByCode(const std::string& code);
    const std::vector<int>& seededIds();
    std::mt19937& random() { return random_; }

    /// The store's lists of players (`AccountStore`). Those by score see what the batch has changed so far.
    std::vector<int> ranked(const std::string& kind, int count);
    int countAbove(const std::string& kind, int score);
    std::map<int, Json> cards(const std::vector<int>& ids);
    bool hasMark(int id, const std::string& mark) { return store_.hasMark(id, mark); }
    std::vector<int> byLastPlayed(int count, int skip) { return store_.byLastPlayed(count, skip); }

    /// Writes what the batch has changed in the accounts that it reached. The batch's transaction keeps it until the
    /// end, so this may run more than once.
    void save();

private:
    Account& hold(Account account);
    /// So that the store's scores and cards are what the batch has made them.
    void saveIndexed();

    AccountStore& store_;
    const SectionTable& sections_;
    std::map<int, Account> accounts_;
    Account* caller_;
    std::optional<std::vector<int>> seededIds_;
    std::mt19937 random_;
};

}  // namespace server
