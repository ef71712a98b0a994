#pragma once

#include <map>

#include "Models/Store/Record.h"
#include "UtilClasses/Network/Actions.h"

/// The base of every manager that stores the server's answers. Its constructor names a saver for each action:
///
///     ItemModelManager::ItemModelManager() { stores(action::kItem, &ItemModelManager::saveItem); }
///
/// A saver gets the answer's "data" (empty when that is not a map) and runs in one transaction on the API database.
class AnswerStore : public Ref {
public:
    std::vector<std::string> getSaveKeys() const;
    bool hasSaveKey(const std::string& action) const { return savers_.contains(action); }

    /// Stores one {"action", "data"} element. An action that is not a save key changes nothing.
    virtual void save(const VariantMap& element);
    /// False for an element whose data holds a list longer than its action's bound (`bounds`).
    bool admits(const VariantMap& element) const;
    /// Whether a saver reads the player's record (`UserModel`), which must then be up to date with the actions
    /// stored before it in the same answer.
    virtual bool readsPlayer() const { return false; }

protected:
    using Saver = std::function<void(const VariantMap& data)>;

    void stores(std::string action, Saver saver) { savers_[std::move(action)] = std::move(saver); }
    /// Refuses an answer of `action` whose list under `key` has more than `most` entries: no list the game's own
    /// limits allow comes near it, and one far beyond them would cost memory and a long frame to store.
    void bounds(std::string action, std::string key, std::size_t most) {
        bounds_.emplace(std::move(action), Bound{std::move(key), most});
    }
    template <class Store>
    void stores(std::string action, void (Store::*saver)(const VariantMap& data)) {
        stores(std::move(action), [this, saver](const VariantMap& data) { (static_cast<Store*>(this)->*saver)(data); });
    }

private:
    struct Bound {
        std::string key;
        std::size_t most;
    };

    std::map<std::string, Saver> savers_;
    std::multimap<std::string, Bound> bounds_;
};
