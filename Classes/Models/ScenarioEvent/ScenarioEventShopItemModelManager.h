#pragma once

#include "Models/ScenarioEvent/ScenarioEventShopItemModel.h"

/// Reads what an event's shop sells.
class ScenarioEventShopItemModelManager final : public Ref {
public:
    static RefList<ScenarioEventShopItemModel> getScenarioEventShopItemModelListByScenarioEventID(int eventId);
};
