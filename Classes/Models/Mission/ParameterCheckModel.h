#pragma once

#include "Models/Store/Record.h"

/// A parameter check: the elegance it asks for, and the present for passing.
class ParameterCheckModel final : public Ref {
public:
    void setDataFromMap(const VariantMap& entry) {
        setMissionID(getInt(entry, "id"));
        setParameter(getInt(entry, "parameter"));
        setPresentItemID(getInt(entry, "present_item_mst_id"));
        setItemCount(getInt(entry, "item_count"));
    }

    PROPERTY(int, MissionID);
    PROPERTY(int, Parameter);
    PROPERTY(int, PresentItemID);
    PROPERTY(int, ItemCount);
};
