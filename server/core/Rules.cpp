/*
 * Keeps the handlers, hooks and account sections that features register by name, and runs a
 * player's batch of requests through them. Registration comes first, and a repeated action,
 * section or development route throws at once; the two check methods then compare the finished
 * registry with its hooks and with the protocol table. For a batch, the order of its entries is
 * checked as a whole, the day hooks run if a new game day has begun, and then the entries run one
 * after another. Each entry passes its checks, its handler and its additions, which share one
 * Call.
 */
#include "server/core/Rules.h"

#include "server/core/Calendar.h"

namespace server {
namespace {

// Remembers the last game day whose hooks have run. It starts at 0, so a fresh account gets its
// day hooks on any game day above 0.
struct LastVisit {
    static constexpr char kSection[] = "lastVisit";
    int day = 0;
    JSON_FIELDS(LastVisit, day)
};

template <class Table, class Value>
void addOnce(Table& table, const std::string& name, Value value, const char* what) {
    // `emplace` leaves an existing entry alone and reports false, so a second registration throws
    // instead of replacing the first.
    if (!table.emplace(name, std::move(value)).second)
        throw std::logic_error(std::string(what) + " \"" + name + "\" is registered twice");
}

}  // namespace

Rules::Rules() {
    section<LastVisit>();
}

void Rules::action(const std::string& name, Action handler) {
    const protocol::Action* declared = protocol::find(name.c_str());
    // A name missing from the table counts as `Changes`, so it may not follow a draw.
    addOnce(actions_, name, Registered{std::move(handler), declared ? declared->kind : Kind::Changes}, "the action");
}

void Rules::checkProtocol() const {
    for (const protocol::Action& declared : protocol::kActions) {
        if (!actions_.contains(declared.name))
            throw std::logic_error(std::string("the action \"") + declared.name + "\" has no handler");
    }
}

void Rules::checkHookNames() const {
    const auto check = [this](const auto& hooks) {
        for (const auto& [name, hook] : hooks) {
            if (!actions_.contains(name))
                throw std::logic_error("a hook is given for \"" + name + "\", which is no action");
        }
    };
    check(checks_);
    check(additions_);
}

void Rules::declare(const std::string& name, std::type_index type) {
    addOnce(sections_, name, type, "the account section");
}

const protocol::Route* Rules::tableRoute(const std::string& name) {
    for (const protocol::Route* route : protocol::route::kAll) {
        if (name == route->name) return route;
    }
    return nullptr;
}

void Rules::requireTableRoute(const protocol::Route& route) {
    const protocol::Route* known = tableRoute(route.name);
    // One side is made a `std::string` so that the characters are compared, not the pointers.
    if (!known || std::string(known->path) != route.path)
        throw std::logic_error(std::string("the route ") + route.path + " is not one of the table's");
}

void Rules::developmentRoute(const protocol::Route& path, DevelopmentRoute route) {
    requireTableRoute(path);
    addOnce(developmentRoutes_, path.name, std::move(route), "the development route");
}

void Rules::setUpAccount(Call& call, Preset preset) const {
    // The day turns first, so account hooks can build on what the day hooks have set, such as
    // today's stamp.
    turnDay(call);
    for (const AccountHook& hook : accountHooks_) hook(call, preset);
}

void Rules::turnDay(Call& call) const {
    int& lastDay = call.state<LastVisit>().day;
    // The hooks run once however many days were missed: from day 10 to day 13 they run one time.
    // An equal or earlier day does nothing.
    if (gameDay(call.now) <= lastDay) return;
    lastDay = gameDay(call.now);
    for (const Hook& hook : dayHooks_) hook(call);
}

// Also vouches for the shape of the entries, which `perform` then reads without testing. Reads,
// Changes, Draws, Reads passes; Draws followed by Draws is refused. An empty array passes.
void Rules::checkOrder(const Json& requests) const {
    if (!requests.is_array()) throw GameError::badRequest();
    bool hasDrawn = false;
    for (const Json& entry : requests) {
        if (!entry.is_object() || !entry.contains("action") || !entry.at("action").is_string() ||
            !entry.contains("data") || !entry.at("data").is_object()) {
            throw GameError::badRequest();
        }
        const auto name = entry.at("action").get<std::string>();
        const auto action = actions_.find(name);
        if (action == actions_.end()) throw GameError{status::kBadRequest, "この操作には対応していません: " + name};
        if (hasDrawn && action->second.kind != Kind::Reads)
            throw GameError{status::kBadRequest, "抽選のあとに続けられるのは読み込みだけです: " + name};
        // Set after the test above, so the first draw itself is let through.
        hasDrawn = hasDrawn || action->second.kind == Kind::Draws;
    }
}

Json Rules::perform(Call& call, const Json& requests) const {
    checkOrder(requests);
    turnDay(call);
    // All names are collected before any handler runs, so a handler can tell that a later entry is
    // coming; `describeStamps` depends on this.
    for (const Json& entry : requests) call.actions.insert(entry.at("action").get<std::string>());

    Json elements = Json::array();
    for (const Json& entry : requests) {
        const auto name = entry.at("action").get<std::string>();
        call.parameters = entry.at("data");
        call.declared = protocol::find(name.c_str());
        // Hooks of one name run in the order they were registered. A check that throws keeps the
        // handler from running, but it already sees what earlier entries changed.
        for (auto [check, end] = checks_.equal_range(name); check != end; ++check) check->second(call);
        Json answer = actions_.at(name).handler(call);
        for (auto [addition, end] = additions_.equal_range(name); addition != end; ++addition) {
            addition->second(call, answer);
        }
        elements.push_back({{"action", name}, {"data", std::move(answer)}});
    }
    return elements;
}

std::vector<std::string> Rules::actionNames() const {
    std::vector<std::string> names;
    for (const auto& [name, handler] : actions_) names.push_back(name);
    return names;
}

}  // namespace server
