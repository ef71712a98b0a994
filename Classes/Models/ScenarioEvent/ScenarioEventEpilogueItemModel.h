#pragma once

#include "Models/Store/Record.h"

/// One partner's epilogue on sale.
class ScenarioEventEpilogueItemModel final : public Ref {
public:
    void setDataFromMap(const VariantMap& entry);

    PROPERTY(int, StartedAt, -1);
    PROPERTY(int, EndedAt, -1);
    PROPERTY(int, CharaId, -1);
    PROPERTY(int, AppealId, -1);
    PROPERTY(int, ItemId, -1);
    PROPERTY(int, ShopId, -1);
    PROPERTY(int, TicketId, -1);
    PROPERTY(int, ChapterId, -1);
    PROPERTY(int, PointPrice, -1);
    /// This and the flags come from the server, and are -1 until it has named the partner.
    PROPERTY(int, LimitTime, -1);
    PROPERTY(int, EpilogFlg, -1);
    PROPERTY(int, SweetCompFlg, -1);
    PROPERTY(int, PremierCompFlag, -1);
};
