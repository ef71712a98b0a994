#include "tests/server/ServerTest.h"

namespace server {
namespace {

constexpr int kPoints = 1;
constexpr int kPurchased = 0, kOutOfSale = 1, kPurchasable = 2;

class SalesTest : public ServerTest {
protected:
    Json order(int shopId) { return {{"shop_item_mst_id", shopId}, {"buy_type", kPoints}, {"item_count", 1}}; }
};

TEST_F(SalesTest, EverySaleIsListedWithItsPeriodAndAnEndedOneSellsNothing) {
    constexpr int kEndedSet = 1750, kDeadlineSet = 1710;
    patch({{"profile", {{"points", 5000}}}});
    send("buyItem", order(kDeadlineSet));
    const Json sales = send("combinedsaleList")["combinedsale_list"];
    ASSERT_EQ(sales.size(), 3);
    struct Case {
        int end;
        std::vector<int> statuses;
    };
    const Case cases[] = {{0, {kPurchasable}}, {2145916740, {kPurchased, kPurchasable}}, {946684800, {kOutOfSale}}};
    for (std::size_t index = 0; index < sales.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(sales[index]["end"], cases[index].end);
        const Json& sets = sales[index]["combinedsale_item_list"];
        ASSERT_EQ(sets.size(), cases[index].statuses.size());
        for (std::size_t set = 0; set < sets.size(); ++set) {
            EXPECT_EQ(sets[set]["status"], cases[index].statuses[set]);
            EXPECT_EQ(sets[set]["appeal_start"], -1);
        }
    }
    EXPECT_NE(statusOf("buyItem", order(kEndedSet)), status::kOk);
}

}  // namespace
}  // namespace server
