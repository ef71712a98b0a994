#pragma once

#include "UtilClasses/Prelude.h"
#include "engine/ui/TableView.h"
#include "layouts/friend/cells.h"

/// A row of the friends' progress: the day on a ribbon, and what happened.
class FriendListFriendProgressCell final : public engine::TableViewCell {
public:
    using Row = layout::friend_::FriendProgressCell;
    static constexpr Size kSize = Row::kSize;

    static FriendListFriendProgressCell* create(const std::string& heading, const std::string& body) {
        return engine::makeWith<FriendListFriendProgressCell>(&FriendListFriendProgressCell::initWithTexts, heading,
                                                              body);
    }

private:
    bool initWithTexts(const std::string& heading, const std::string& body);
};
