#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <typeindex>

#include "server/core/Json.h"

namespace server {

/// The sections that the features have declared, by name.
using SectionTable = std::map<std::string, std::type_index>;

/// Where the sections of the accounts are kept, each as its own JSON text (`AccountStore`).
class SectionSource {
public:
    virtual ~SectionSource() = default;
    virtual std::optional<std::string> section(int account, const std::string& name) = 0;
    virtual std::vector<std::pair<std::string, std::string>> sections(int account) = 0;
};

/// One player's state: a JSON document with a section for each feature. A feature declares its section as a struct with
/// `JSON_FIELDS` and a `kSection` name, and changes it in place through `get`. A section is read from the store the
/// first time it is asked for, and only the sections that changed are written back, so a batch costs what it touches
/// rather than the whole record.
class Account {
public:
    /// `source` may be null for an account that has nothing stored yet; `code` and `invitation` are the codes that the
    /// store gave the account.
    Account(int id, SectionSource* source, std::string code = "", std::string invitation = "")
        : id_(id), source_(source), code_(std::move(code)), invitation_(std::move(invitation)) {}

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
        Slot& slot = load(State::kSection);
        if (!slot.typed) {
            checkDeclared(State::kSection, typeid(State));
            slot.typed = std::make_unique<TypedSection<State>>(slot.raw.value_or(Json::object()));
            slot.raw.reset();
        }
        return static_cast<TypedSection<State>&>(*slot.typed).state;
    }

    /// Whether the section has been read, and so may have changed, since the account was read from the store.
    template <class State>
    bool has() const {
        return isWhole_ || slots_.contains(State::kSection);
    }

    /// A section's value as it is now, read from the store if need be; none when the account has none of it.
    std::optional<Json> value(const std::string& name) { return valueOf(load(name)); }
    /// Every section read so far, as the store held it then: none for one that it did not hold.
    std::vector<std::pair<std::string, std::optional<std::string>>> read() const;

    /// The whole document, every section read.
    Json toJson();
    /// Merges a JSON merge patch into the whole document.
    void merge(const Json& patch);

    /// A section that differs from what the store holds: its new text, or none when it has gone.
    struct Change {
        std::string name;
        std::optional<Json> value;
        std::optional<std::string> text;
    };
    /// Of all sections, or only of those that `among` names.
    std::vector<Change> changes(const std::function<bool(const std::string& name)>& among = {}) const;
    /// The store now holds these.
    void saved(const std::vector<Change>& changes);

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

    struct Slot {
        /// As the store holds it; none when it holds nothing.
        std::optional<std::string> stored;
        /// The value while no feature has asked for it by its type; none for a section that is not there.
        std::optional<Json> raw;
        std::unique_ptr<Section> typed;
    };

    Slot& load(const std::string& name);
    void loadAll();
    static std::optional<Json> valueOf(const Slot& slot);

    void checkDeclared(const std::string& name, std::type_index type) const {
        const auto found = declared_ ? declared_->find(name) : SectionTable::const_iterator();
        if (declared_ && (found == declared_->end() || found->second != type))
            throw std::logic_error("the account section \"" + name + "\" is used but not declared with Rules::section");
    }

    int id_;
    SectionSource* source_;
    std::string code_;
    std::string invitation_;
    std::map<std::string, Slot> slots_;
    bool isWhole_ = false;
    const SectionTable* declared_ = nullptr;
};

}  // namespace server
