/*
 * Plays the event's draw, which is paid in medals, and checks its price, the pieces it wins, the
 * bonus for a count of draws and its refusals. The tests set the account up with patch, draw, and
 * read the medals and presents back from the account. The numbers rest on the seeded player having
 * drawn once, so the first draw a test makes is the second of eight, unless it clears the draws.
 */
#include "tests/server/ServerTest.h"

namespace server {
namespace {

constexpr int kGacha = 5001;
// kRarePresent comes with kRarePiece, kThirdDrawBonus with the third draw whatever it wins. Both
// are ids of presents, looked for in the box.
constexpr int kRarePiece = 500106, kRarePresent = 41, kThirdDrawBonus = 44;

Json drawOf(int gachaId, int draws = 1) {
    return {{"gacha_mst_id", gachaId}, {"gacha_play_count", draws}};
}

// Sets the medals held, item 33, rather than adding to them: 30 less the 2 of the next draw leaves
// the 28 expected below.
Json medals(int count) {
    return {{"items", {{"counts", {{"33", count}}}}}};
}

int presentsWaiting(const Json& account, int presentId) {
    return static_cast<int>(std::ranges::count_if(
        account["presents"]["waiting"], [&](const Json& present) { return present["presentId"] == presentId; }));
}

class EventGachaTest : public ServerTest {};

TEST_F(EventGachaTest, TheListGivesTheMedalsHeldThePriceOfTheNextDrawAndThePiecesWon) {
    // A lived-in account has drawn once and won one piece.
    const Json listed = send("getSpecialGacha")["gacha_list"];
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0], Json::parse(R"({"gacha_id": 5001, "gacha_item_count": 2, "gacha_required_item_count": 2,
                                         "gacha_execution_count": 1, "panel_list": [{"panel_mst_id": 500102}]})"));
}

TEST_F(EventGachaTest, EachDrawWinsANewPieceAndTheBonusOfItsCountUntilAllAreWon) {
    patch(medals(30));
    // Fixes what the next draw wins, so its answer can be compared whole. The later draws are left
    // to chance.
    patch({{"eventGacha", {{"queued", {kRarePiece}}}}});
    const Json first = send("setSpecialGacha", drawOf(kGacha));
    EXPECT_EQ(first, Json::parse(R"({"item_list": [{"present_item_id": 41}],
                                     "panel_list": [{"gacha_panel_id": 500106, "panel_count": 1}]})"));
    Json held = account();
    EXPECT_EQ(held["items"]["counts"]["33"], 28) << "the second draw costs two";
    EXPECT_EQ(presentsWaiting(held, kRarePresent), 1);
    EXPECT_EQ(presentsWaiting(held, kThirdDrawBonus), 0);

    // The third draw earns its bonus, which goes to the box without being reported.
    send("setSpecialGacha", drawOf(kGacha));
    EXPECT_EQ(presentsWaiting(account(), kThirdDrawBonus), 1);

    // Three pieces are won by now: the seeded one, the rare one and that of the third draw. Draws
    // 4 to 8 must each add another, which makes eight.
    std::set<int> won;
    const Json listed = send("getSpecialGacha")["gacha_list"][0];
    for (const Json& piece : listed["panel_list"]) won.insert(piece["panel_mst_id"].get<int>());
    for (int draw = 4; draw <= 8; ++draw) {
        const int piece = send("setSpecialGacha", drawOf(kGacha))["panel_list"][0]["gacha_panel_id"];
        EXPECT_TRUE(won.insert(piece).second) << "drawn twice: " << piece;
    }
    EXPECT_EQ(won.size(), 8u);
    // From the third draw on the price is 3, and draws 3 to 8 are six: 28 - 18 = 10. Ten medals
    // are left, so the refusal that follows is not about the price.
    EXPECT_EQ(account()["items"]["counts"]["33"], 28 - 6 * 3);
    EXPECT_NE(statusOf("setSpecialGacha", drawOf(kGacha)), status::kOk) << "nothing is left to win";
}

TEST_F(EventGachaTest, ADrawIsRefusedWithoutTheMedalsOrForAnotherGachaOrCount) {
    patch(medals(1));
    for (const Json& wrong : {drawOf(kGacha), drawOf(kGacha, 2), drawOf(kGacha, 0), drawOf(101), drawOf(12345)}) {
        EXPECT_NE(statusOf("setSpecialGacha", wrong), status::kOk) << wrong;
    }
    // Without earlier draws the price falls back to 1, so the medal that was too little above is
    // now enough.
    patch({{"eventGacha", {{"draws", Json::array()}, {"pieces", Json::array()}}}});
    send("setSpecialGacha", drawOf(kGacha));
    EXPECT_EQ(account()["items"]["counts"]["33"], 0) << "the first draw costs one";
}

TEST_F(EventGachaTest, AReplayedDrawIsPaidOnce) {
    patch(medals(5));
    // Built once and sent twice as it is, which makes the second a replay; two calls of send would
    // be two draws.
    const std::string body = bodyOf(Json::array({{{"action", "setSpecialGacha"}, {"data", drawOf(kGacha)}}}));
    // The header's timestamp is the time of each answer; what the draw gave must be the same.
    const Json first = server_->answer(body)["response"];
    EXPECT_EQ(server_->answer(body)["response"], first);
    // 5 - 2 = 3. A second payment, at the third draw's price of 3, would have left none.
    EXPECT_EQ(account()["items"]["counts"]["33"], 3);
}

}  // namespace
}  // namespace server
