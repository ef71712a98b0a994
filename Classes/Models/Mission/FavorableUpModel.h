/*
 * Reads two kinds of love points, each as a gain and as the total after it, and finds the value
 * before the gain by subtraction: a total of 120 with a gain of 20 gives 100. Nothing is clamped
 * at 0.
 */
#pragma once

#include "Models/Store/Record.h"
#include "UtilClasses/Network/AnswerKeys.h"

/// The love points that a ticket brought.
class FavorableUpModel final : public Ref {
public:
    // Before the gain.
    int getNowLovePa() const { return getTotalLovePa() - getAddLovePa(); }
    int getNowLovePb() const { return getTotalLovePb() - getAddLovePb(); }

    void setDataFromMap(const VariantMap& entry) {
        setAddLovePa(getInt(entry, out::kAddLovePA));
        setAddLovePb(getInt(entry, out::kAddLovePB));
        setTotalLovePa(getInt(entry, out::kTotalLovePA));
        setTotalLovePb(getInt(entry, out::kTotalLovePB));
    }

    PROPERTY(int, AddLovePa);
    PROPERTY(int, AddLovePb);
    PROPERTY(int, TotalLovePa);
    PROPERTY(int, TotalLovePb);
};
