/*
 * Holds an event's period and pictures as properties that setDataFromMap fills from a master
 * entry.
 */
#pragma once

#include "Models/Store/Record.h"

/// The period and the look of one event.
class ScenarioEventCommonModel final : public Ref {
public:
    void setDataFromMap(const VariantMap& entry);

    PROPERTY(int, EventID, -1);
    // Start and End are the bounds that decide whether the event is running. Both stay -1 when the
    // master has no entry for the event.
    PROPERTY(int, Start, -1);
    PROPERTY(int, End, -1);
    /// As rrggbb.
    PROPERTY(std::string, TextColor, "86581e");
    PROPERTY(std::string, Background);
    PROPERTY(std::string, FrameTop);
    PROPERTY(std::string, FrameBottom);
    PROPERTY(std::string, Title1);
    PROPERTY(std::string, Title2);
    PROPERTY(std::string, LabelBackground1);
    PROPERTY(std::string, LabelBackground2);
    PROPERTY(std::string, Introduction);
    PROPERTY(std::string, EarlyFirstClearItemOn);
    PROPERTY(std::string, EarlyFirstClearItemOff);
    PROPERTY(std::string, EarlyLastClearItemOn);
    PROPERTY(std::string, EarlyLastClearItemOff);
    PROPERTY(std::string, ShopCombinedSaleTitle);
};
