#pragma once

#include <set>

#include "Protocol.h"
#include "ProtocolAnswers.h"

#include "server/core/Batch.h"
#include "server/core/GameError.h"
#include "server/core/Masters.h"

namespace server {

/// The keys of the protocol, with their types and bounds, by which a handler reads its parameters.
namespace param = protocol::param;
/// The keys of the answers, by which a handler writes what the game reads.
namespace out = protocol::out;

/// What an action works with: its parameters, the player's account, the other players, and the world.
class Call {
public:
    Call(Batch& batch, Account& account, Masters& masters, Time now, std::string address)
        : account(account), masters(masters), now(now), address(std::move(address)), batch_(batch) {}

    Account& account;
    Masters& masters;
    Time now;
    /// This server's own address, for links in answers.
    std::string address;
    /// The action's "data".
    Json parameters = Json::object();
    /// The action as the protocol table gives it, whose parameters are all that it may read by a key of the table;
    /// none for an action of a test's own.
    const protocol::Action* declared = nullptr;
    /// Every action of the batch.
    std::set<std::string> actions = {};

    template <class State>
    State& state() {
        return account.get<State>();
    }
    /// A list of the account's that is kept as rows (`Rules::rows`).
    template <class Entry>
    Rows<Entry>& rows(const RowList<Entry>& list) {
        return account.rows(list);
    }

    /// The same call on another player's account, by user id or friend code, so that its sections and every helper
    /// that takes a call work on that player. What it changes is saved with the batch or, when the batch is refused,
    /// not at all. The caller's own id or code gives the caller's account. Fails the batch when there is no such
    /// player.
    Call other(int userId);
    Call other(const std::string& friendCode);
    /// The user ids of the other players that the server has seeded, in the order in which they were made.
    const std::vector<int>& seededPlayers() { return batch_.seededIds(); }
    /// The user ids of the first `count` players by a score of `Rules::score`, best first, equal scores by who came
    /// first; with what the batch has changed so far.
    std::vector<int> rankedPlayers(const std::string& kind, int count) { return batch_.ranked(kind, count); }
    /// How many players have more than `score` of that kind.
    int playersAbove(const std::string& kind, int score) { return batch_.countAbove(kind, score); }
    /// What other players' lists show of these players (`Rules::card`), by user id; with what the batch has changed
    /// so far. Reading it reads none of their sections.
    std::map<int, Json> cardsOf(const std::vector<int>& userIds) { return batch_.cards(userIds); }
    /// Whether another player's sections, as stored, put this mark on her (`Rules::mark`). It reads none of them, and
    /// does not see what this batch has changed in them.
    bool isMarked(int userId, const std::string& mark) { return batch_.hasMark(userId, mark); }
    /// Every player, seeded or not, by when they last played, the latest first: `count` of them after `skip`.
    std::vector<int> playersByLastPlayed(int count, int skip) { return batch_.byLastPlayed(count, skip); }

    /// The one source of chance. It is seeded from the batch's body signed with the server's secret, so that no one
    /// outside can tell what a body would draw. An action whose outcome it decides is one that draws in the protocol
    /// table.
    std::mt19937& random() { return batch_.random(); }

    // Reads of a parameter by its key in the protocol table. One that is absent, of another type or out of the key's
    // bounds fails the batch. The game sends some numbers as text, so digits count as a number. A key that the table
    // does not give the action is a fault of the handler, which no batch gets past.
    bool has(const protocol::Key& key) const { return parameters.contains(declaredKey(key, false).name); }
    int number(const protocol::Key& key) const { return numberIn(parameters, declaredKey(key, false)); }
    int number(const protocol::Key& key, int fallback) const { return has(key) ? number(key) : fallback; }
    std::string text(const protocol::Key& key) const { return textIn(parameters, declaredKey(key, false)); }
    const Json& list(const protocol::Key& key) const;
    /// The same reads of a key of an entry of a list parameter.
    int numberInEntry(const Json& entry, const protocol::Key& key) const {
        return numberIn(entry, declaredKey(key, true));
    }
    std::string textInEntry(const Json& entry, const protocol::Key& key) const {
        return textIn(entry, declaredKey(key, true));
    }

    // The same reads by a raw key, for what the protocol does not hold: the body of a route under /dev/, and the
    // actions that a test adds of its own.
    bool has(const std::string& key) const { return parameters.contains(key); }
    int number(const std::string& key) const;
    int number(const std::string& key, int fallback) const { return has(key) ? number(key) : fallback; }
    std::string text(const std::string& key) const;
    const Json& list(const std::string& key) const;

    /// Whether now lies between a master entry's "start" and "end", or the two keys given; an end of 0 never comes.
    bool isCurrent(const Json& entry, const char* startKey = "start", const char* endKey = "end") const {
        const Time end = entry.value(endKey, Time{0});
        return entry.value(startKey, Time{0}) <= now && (end == 0 || now <= end);
    }

    /// The same reading of a value inside a list parameter.
    static int toNumber(const Json& value);

private:
    Call on(Account* other);
    /// `key`, once it is known to be one that the action reads, in its data or in an entry of one of its lists.
    const protocol::Key& declaredKey(const protocol::Key& key, bool inEntry) const;
    static int numberIn(const Json& entry, const protocol::Key& key);
    static std::string textIn(const Json& entry, const protocol::Key& key);

    Batch& batch_;
};

}  // namespace server
