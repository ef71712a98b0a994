/*
 * Registers a handler for one server answer that turns its item list into records, which the
 * getter serves.
 */
#pragma once

#include "Models/ScenarioEvent/ScenarioEventSpecialItemModel.h"
#include "Models/Store/AnswerStore.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/AnswerKeys.h"

/// Keeps the answer to "eventSpecialItem".
class ScenarioEventSpecialItemModelManager final : public AnswerStore {
public:
    ScenarioEventSpecialItemModelManager() {
        stores(action::kEventSpecialItem, [this](const VariantMap& data) {
            // Each answer replaces the whole list; until the first one arrives the list is empty.
            records_ = recordsFrom<ScenarioEventSpecialItemModel>(getList(data, out::kSpecialItemList));
        });
    }

    RefList<ScenarioEventSpecialItemModel> getScenarioEventSpecialItemModelList() const { return records_; }

private:
    RefList<ScenarioEventSpecialItemModel> records_;
};
