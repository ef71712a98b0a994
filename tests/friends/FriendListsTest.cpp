/*
 * Covers two parts of the friend screens that need no screen: shortening a text for the progress
 * panel, and ordering and filtering friends for the list. The order depends on a static sort type
 * that the comparison reads, so it has to be set before sorting and put back afterwards.
 */
#include "Layers/Friend/LayerFriendList.h"
#include "Layers/Friend/LayerFriendTop.h"
#include "engine/base/FileUtils.h"
#include "tests/support/Paths.h"
#include "tests/support/RecordingHost.h"

namespace {

class FriendListsTest : public testing::Test {
protected:
    FriendListsTest() { engine::FileUtils::setAssetsPath(test::buildFolder() / "content/assets/"); }

    static RefPtr<FriendListModel> friendWith(int index, int avatarPoint, float login, bool greeted) {
        auto* friend_ = engine::make<FriendListModel>();
        friend_->setIndex(index);
        friend_->setAvatarPoint(avatarPoint);
        friend_->setLoginTiming(login);
        friend_->setGreeting(greeted);
        return friend_;
    }

    test::RecordingHost host_;
};

TEST_F(FriendListsTest, TheProgressPanelCutsLongTextsAtWholeCharacters) {
    // The limit itself: 96 narrow characters stay whole, and a 97th brings the cut and the dots.
    const std::string ascii(96, 'a');
    EXPECT_EQ(LayerFriendTop::excerpt(ascii), ascii);
    EXPECT_EQ(LayerFriendTop::excerpt(ascii + "b"), ascii + "...");
    // 48 full-width characters are 96 wide and stay whole; one more is cut at 96 bytes, that is 32 characters.
    std::string wide;
    // Each of these takes three bytes but counts as two wide, so 48 of them are 144 bytes and 96
    // wide.
    for (int i = 0; i < 48; ++i) wide += "恋";
    EXPECT_EQ(LayerFriendTop::excerpt(wide), wide);
    EXPECT_EQ(LayerFriendTop::excerpt(wide + "恋"), wide.substr(0, 96) + "...");
    // A cut that would fall inside a character stops before it.
    const std::string shifted = "a" + wide;
    // One byte and 31 characters of three bytes make 94. The next character would end at byte 97,
    // past the cut at 96.
    EXPECT_EQ(LayerFriendTop::excerpt(shifted), shifted.substr(0, 94) + "...");
}

TEST_F(FriendListsTest, TheMenuOrdersAndTheGreetingsChooseFriends) {
    // The values differ within each sort key, so there are no ties that an unstable sort could
    // order either way.
    const RefList<FriendListModel> friends = {friendWith(2, 50, 3, true), friendWith(0, 10, 9, false),
                                              friendWith(1, 90, 1, false)};
    const auto order = [&](LayerFriendList::SortType type) {
        LayerFriendList::nowSortType = type;
        // Sorting a copy lets each order start from the same list.
        RefList<FriendListModel> sorted = friends;
        std::ranges::sort(sorted, [](const RefPtr<FriendListModel>& a, const RefPtr<FriendListModel>& b) {
            return LayerFriendList::sort(a, b);
        });
        std::vector<int> indexes;
        for (const RefPtr<FriendListModel>& friend_ : sorted) indexes.push_back(friend_->getIndex());
        return indexes;
    };
    EXPECT_EQ(order(LayerFriendList::SortType::ByIndex), (std::vector{0, 1, 2}));
    // Charm puts the highest first (90, 50, 10), while the login timing below puts the lowest
    // first (1, 3, 9).
    EXPECT_EQ(order(LayerFriendList::SortType::ByCharm), (std::vector{1, 2, 0}));
    EXPECT_EQ(order(LayerFriendList::SortType::ByLoginTiming), (std::vector{1, 2, 0}));
    // The sort type is static and would otherwise carry over into later tests.
    LayerFriendList::nowSortType = LayerFriendList::SortType::None;

    const RefList<FriendListModel> ungreeted = LayerFriendList::getGreetingFriends(friends);
    ASSERT_EQ(ungreeted.size(), 2u);
    EXPECT_EQ(ungreeted[0]->getIndex(), 0);
    EXPECT_EQ(ungreeted[1]->getIndex(), 1);
}

}  // namespace
