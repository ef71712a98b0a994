/*
 * Keeps the makeup game's answers in memory, with a handler for each action.
 */
#include "Models/ScenarioEvent/MiniGame/ScenarioEventMiniGameModelManager.h"

#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/AnswerKeys.h"

ScenarioEventMiniGameModelManager::ScenarioEventMiniGameModelManager() {
    stores(action::kEventMinigame, [this](const VariantMap& data) {
        rivals_ = recordsFrom<ScenarioEventMiniGameCompetitorModel>(getList(data, out::kFriendList));
        // Only logged: the old rivals are already gone and the list stays empty.
        if (rivals_.empty()) engine::logError("相手がありません");
    });
    // Refilled in place, so pointers handed out earlier show the new result.
    stores(action::kEventSetMinigame, [this](const VariantMap& data) { result_->setDataFromMap(data); });
    stores(action::kEventMinigameHistory, [this](const VariantMap& data) {
        history_ = recordsFrom<ScenarioEventMiniGameHistoryModel>(getList(data, out::kMinigameList));
    });
}
