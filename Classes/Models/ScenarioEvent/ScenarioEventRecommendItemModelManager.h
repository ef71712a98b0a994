/*
 * Registers a handler for one server answer that turns its recommendation list into records, which
 * the getters then serve whole or narrowed to the entries whose fever flag is set.
 */
#pragma once

#include "Models/ScenarioEvent/ScenarioEventRecommendItemModel.h"
#include "Models/Store/AnswerStore.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/AnswerKeys.h"

/// Keeps the answer to "eventMatchItem".
class ScenarioEventRecommendItemModelManager final : public AnswerStore {
public:
    ScenarioEventRecommendItemModelManager() {
        stores(action::kEventMatchItem, [this](const VariantMap& data) {
            // The member is assigned, not appended to, so entries of an earlier answer do not
            // linger.
            records_ = recordsFrom<ScenarioEventRecommendItemModel>(getList(data, out::kRecommendList));
        });
    }

    RefList<ScenarioEventRecommendItemModel> getScenarioEventRecommendItemModelList() const { return records_; }
    RefList<ScenarioEventRecommendItemModel> getScenarioEventFeverRecommendItemModelList() const {
        return recordsWhere(records_, std::mem_fn(&ScenarioEventRecommendItemModel::getFeverFlg));
    }

private:
    RefList<ScenarioEventRecommendItemModel> records_;
};
