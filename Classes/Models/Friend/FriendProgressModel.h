/*
 * Copies one feed entry's code, text and time out of a map by their literal keys; filling a record
 * again overwrites all three.
 */
#pragma once

#include "Models/Store/Record.h"

/// One entry of the feed of friends' progress.
class FriendProgressModel final : public Ref {
public:
    void setDataFromMap(const VariantMap& entry) {
        setFriendSearchCode(getString(entry, "friend_search_code"));
        setText(getString(entry, "text"));
        setTimeStamp(getInt(entry, "timestamp"));
    }

    PROPERTY(std::string, FriendSearchCode);
    PROPERTY(std::string, Text);
    PROPERTY(int, TimeStamp);
};
