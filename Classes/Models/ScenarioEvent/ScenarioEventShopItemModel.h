#pragma once

#include "Models/Store/Record.h"

/// A shop entry that an event sells.
class ScenarioEventShopItemModel final : public Ref {
public:
    void setDataFromMap(const VariantMap& entry) { setShopId(getInt(entry, "shop_id")); }

    PROPERTY(int, ShopId, -1);
};
