#include "Models/ScenarioEvent/MiniGame/ScenarioEventMiniGameModelManager.h"

ScenarioEventMiniGameModelManager::ScenarioEventMiniGameModelManager() {
    stores("eventMinigame", [this](const VariantMap& data) {
        rivals_ = recordsFrom<ScenarioEventMiniGameCompetitorModel>(getList(data, "friend_list"));
        if (rivals_.empty()) engine::logError("相手がありません");
    });
    stores("eventSetMinigame", [this](const VariantMap& data) { result_->setDataFromMap(data); });
    stores("eventMinigameHistory", [this](const VariantMap& data) {
        history_ = recordsFrom<ScenarioEventMiniGameHistoryModel>(getList(data, "minigame_list"));
    });
}
