#pragma once

#include "Models/Store/Record.h"

/// One day of a login bonus.
class LoginBonusItemInfo final : public Ref {
public:
    void setDataFromMap(const VariantMap& entry) {
        setPresentId(getInt(entry, "present_item_id"));
        setIsEffect(getBool(entry, "effect_flg"));
    }

    PROPERTY(int, PresentId, -1);
    /// Whether the reward is one of the period's limited avatars.
    PROPERTY(bool, IsEffect);
    /// From 1.
    PROPERTY(int, Day);
};
