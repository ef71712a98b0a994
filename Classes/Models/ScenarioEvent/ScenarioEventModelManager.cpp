/*
 * Gives access to the keepers of scenario event state. The registry holds no keeper itself: it and
 * they are all fetched from ModelManager by type at each call. stores() gathers the keepers that
 * take server answers, so that they can be handled through their common base, AnswerStore.
 */
#include "Models/ScenarioEvent/ScenarioEventModelManager.h"

#include "Models/ModelManager.h"
#include "Models/ScenarioEvent/MiniGame/ScenarioEventMiniGameModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventEntryPresentModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventEpilogTopModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventHistoryModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventMyPageModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventRecommendItemModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventSelectableCharaModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventShopItemModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventSpecialItemModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventStoryStatusModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventTopModelManager.h"
#include "Models/ScenarioEvent/Story/EventStoryAPIModel.h"
#include "Models/ScenarioEvent/Story/ScenarioEventMissionManager.h"
#include "Models/ScenarioEvent/User/ScenarioEventUserModelManager.h"

ScenarioEventModelManager* ScenarioEventModelManager::getInstance() {
    return ModelManager::getInstance()->held<ScenarioEventModelManager>();
}

// A new keeper of answers must be added here as well as to the getters, or it will be missing from
// the list. The mission manager and the shop item manager have getters but are not listed. Turning
// each pointer into an AnswerStore pointer needs the full class, so a forward declaration is not
// enough here.
std::vector<AnswerStore*> ScenarioEventModelManager::stores() const {
    return {
        getScenarioEventUserModelManager(),
        getEventStoryAPIModel(),
        getScenarioEventMiniGameModelManager(),
        getScenarioEventTopModelManager(),
        getScenarioEventSelectableCharaModelManager(),
        getScenarioEventEntryPresentModelManager(),
        getScenarioEventMyPageModelManager(),
        getScenarioEventStoryStatusModelManager(),
        getScenarioEventEpilogTopModelManager(),
        getScenarioEventRecommendItemModelManager(),
        getScenarioEventSpecialItemModelManager(),
        getScenarioEventHistoryModelManager(),
    };
}

// Defines one getter by joining "get" to the class name: HOLDS(EventStoryAPIModel) defines
// getEventStoryAPIModel(). The name must match a getter declared in the header exactly, or the
// definition will not compile.
#define HOLDS(Class)                                       \
    Class* ScenarioEventModelManager::get##Class() const { \
        return ModelManager::getInstance()->held<Class>(); \
    }

HOLDS(ScenarioEventUserModelManager)
HOLDS(EventStoryAPIModel)
HOLDS(ScenarioEventMiniGameModelManager)
HOLDS(ScenarioEventTopModelManager)
HOLDS(ScenarioEventSelectableCharaModelManager)
HOLDS(ScenarioEventEntryPresentModelManager)
HOLDS(ScenarioEventMyPageModelManager)
HOLDS(ScenarioEventStoryStatusModelManager)
HOLDS(ScenarioEventEpilogTopModelManager)
HOLDS(ScenarioEventRecommendItemModelManager)
HOLDS(ScenarioEventSpecialItemModelManager)
HOLDS(ScenarioEventHistoryModelManager)
HOLDS(ScenarioEventMissionManager)
HOLDS(ScenarioEventShopItemModelManager)
