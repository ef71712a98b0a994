#pragma once

#include "UtilClasses/Prelude.h"
#include "engine/ui/TableView.h"

/// A row of the friends' progress: the day on a ribbon, and what happened.
class FriendListFriendProgressCell final : public engine::TableViewCell {
public:
    static constexpr Size kSize{640, 130};

    static FriendListFriendProgressCell* create(const std::string& heading, const std::string& body) {
        return engine::makeWith<FriendListFriendProgressCell>(&FriendListFriendProgressCell::initWithTexts, heading,
                                                              body);
    }

private:
    bool initWithTexts(const std::string& heading, const std::string& body);
};
