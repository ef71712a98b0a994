/*
 * Declares a single point of access to the keepers of scenario event state. Callers get the
 * registry from getInstance() and ask it for a keeper by type, or take the answer keepers together
 * from stores(). It has no fields of its own.
 */
#pragma once

#include "UtilClasses/Prelude.h"

// Forward declarations are enough for returning pointers, and spare those who include this header
// the keepers' own headers. Code that calls a method on a keeper must include that keeper's header
// itself.
class AnswerStore;
class EventStoryAPIModel;
class ScenarioEventEntryPresentModelManager;
class ScenarioEventEpilogTopModelManager;
class ScenarioEventHistoryModelManager;
class ScenarioEventMiniGameModelManager;
class ScenarioEventMissionManager;
class ScenarioEventMyPageModelManager;
class ScenarioEventRecommendItemModelManager;
class ScenarioEventSelectableCharaModelManager;
class ScenarioEventShopItemModelManager;
class ScenarioEventSpecialItemModelManager;
class ScenarioEventStoryStatusModelManager;
class ScenarioEventTopModelManager;
class ScenarioEventUserModelManager;

/// The registry of what the server says about the player's part in the scenario events. Each keeper holds its last
/// answer, whichever event that was about.
class ScenarioEventModelManager final : public Ref {
public:
    static ScenarioEventModelManager* getInstance();

    /// The keepers of answers. No two store the same action.
    std::vector<AnswerStore*> stores() const;

    // The const covers only the registry: the keeper comes back as a plain pointer, and a caller
    // can change it.
    ScenarioEventUserModelManager* getScenarioEventUserModelManager() const;
    EventStoryAPIModel* getEventStoryAPIModel() const;
    ScenarioEventMiniGameModelManager* getScenarioEventMiniGameModelManager() const;
    ScenarioEventTopModelManager* getScenarioEventTopModelManager() const;
    ScenarioEventSelectableCharaModelManager* getScenarioEventSelectableCharaModelManager() const;
    ScenarioEventEntryPresentModelManager* getScenarioEventEntryPresentModelManager() const;
    ScenarioEventMyPageModelManager* getScenarioEventMyPageModelManager() const;
    ScenarioEventStoryStatusModelManager* getScenarioEventStoryStatusModelManager() const;
    ScenarioEventEpilogTopModelManager* getScenarioEventEpilogTopModelManager() const;
    ScenarioEventRecommendItemModelManager* getScenarioEventRecommendItemModelManager() const;
    ScenarioEventSpecialItemModelManager* getScenarioEventSpecialItemModelManager() const;
    ScenarioEventHistoryModelManager* getScenarioEventHistoryModelManager() const;
    // This getter and the next are not matched in stores(), so their managers are reached only by
    // name here.
    ScenarioEventMissionManager* getScenarioEventMissionManager() const;
    ScenarioEventShopItemModelManager* getScenarioEventShopItemModelManager() const;
};
