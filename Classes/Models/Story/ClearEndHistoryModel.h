/*
 * Copies one row into a record of a reached ending; the character's id is read from "chara_id".
 */
#pragma once

#include "Models/Store/Record.h"

/// An ending that the player has reached.
class ClearEndHistoryModel final : public Ref {
public:
    void setDataFromMap(const VariantMap& row) {
        setDate(getInt(row, "date"));
        setCharacterId(getInt(row, "chara_id"));
        setClearEndName(getString(row, "clear_end_name"));
    }

    PROPERTY(int, Date);
    PROPERTY(int, CharacterId);
    PROPERTY(std::string, ClearEndName);
};
