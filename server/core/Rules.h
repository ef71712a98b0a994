#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "DevelopmentRoutes.h"
#include "Protocol.h"
#include "server/core/Call.h"

namespace server {

/// How a new account starts.
enum class Preset {
    New,      ///< before the tutorial
    Regular,  ///< past it, with a partner, money, belongings and friends
    Seeded,   ///< another player of the seeded world: past the tutorial, and then as its maker makes it
};

/// Everything that the features have taught the server. A name given twice, of an action or of a section, or a hook on
/// a name that is no action, refuses to start: it throws `std::logic_error`.
class Rules {
public:
    /// How an action stands to the random outcomes of its batch, as the protocol table says. A batch is all or nothing,
    /// so an action that could be refused after a draw would let a player undo every draw she did not like, for
    /// nothing: once a batch has drawn, only reads may follow, and a batch that breaks this is refused before anything
    /// runs. `Changes` changes the account and may be refused on what it holds; `Reads` answers, or gives what no
    /// outcome decides, and is never refused on what the account holds; `Draws` takes a random outcome.
    using Kind = protocol::Kind;

    using Action = std::function<Json(Call&)>;
    using Addition = std::function<void(Call&, Json& answer)>;
    using AccountHook = std::function<void(Call&, Preset)>;
    using Hook = std::function<void(Call&)>;
    /// Gets the body of the request and returns the answer of a route under /dev/.
    using DevelopmentRoute = std::function<Json(Call&, const Json& body)>;

    Rules();

    /// The handler returns the answer's "data", or throws `GameError`. Its kind is the protocol table's; an action that
    /// the table does not name, which only a test adds, changes.
    void action(const std::string& name, Action handler);
    /// Declares a section of the account; `Call::state` refuses one that was not.
    template <class State>
    void section() {
        declare(State::kSection, typeid(State));
    }
    /// What a section gives the rankings (`Call::rankedPlayers`), read whenever it is stored.
    template <class State>
    void score(std::function<Scores(const State&)> scorer) {
        indexes_.scorers.emplace(State::kSection,
                                 [scorer](const Json& section) { return scorer(section.get<State>()); });
    }
    /// What a section gives the card by which other players' lists show the player (`Call::cardsOf`): a JSON object
    /// of facts, read whenever it is stored.
    template <class State>
    void card(std::function<Json(const State&)> carder) {
        indexes_.carders.emplace(State::kSection,
                                 [carder](const Json& section) { return carder(section.get<State>()); });
    }
    /// The marks that a section puts on the player (`Call::isMarked`), read whenever it is stored.
    template <class State>
    void mark(std::function<std::vector<std::string>(const State&)> marker) {
        indexes_.markers.emplace(State::kSection,
                                 [marker](const Json& section) { return marker(section.get<State>()); });
    }
    /// Keeps a list of a section as rows (`Call::rows`); the whole document shows it as that field of the section.
    template <class State, class Entry>
    void rows(const RowList<Entry>& list) {
        const auto rowOf = [list](const Json& entry, int place) {
            const Entry typed = entry.get<Entry>();
            return std::pair{list.key ? typed.*list.key : place, Json(typed).dump()};
        };
        const auto make = [list](SectionSource* source, int account) -> std::unique_ptr<RowsBase> {
            return std::make_unique<Rows<Entry>>(source, account, list);
        };
        const auto emptySection = [] { return Json(State{}); };
        if (!indexes_.lists.emplace(list.name(), ListKind{make, rowOf, emptySection, list.isNewestFirst}).second)
            throw std::logic_error("the list \"" + list.name() + "\" is declared twice");
    }
    /// A fact of the card (`card`) that is the number of entries of a list.
    template <class Entry>
    void count(const RowList<Entry>& list, const std::string& fact) {
        indexes_.counters.emplace(list.name(), fact);
    }
    /// Runs before another feature's action, to refuse it on this feature's grounds while nothing has changed.
    void before(const std::string& name, Hook check) { checks_.emplace(name, std::move(check)); }
    /// Runs after another feature's action, to add keys to its answer.
    void after(const std::string& name, Addition addition) { additions_.emplace(name, std::move(addition)); }
    /// Fills a new account, whose first day has begun.
    void onNewAccount(AccountHook hook) { accountHooks_.push_back(std::move(hook)); }
    /// Runs before the first batch of each game day, the account's first day included.
    void onNewDay(Hook hook) { dayHooks_.push_back(std::move(hook)); }
    /// Another player whom the server makes, in this order, when it first starts on its data.
    void seededPlayer(Hook maker) { seededPlayers_.push_back(std::move(maker)); }
    /// A route under /dev/ that tests use to make things happen, one of the table's. Its call is on the newest account.
    void developmentRoute(const protocol::Route& path, DevelopmentRoute route);
    /// The table's route of that name; null for a name that the table does not give.
    static const protocol::Route* tableRoute(const std::string& name);
    /// Throws `std::logic_error` unless the table gives that route, by its name and its path.
    static void requireTableRoute(const protocol::Route& route);

    /// Refuses to start when a hook of `before` or `after` names no action: the hook would never run. Call it once
    /// every feature has taught the rules.
    void checkHookNames() const;
    /// Refuses to start when an action of the protocol table has no handler. Call it once every feature has taught
    /// the rules; a test's server that knows only some features does not.
    void checkProtocol() const;

    const SectionTable& sections() const { return sections_; }
    const Indexes& indexes() const { return indexes_; }
    /// Every action that a feature registered, in order of name.
    std::vector<std::string> actionNames() const;
    const std::vector<Hook>& seededPlayers() const { return seededPlayers_; }
    const std::map<std::string, DevelopmentRoute>& developmentRoutes() const { return developmentRoutes_; }

    void setUpAccount(Call& call, Preset preset) const;
    /// Performs a batch's entries in order and returns their answer elements.
    Json perform(Call& call, const Json& requests) const;

private:
    void turnDay(Call& call) const;
    /// Refuses a batch that names an unknown action, or lets anything but a read follow a random outcome.
    void checkOrder(const Json& requests) const;
    void declare(const std::string& name, std::type_index type);

    struct Registered {
        Action handler;
        Kind kind;
    };
    std::map<std::string, Registered> actions_;
    SectionTable sections_;
    Indexes indexes_;
    std::multimap<std::string, Hook> checks_;
    std::multimap<std::string, Addition> additions_;
    std::vector<AccountHook> accountHooks_;
    std::vector<Hook> dayHooks_;
    std::vector<Hook> seededPlayers_;
    std::map<std::string, DevelopmentRoute> developmentRoutes_;
};

}  // namespace server
