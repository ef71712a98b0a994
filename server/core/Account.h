#pragma once

#include <map>
#include <memory>

#include "server/core/Json.h"

namespace server {

/// One player's state: a JSON document with a section for each feature. A feature declares its section as a struct with
/// `JSON_FIELDS` and a `kSection` name, and changes it in place through `get`.
class Account {
public:
    Account(int id, Json document) : id_(id), document_(std::move(document)) {}

    int id() const { return id_; }

    template <class State>
    State& get() {
        auto& slot = sections_[State::kSection];
        if (!slot) slot = std::make_unique<TypedSection<State>>(document_.value(State::kSection, Json::object()));
        return static_cast<TypedSection<State>&>(*slot).state;
    }

    Json toJson() const {
        Json document = document_;
        for (const auto& [name, section] : sections_) document[name] = section->toJson();
        return document;
    }

private:
    struct Section {
        virtual ~Section() = default;
        virtual Json toJson() const = 0;
    };

    template <class State>
    struct TypedSection final : Section {
        explicit TypedSection(const Json& stored) : state(stored.get<State>()) {}
        Json toJson() const override { return state; }
        State state;
    };

    int id_;
    Json document_;
    std::map<std::string, std::unique_ptr<Section>> sections_;
};

}  // namespace server
