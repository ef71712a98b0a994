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

    /// An account that the batch has changed, as it is to be stored.
    struct Change {
        int id;
        std::string state;
        /// As the batch read it.
        const std::string* read;
    };
    /// What the batch has changed, worked out without the store.
    std::vector<Change> changes() const;
    /// Writes every account that the batch has changed.
    void save() { save(store_, changes()); }
    /// Writes the changes to `store`, which may be another connection to the batch's store.
    static void save(AccountStore& store, const std::vector<Change>& changes);
    /// Whether the accounts are in the store as the batch read them, so that saving them loses no other batch's change.
    static bool isCurrent(AccountStore& store, const std::vector<Change>& changes);

private:
    struct Held {
        Account account;
        /// As it was read, as the store keeps it.
        std::string read;
    };

    Account& hold(Account account);

    AccountStore& store_;
    const SectionTable& sections_;
    std::map<int, Held> accounts_;
    Account* caller_;
    std::optional<std::vector<int>> seededIds_;
    std::mt19937 random_;
};

}  // namespace server
