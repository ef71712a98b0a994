#pragma once

#include "Models/Store/Record.h"

/// A turning point: the love points that each route asks for.
class RouteSelectModel final : public Ref {
public:
    void setDataFromMap(const VariantMap& entry) {
        setMissionID(getInt(entry, "id"));
        setARouteParameter(getInt(entry, "route_a_parameter"));
        setBRouteParameter(getInt(entry, "route_b_parameter"));
    }

    PROPERTY(int, MissionID);
    PROPERTY(int, ARouteParameter);
    PROPERTY(int, BRouteParameter);
};
