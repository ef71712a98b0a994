#pragma once

#include <random>
#include <set>

#include "server/core/Account.h"
#include "server/core/GameError.h"
#include "server/core/Masters.h"

namespace server {

/// What an action works with: its parameters, the player's account, and the world.
struct Call {
    Account& account;
    Masters& masters;
    std::mt19937& random;
    Time now;
    /// This server's own address, for links in answers.
    std::string address;
    /// The action's "data".
    Json parameters = Json::object();
    /// Every action of the batch.
    std::set<std::string> actions = {};

    template <class State>
    State& state() {
        return account.get<State>();
    }

    // Reads of a parameter. One that is absent, or of another type, fails the batch. The game sends some numbers as
    // text, so digits count as a number.
    bool has(const std::string& key) const { return parameters.contains(key); }
    int number(const std::string& key) const;
    int number(const std::string& key, int fallback) const { return has(key) ? number(key) : fallback; }
    std::string text(const std::string& key) const;
    const Json& list(const std::string& key) const;

    /// Whether now lies between a master entry's "start" and "end"; an end of 0 never comes.
    bool isCurrent(const Json& entry) const {
        const Time end = entry.value("end", Time{0});
        return entry.value("start", Time{0}) <= now && (end == 0 || now <= end);
    }

    /// The same reading of a value inside a list parameter.
    static int toNumber(const Json& value);
};

}  // namespace server
