#pragma once

#include "Models/ScenarioEvent/ScenarioEventRecommendItemModel.h"
#include "Models/Store/AnswerStore.h"
#include "UtilClasses/Network/Actions.h"

/// Keeps the answer to "eventMatchItem".
class ScenarioEventRecommendItemModelManager final : public AnswerStore {
public:
    ScenarioEventRecommendItemModelManager() {
        stores(action::kEventMatchItem, [this](const VariantMap& data) {
            records_ = recordsFrom<ScenarioEventRecommendItemModel>(getList(data, "recommend_list"));
        });
    }

    RefList<ScenarioEventRecommendItemModel> getScenarioEventRecommendItemModelList() const { return records_; }
    RefList<ScenarioEventRecommendItemModel> getScenarioEventFeverRecommendItemModelList() const {
        return recordsWhere(records_, std::mem_fn(&ScenarioEventRecommendItemModel::getFeverFlg));
    }

private:
    RefList<ScenarioEventRecommendItemModel> records_;
};
