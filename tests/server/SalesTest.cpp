/*
 * Checks the combined sale list and the birthday sale list against what buying from them then
 * does. Each test sets a balance with patch, buys through the buyItem action and reads the lists
 * or the account back, so purchases within a test build on each other. Refused purchases go
 * through statusOf, which also checks that the account stayed as it was.
 */
#include "tests/server/ServerTest.h"

namespace server {
namespace {

constexpr int kPoints = 1;
// Values of "status" in the sale lists. Zero means already bought, so it must not be read as
// missing.
constexpr int kPurchased = 0, kOutOfSale = 1, kPurchasable = 2;

class SalesTest : public ServerTest {
protected:
    Json order(int shopId) { return {{"shop_item_mst_id", shopId}, {"buy_type", kPoints}, {"item_count", 1}}; }
};

TEST_F(SalesTest, EverySaleIsListedWithItsPeriodAndAnEndedOneSellsNothing) {
    // In an ended sale, and a set whose own sale has ended in a sale that goes on.
    constexpr int kEndedSet = 1750, kEndedSetOfAnOpenSale = 1800, kRichSet = 1720;
    // A set whose own sale has ended shows this end, whatever the end of the sale around it.
    constexpr int kPast = 946684800;
    patch({{"profile", {{"points", 5000}}}});
    send("buyItem", order(kRichSet));
    const Json sales = send("combinedsaleList")["combinedsale_list"];
    ASSERT_EQ(sales.size(), 4);
    struct Case {
        int end;
        std::vector<int> statuses;
        // Indexes of the set that has ended by itself and of the one that appeals. The default 99
        // lies beyond the lists here, so it matches no set.
        std::size_t ended = 99, appealing = 99;
    };
    // One row for each sale, in the order the server lists them. In the second, set 4 is out of
    // sale and ends at kPast, while its neighbours keep 2145916740.
    const Case cases[] = {
        {0, {kPurchasable}},
        {2145916740, {kPurchased, kPurchased, kPurchasable, kPurchasable, kOutOfSale, kPurchasable, kPurchasable}, 4},
        {kPast, {kOutOfSale}},
        {0, {kPurchasable, kPurchasable, kPurchasable, kPurchasable, kOutOfSale}, 4, 2}};
    for (std::size_t index = 0; index < sales.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(sales[index]["end"], cases[index].end);
        const Json& sets = sales[index]["combinedsale_item_list"];
        // Must stop the test on a mismatch, since the loop below indexes the expected statuses by
        // the server's count.
        ASSERT_EQ(sets.size(), cases[index].statuses.size());
        for (std::size_t set = 0; set < sets.size(); ++set) {
            SCOPED_TRACE(set);
            EXPECT_EQ(sets[set]["status"], cases[index].statuses[set]);
            EXPECT_EQ(sets[set]["end"], set == cases[index].ended ? kPast : cases[index].end);
            EXPECT_EQ(sets[set]["appeal_start"], set == cases[index].appealing ? 0 : -1);
        }
    }
    for (const int ended : {kEndedSet, kEndedSetOfAnOpenSale})
        EXPECT_NE(statusOf("buyItem", order(ended)), status::kOk);
}

TEST_F(SalesTest, BirthdaySetsGiveTheirStoryLetterAndPresentsAndTheBonusComesWithBoth) {
    constexpr int kStorySet = 1730, kLetterSet = 1740, kStory = 103, kLetter = 104, kPresent = 37, kBonus = 38;
    constexpr int kBonusContent = 4;
    // The points cover the two sets exactly, which the balance of 0 at the end confirms. The
    // emptied box lets the waiting presents be compared as a whole list.
    patch({{"profile", {{"points", 1000}}}, {"presents", {{"waiting", Json::array()}}}});
    // Asks for the list anew on each call, so it shows the state after the latest purchase. An
    // unknown id gives null, which fails the comparison that follows.
    const auto contentState = [&](int contentId) {
        const Json sales = send("birthdaysaleList");
        for (const Json& set : sales["birthdaysale_list"][0]["birthdaysale_item_list"]) {
            for (const Json& content : set["birthdaysale_item_detail_list"]) {
                if (content["birthdaysale_item_detail_id"] == contentId) return content;
            }
        }
        return Json();
    };
    const auto waiting = [&] {
        std::vector<int> ids;
        // Copied into a local, because a loop over a reference into the temporary that account()
        // returns would outlive it.
        const Json box = account()["presents"]["waiting"];
        for (const Json& present : box) ids.push_back(present["presentId"]);
        return ids;
    };

    send("buyItem", order(kStorySet));
    EXPECT_EQ(send("birthdaysaleList")["birthdaysale_list"][0]["birthdaysale_item_list"][0]["status"], kPurchased);
    const Json stories = account()["keepsakes"]["specialStories"];
    EXPECT_NE(std::ranges::find(stories, Json(kStory)), stories.end());
    // The story goes straight to the keepsakes, and the bonus is not given while the letter set is
    // still unbought.
    EXPECT_TRUE(waiting().empty());
    EXPECT_NE(statusOf("buyItem", order(kStorySet)), status::kOk);

    send("buyItem", order(kLetterSet));
    EXPECT_EQ(waiting(), (std::vector<int>{kPresent, kBonus}));
    EXPECT_EQ(contentState(2)["birthdaycard_status"], 1);
    EXPECT_EQ(contentState(kBonusContent)["present_status"], 0);
    // Emptying the box stands in for receiving the bonus: its present_status is 0 while it waits
    // and 1 once it has left.
    patch({{"presents", {{"waiting", Json::array()}}}});
    EXPECT_EQ(contentState(kBonusContent)["present_status"], 1);
    EXPECT_EQ(account()["profile"]["points"], 0);
    const Json letters = account()["keepsakes"]["letters"];
    EXPECT_TRUE(std::ranges::any_of(letters, [&](const Json& letter) { return letter[0] == kLetter; }));
}

}  // namespace
}  // namespace server
