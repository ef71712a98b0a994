#pragma once

#include <functional>
#include <map>

#include "server/core/Call.h"

namespace server {

/// How a new account starts.
enum class Preset {
    New,      ///< before the tutorial
    Regular,  ///< past it, with a partner, money and belongings
};

/// Everything that the features have taught the server.
class Rules {
public:
    using Action = std::function<Json(Call&)>;
    using Addition = std::function<void(Call&, Json& answer)>;
    using AccountHook = std::function<void(Call&, Preset)>;
    using Hook = std::function<void(Call&)>;

    /// The handler returns the answer's "data", or throws `GameError`.
    void action(const std::string& name, Action handler) { actions_[name] = std::move(handler); }
    /// Runs after another feature's action, to add keys to its answer.
    void after(const std::string& name, Addition addition) { additions_.emplace(name, std::move(addition)); }
    /// Fills a new account, whose first day has begun.
    void onNewAccount(AccountHook hook) { accountHooks_.push_back(std::move(hook)); }
    /// Runs before the first batch of each game day, the account's first day included.
    void onNewDay(Hook hook) { dayHooks_.push_back(std::move(hook)); }

    void setUpAccount(Call& call, Preset preset) const;
    /// Performs a batch's entries in order and returns their answer elements.
    Json perform(Call& call, const Json& requests) const;

private:
    void turnDay(Call& call) const;

    std::map<std::string, Action> actions_;
    std::multimap<std::string, Addition> additions_;
    std::vector<AccountHook> accountHooks_;
    std::vector<Hook> dayHooks_;
};

}  // namespace server
