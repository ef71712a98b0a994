#pragma once

#include "Models/Store/Record.h"

class ItemModel;

/// A set of a sale, which is bought for points as one item.
class SaleSetModel : public Ref {
public:
    /// Null when the item master lacks it.
    ItemModel* getItemModel() const;

    void setDataFromMap(const VariantMap& entry);

    PROPERTY(int, ItemId, -1);
    PROPERTY(int, ShopId, -1);
    PROPERTY(int, PointPrice);
};
