#pragma once

#include "Models/Store/Record.h"

/// A support set that the server recommends during an event.
class ScenarioEventRecommendItemModel final : public Ref {
public:
    void setDataFromMap(const VariantMap& entry);

    PROPERTY(int, ItemID, -1);
    PROPERTY(int, ShopID, -1);
    PROPERTY(std::string, Message);
    PROPERTY(std::string, DiscountText);
    PROPERTY(bool, PurchaseFlg);
    PROPERTY(bool, FeverFlg);
};
