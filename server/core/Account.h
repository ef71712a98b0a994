#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <typeindex>

#include "server/core/Json.h"
#include "server/core/Rows.h"

namespace server {

/// The sections that the features have declared, by name.
using SectionTable = std::map<std::string, std::type_index>;

/// One player's state: a JSON document with a section for each feature. A feature declares its section as a struct with
/// `JSON_FIELDS` and a `kSection` name, and changes it in place through `get`. A section is read from the store the
/// first time it is asked for, and only the sections that changed are written back, so a batch costs what it touches
/// rather than the whole record. What grows with the player's history is kept as lists of rows (`rows`), each a field
/// of a section in the whole document.
class Account {
public:
    /// `source` may be null for an account that has nothing stored yet; `code` and `invitation` are the codes that the
    /// store gave the account; `lists` are the lists kept as rows, which the whole document holds.
    Account(int id, SectionSource* source, std::string code = "", std::string invitation = "",
            const ListTable* lists = nullptr)
        : id_(id), source_(source), code_(std::move(code)), invitation_(std::move(invitation)), lists_(lists) {}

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

    /// A list of the account's, read a row at a time as it is asked for. Its section is there from then on, as it is
    /// once a feature has asked for it.
    template <class Entry>
    Rows<Entry>& rows(const RowList<Entry>& list) {
        const std::string name = list.name();
        keepSection(list.section, name);
        auto found = rows_.find(name);
        if (found == rows_.end()) found = rows_.emplace(name, std::make_unique<Rows<Entry>>(source_, id_, list)).first;
        return static_cast<Rows<Entry>&>(*found->second);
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

    /// The rows of a list that differ from what the store holds.
    struct ListChange {
        std::string name;
        std::vector<RowChange> rows;
    };
    std::vector<ListChange> rowChanges() const;
    void saved(const std::vector<ListChange>& changes);
    /// Every list read so far of the store, with its version then.
    std::vector<std::pair<std::string, int>> listsRead() const;
    /// The number of entries of a list that the account holds already, if the batch has changed it.
    std::optional<std::size_t> changedCount(const std::string& list);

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
    /// A list by its name, made from the table if need be; null when it is not kept as rows.
    RowsBase& listNamed(const std::string& name);
    /// Gives the account the section that holds the list, empty, if it has none.
    void keepSection(const std::string& section, const std::string& list);
    /// The lists that the whole document holds: those of the table and any other that was asked for.
    std::vector<std::string> listNames() const;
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
    const ListTable* lists_;
    std::map<std::string, Slot> slots_;
    std::map<std::string, std::unique_ptr<RowsBase>> rows_;
    bool isWhole_ = false;
    const SectionTable* declared_ = nullptr;
};

}  // namespace server
