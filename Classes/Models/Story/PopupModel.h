/*
 * Keeps a popup's kind and its "data" map, which stays unparsed here for whoever shows the popup
 * to read.
 */
#pragma once

#include "Models/Store/Record.h"

/// The popup that a scene ends with.
class PopupModel final : public Ref {
public:
    enum class PopupType { None = 0, CharacterPresent = 1 };

    void setDataFromMap(const VariantMap& entry) {
        setType(static_cast<PopupType>(getInt(entry, "type")));
        setData(getMap(entry, "data"));
    }

    PROPERTY(PopupType, Type);
    PROPERTY(VariantMap, Data);
};
