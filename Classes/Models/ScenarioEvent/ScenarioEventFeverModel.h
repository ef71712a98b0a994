/*
 * Holds a fever's id and its minigame text, both read from one entry of the event's fever list.
 */
#pragma once

#include "Models/Store/Record.h"

/// A timed boost during an event.
class ScenarioEventFeverModel final : public Ref {
public:
    void setDataFromMap(const VariantMap& entry) {
        setFeverID(getInt(entry, "fever_id"));
        setMinigameText(getString(entry, "minigame_text"));
    }

    PROPERTY(int, FeverID, -1);
    PROPERTY(std::string, MinigameText);
};
