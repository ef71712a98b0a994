#pragma once

#include "Models/ScenarioEvent/ScenarioEventEpilogueItemModel.h"
#include "Models/Store/Record.h"

/// An event's epilogue sale.
class ScenarioEventEpilogueModel final : public Ref {
public:
    void setDataFromMap(const VariantMap& entry);

    PROPERTY(int, EventId, -1);
    PROPERTY(int, StartedAt, -1);
    PROPERTY(int, EndedAt, -1);
    /// A second period after the regular one, which the master may leave out.
    PROPERTY(int, ExStartedAt, -1);
    PROPERTY(int, ExEndedAt, -1);
    PROPERTY(RefList<ScenarioEventEpilogueItemModel>, ScenarioEventEpilogueItemModelList);
};
