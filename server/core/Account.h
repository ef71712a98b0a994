#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <typeindex>

#include "server/core/Json.h"

namespace server {

/// The sections that the features have declared, by name.
using SectionTable = std::map<std::string, std::type_index>;

/// One player's state: a JSON document with a section for each feature. A feature declares its section as a struct with
/// `JSON_FIELDS` and a `kSection` name, and changes it in place through `get`.
class Account {
public:
    /// `code` and `invitation` are the codes that the store gave the account.
    Account(int id, Json document, std::string code = "", std::string invitation = "")
        : id_(id), document_(std::move(document)), code_(std::move(code)), invitation_(std::move(invitation)) {}

    int id() const { return id_; }
    /// The code by which other players find this one (`AccountStore::findByCode`). It gives away neither the account's
    /// number nor anyone else's code.
    const std::string& code() const { return code_; }
    /// The code that the player gives to those whom she invites to the game.
    const std::string& invitation() const { return invitation_; }

    /// From now on a section must be among these, under its own type.
    void expectSections(const SectionTable& sections) { declared_ = &sections; }

    template <class State>
    State& get() {
        auto& slot = sections_[State::kSection];
        if (!slot) {
            checkDeclared(State::kSection, typeid(State));
            slot = std::make_unique<TypedSection<State>>(document_.value(State::kSection, Json::object()));
        }
        return static_cast<TypedSection<State>&>(*slot).state;
    }

    Json toJson() const {
        Json document = document_;
        for (const auto& [name, section] : sections_) document[name] = section->toJson();
        return document;
    }

    /// Merges a JSON merge patch into the whole document.
    void merge(const Json& patch) {
        document_ = toJson();
        document_.merge_patch(patch);
        sections_.clear();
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

    void checkDeclared(const std::string& name, std::type_index type) const {
        const auto found = declared_ ? declared_->find(name) : SectionTable::const_iterator();
        if (declared_ && (found == declared_->end() || found->second != type))
            throw std::logic_error("the account section \"" + name + "\" is used but not declared with Rules::section");
    }

    int id_;
    Json document_;
    std::string code_;
    std::string invitation_;
    std::map<std::string, std::unique_ptr<Section>> sections_;
    const SectionTable* declared_ = nullptr;
};

}  // namespace server
