/*
 * Registers a handler for one server answer that makes a status record for each listed character,
 * and serves these as a list or one by one.
 */
#pragma once

#include "Models/ScenarioEvent/ScenarioEventStoryStatusModel.h"
#include "Models/Store/AnswerStore.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/AnswerKeys.h"

/// Keeps the answer to "eventStoryStatus".
class ScenarioEventStoryStatusModelManager final : public AnswerStore {
public:
    ScenarioEventStoryStatusModelManager() {
        stores(action::kEventStoryStatus, [this](const VariantMap& data) {
            records_ = recordsFrom<ScenarioEventStoryStatusModel>(getList(data, out::kCharaList));
        });
    }

    RefList<ScenarioEventStoryStatusModel> getScenarioEventStoryStatusModelList() const { return records_; }
    /// Null for a character that the answer did not list.
    ScenarioEventStoryStatusModel* getScenarioEventStoryStatusModelByCharaID(int charaId) const {
        // Searches the last answer's records only, so before the first answer it finds no
        // character at all.
        return findRecord(records_, &ScenarioEventStoryStatusModel::getCharacterID, charaId);
    }

private:
    RefList<ScenarioEventStoryStatusModel> records_;
};
