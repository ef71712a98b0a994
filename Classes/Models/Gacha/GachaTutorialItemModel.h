#pragma once

#include "Models/Store/Record.h"
#include "UtilClasses/Network/AnswerKeys.h"

/// The item that the tutorial's draw gave, with the amounts before and after.
class GachaTutorialItemModel final : public Ref {
public:
    void setDataFromMap(const VariantMap& entry) {
        setItemId(getInt(entry, out::kItemId));
        setFrom(getInt(entry, out::kFrom));
        setTo(getInt(entry, out::kTo));
    }

    PROPERTY(int, ItemId);
    PROPERTY(int, From);
    PROPERTY(int, To);
};
