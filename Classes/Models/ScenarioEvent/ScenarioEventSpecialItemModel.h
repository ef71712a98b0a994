#pragma once

#include "Models/Store/Record.h"

/// How the player stands with one early-clear reward.
class ScenarioEventSpecialItemModel final : public Ref {
public:
    void setDataFromMap(const VariantMap& entry);

    /// The reward's bonus id.
    PROPERTY(int, SpecialItemType, -1);
    /// Seconds left to earn it.
    PROPERTY(int, LimitTime, -1);
    PROPERTY(bool, GlayOutFlg);
    PROPERTY(bool, GetFlg);
    PROPERTY(bool, ReceivePresentFlg, true);
};
