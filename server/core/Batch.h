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

    /// The store's lists of players (`AccountStore`). Those by score, the cards and the marks see what the batch has
    /// changed so far, without writing it.
    std::vector<int> ranked(const std::string& kind, int count);
    int countAbove(const std::string& kind, int score);
    std::map<int, Json> cards(const std::vector<int>& ids);
    bool hasMark(int id, const std::string& mark);
    std::vector<int> byLastPlayed(int count, int skip) { return store_.byLastPlayed(count, skip); }

    /// An account that the batch has changed: the sections to write, and every section that the batch read of it, as
    /// the store held them then.
    struct Change {
        int id;
        std::vector<Account::Change> sections;
        std::vector<std::pair<std::string, std::optional<std::string>>> read;
        std::vector<Account::ListChange> rows;
        /// The lists that the batch read of it, with their versions then.
        std::vector<std::pair<std::string, int>> listsRead;
    };
    /// What the batch has changed, worked out without the store.
    std::vector<Change> changes() const;
    /// A mark that the batch read of the store's (`hasMark`), and whether the player had it.
    struct MarkRead {
        int id;
        std::string mark;
        bool isThere;
    };
    const std::vector<MarkRead>& marksRead() const { return marksRead_; }
    /// Writes what the batch has changed in the accounts that it reached, on the batch's own connection. The batch's
    /// transaction keeps it until the end, so this may run more than once.
    void save();
    /// Writes the changes to `store`, which may be another connection to the batch's store.
    static void save(AccountStore& store, const std::vector<Change>& changes);
    /// Whether the sections and lists that the batch read of the accounts that it changed, and the marks that it read
    /// of anyone, are in the store as it read them, so that saving them loses no other batch's change and rests on
    /// nothing that another batch has changed.
    static bool isCurrent(AccountStore& store, const std::vector<Change>& changes,
                          const std::vector<MarkRead>& marks = {});

private:
    Account& hold(Account account);
    /// The accounts held whose sections of these names the batch has changed.
    template <class Index>
    std::vector<Account*> changedIn(const Index& index);
    /// The account's score of this kind as the batch has made it.
    std::optional<int> scoreOf(Account& account, const std::string& kind);

    AccountStore& store_;
    const SectionTable& sections_;
    std::map<int, Account> accounts_;
    Account* caller_;
    std::optional<std::vector<int>> seededIds_;
    std::vector<MarkRead> marksRead_;
    std::mt19937 random_;
};

}  // namespace server
