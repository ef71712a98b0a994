#include "server/core/Rules.h"

#include "server/core/Calendar.h"

namespace server {
namespace {

struct LastVisit {
    static constexpr char kSection[] = "lastVisit";
    int day = 0;
    JSON_FIELDS(LastVisit, day)
};

template <class Table, class Value>
void addOnce(Table& table, const std::string& name, Value value, const char* what) {
    if (!table.emplace(name, std::move(value)).second)
        throw std::logic_error(std::string(what) + " \"" + name + "\" is registered twice");
}

}  // namespace

Rules::Rules() {
    section<LastVisit>();
}

void Rules::action(const std::string& name, Action handler) {
    addOnce(actions_, name, std::move(handler), "the action");
}

void Rules::declare(const std::string& name, std::type_index type) {
    addOnce(sections_, name, type, "the account section");
}

void Rules::developmentRoute(const std::string& name, DevelopmentRoute route) {
    addOnce(developmentRoutes_, name, std::move(route), "the development route");
}

void Rules::setUpAccount(Call& call, Preset preset) const {
    turnDay(call);
    for (const AccountHook& hook : accountHooks_) hook(call, preset);
}

void Rules::turnDay(Call& call) const {
    int& lastDay = call.state<LastVisit>().day;
    if (gameDay(call.now) <= lastDay) return;
    lastDay = gameDay(call.now);
    for (const Hook& hook : dayHooks_) hook(call);
}

Json Rules::perform(Call& call, const Json& requests) const {
    if (!requests.is_array()) throw GameError::badRequest();
    turnDay(call);
    for (const Json& entry : requests) call.actions.insert(entry.at("action").get<std::string>());

    Json elements = Json::array();
    for (const Json& entry : requests) {
        const auto name = entry.at("action").get<std::string>();
        const auto handler = actions_.find(name);
        if (handler == actions_.end()) throw GameError{status::kBadRequest, "この操作には対応していません: " + name};
        call.parameters = entry.at("data");
        if (!call.parameters.is_object()) throw GameError::badRequest();

        for (auto [check, end] = checks_.equal_range(name); check != end; ++check) check->second(call);
        Json answer = handler->second(call);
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
