/*
 * Routes each answer element by its "action" to the saver registered for it, and checks list
 * lengths against the registered bounds. `save` does not call `admits`, so the check is the
 * caller's step.
 */
#include "Models/Store/AnswerStore.h"

#include "Models/Model.h"
#include "UtilClasses/DBHelper.h"
#include "UtilClasses/Print.h"

std::vector<std::string> AnswerStore::getSaveKeys() const {
    std::vector<std::string> actions;
    for (const auto& [action, saver] : savers_) actions.push_back(action);
    return actions;
}

void AnswerStore::save(const VariantMap& element) {
    const std::string action = getString(element, "action");
    LOG("%s", action.c_str());
    const auto saver = savers_.find(action);
    if (saver == savers_.end()) return;
    const DBHelper::Transaction transaction(Model::kDatabase);
    saver->second(getMap(element, "data"));
}

bool AnswerStore::admits(const VariantMap& element) const {
    const VariantMap& data = getMap(element, "data");
    // An action without bounds gives an empty range, which admits the element; with several, each
    // must hold.
    const auto [first, last] = bounds_.equal_range(getString(element, "action"));
    return std::all_of(first, last, [&data](const auto& bound) {
        return getList(data, bound.second.key).size() <= bound.second.most;
    });
}
