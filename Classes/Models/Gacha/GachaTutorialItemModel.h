#pragma once

#include "Models/Store/Record.h"

/// The item that the tutorial's draw gave, with the amounts before and after.
class GachaTutorialItemModel final : public Ref {
public:
    void setDataFromMap(const VariantMap& entry) {
        setItemId(getInt(entry, "item_id"));
        setFrom(getInt(entry, "from"));
        setTo(getInt(entry, "to"));
    }

    PROPERTY(int, ItemId);
    PROPERTY(int, From);
    PROPERTY(int, To);
};
