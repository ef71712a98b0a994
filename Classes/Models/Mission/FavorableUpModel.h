#pragma once

#include "Models/Store/Record.h"

/// The love points that a ticket brought.
class FavorableUpModel final : public Ref {
public:
    // Before the gain.
    int getNowLovePa() const { return getTotalLovePa() - getAddLovePa(); }
    int getNowLovePb() const { return getTotalLovePb() - getAddLovePb(); }

    void setDataFromMap(const VariantMap& entry) {
        setAddLovePa(getInt(entry, "add_love_p_a"));
        setAddLovePb(getInt(entry, "add_love_p_b"));
        setTotalLovePa(getInt(entry, "total_love_p_a"));
        setTotalLovePb(getInt(entry, "total_love_p_b"));
    }

    PROPERTY(int, AddLovePa);
    PROPERTY(int, AddLovePb);
    PROPERTY(int, TotalLovePa);
    PROPERTY(int, TotalLovePb);
};
