/*
 * Joins two sources in one object: `setDataFromMap` fills in what the master entry describes,
 * while the player's own progress keeps its defaults until the manager sets it from the database.
 */
#pragma once

#include "Models/Store/Record.h"

/// One mission of the newcomer board.
class NewcomerModel final : public Ref {
public:
    /// The missions that screens know by id.
    enum Id { kGacha = 1, kMiniGame, kFriendRequest, kFirstTickets, kMyPage, kIntroduction, kMoreTickets, kReadLetter };
    // The values are the numbers stored in the database, which the manager casts straight to this
    // type, so they must not be renumbered. The present for completing the whole board uses them
    // too.
    enum class PresentStatus { NotEarned = -1, Waiting = 0, Received = 1 };

    void setDataFromMap(const VariantMap& entry) {
        setNewcomerId(getInt(entry, "newcomer_mission_id"));
        setName(getString(entry, "mission_name"));
        setDescription(getString(entry, "description"));
        setButtonName(getString(entry, "button_name"));
        setPresentId(getInt(entry, "present_id"));
        setOrderNo(getInt(entry, "order_no"));
        setStart(getInt(entry, "start"));
        setEnd(getInt(entry, "end"));
    }

    PROPERTY(int, NewcomerId, -1);
    PROPERTY(std::string, Name);
    PROPERTY(std::string, Description);
    PROPERTY(std::string, ButtonName);
    PROPERTY(int, PresentId, -1);
    /// Its cell, 1 to 9; 5 is the free centre.
    PROPERTY(int, OrderNo, -1);
    PROPERTY(int, Start, -1);
    PROPERTY(int, End, -1);
    PROPERTY(bool, IsAchieve);
    PROPERTY(PresentStatus, PresentStatus, PresentStatus::NotEarned);
};
