/*
 * Puts a friend's row into popups that hold a tagged placeholder and checks that the row replaces
 * it. The same player goes through three popups, one for each combination of neighbours above and
 * below that is tried.
 */
#include "BaseClasses/EasyPopup.h"
#include "Layers/Friend/FriendListTableCell.h"
#include "Layers/Friend/FriendPopupParts.h"
#include "tests/popups/PopupsTest.h"
#include "tests/support/RecordingHost.h"

namespace {

namespace parts = friend_popup;

class FriendPopupRow : public PopupsTest {
protected:
    static int rows(const engine::Node* content) {
        int count = 0;
        // Looks at direct children only. The cast gives null for any other kind of node, so the
        // placeholder is not counted.
        for (const engine::Node* child : content->getChildren())
            count += dynamic_cast<const FriendListTableCell*>(child) != nullptr;
        return count;
    }

    test::RecordingHost host_;
};

TEST_F(FriendPopupRow, TheFriendsRowTakesThePlaceholdersPlaceInEveryPopupThatShowsIt) {
    auto* player = engine::make<FriendListModel>();
    player->setNickname("カミーユ");
    for (const auto& [upper, lower] : {std::pair{true, false}, {false, false}, {false, true}}) {
        const RefPtr<EasyPopup> popup = EasyPopup::createByTemplate(825, "title");
        engine::Node* content = popup->getContentLayer();
        auto* placeholder = engine::Node::create();
        // The placeholder is a plain node, and this tag is all that marks it.
        placeholder->setTag(parts::kRowPlaceholder);
        content->addChild(placeholder);

        parts::addFriendRow(popup.get(), player, parts::friendRowPlace(false, upper, lower));
        // Both checks are needed: the placeholder must go, and exactly one row must come.
        EXPECT_EQ(content->getChildByTag(parts::kRowPlaceholder), nullptr) << upper << lower;
        EXPECT_EQ(rows(content), 1) << upper << lower;
    }
}

}  // namespace
