/*
 * Checks what players own, through requests to a test server: buying, using, wearing, deleting and
 * receiving things. The tests set up the account with patch(), send requests, and read the result
 * from the reply or from account().
 */
#include "tests/server/ServerTest.h"

namespace server {
namespace {

constexpr int kTicket = 10, kTicketPack = 1101, kDress = 10502, kDressOffer = 20502;

Json purchase(int shopId, int units, int currency = 1) {
    return {{"buy_type", currency}, {"shop_item_mst_id", shopId}, {"item_count", units}};
}

TEST_F(ServerTest, APurchaseCostsItsPriceAndIsRefusedWhenAnythingIsWrong) {
    patch({{"profile", {{"points", 1000}, {"gold", 1500}}}, {"items", {{"counts", {{"10", 0}}}}}});
    // Wrong are, in turn, the amounts 9, 0 and -1, an unknown offer, the wrong currency for either
    // offer, and two of a dress.
    for (const Json& wrong :
         {purchase(kTicketPack, 9), purchase(kTicketPack, 0), purchase(kTicketPack, -1), purchase(-1, 1),
          purchase(kTicketPack, 1, 2), purchase(kDressOffer, 1, 1), purchase(kDressOffer, 2, 2)}) {
        EXPECT_NE(statusOf("buyItem", wrong), status::kOk) << wrong;
    }
    const Json bought = send("buyItem", purchase(kTicketPack, 2));
    // Two packs make 10 tickets from none, so a pack holds five.
    EXPECT_EQ(bought["item_count"], 10);
    EXPECT_LT(bought["point"], 1000);
    // The dress takes all of the 1500 gold, so it also shows that the refused requests took none.
    EXPECT_EQ(send("buyItem", purchase(kDressOffer, 1, 2))["gold"], 0);
}

TEST_F(ServerTest, AnItemIsNeverUsedForNothing) {
    patch({{"profile", {{"tickets", 4}}}});
    // With 4 story tickets using two is refused as a whole, and no item is lost: the next use
    // still leaves 1.
    EXPECT_EQ(statusOf("useItem", {{"item_mst_id", kTicket}, {"item_count", 2}}), 1003);
    EXPECT_EQ(send("useItem", {{"item_mst_id", kTicket}, {"item_count", 1}})["item_count"], 1);
    EXPECT_EQ(send("badge")["story_ticket"], 5);
}

TEST_F(ServerTest, OnlyOwnedClothesCanBeWornAndBothAvatarsWearThem) {
    const Json outfit = {{"avatar_type", 1}, {"item_list", Json::array({{{"item_mst_id", kDress}}})}};
    EXPECT_NE(statusOf("changeAvatar", outfit), status::kOk);
    send("buyItem", purchase(kDressOffer, 1, 2));
    send("changeAvatar", outfit);
    EXPECT_EQ(account()["wardrobe"]["garden"], Json({kDress, 11001}));
    // A dress that is being worn can't be deleted.
    EXPECT_NE(statusOf("deleteAvatar", {{"item_mst_id", kDress}}), status::kOk);
}

TEST_F(ServerTest, CharmIsOwnedWithTheAvatarAndGoesWithIt) {
    constexpr int kGown = 10503, kGownOffer = 20503, kGownCharm = 120, kGownPrice = 400, kCycles = 8;
    // Exactly enough for 8 * 400 = 3200 points. Ending at 0 shows that each gown cost its price
    // and that deleting gave nothing back.
    patch({{"profile", {{"points", kCycles * kGownPrice}}}});
    const auto charm = [&] { return account()["profile"]["charm"].get<int>(); };
    const int before = charm();
    for (int cycle = 0; cycle < kCycles; ++cycle) {
        send("buyItem", purchase(kGownOffer, 1));
        // Checked in every cycle, because a charm that was added twice or not taken off would pile
        // up.
        EXPECT_EQ(charm(), before + kGownCharm);
        send("deleteAvatar", {{"item_mst_id", kGown}});
        EXPECT_EQ(charm(), before);
    }
    EXPECT_EQ(account()["profile"]["points"], 0);

    // An avatar that came as a present goes the same way, and charm never falls below none.
    constexpr int kAvatarPresent = 19;
    patch({{"presents", {{"waiting", Json::array({{{"serial", 1}, {"presentId", kAvatarPresent}}})}}}});
    send("setPresent", {{"present_type", 0}});
    // Received avatars are added at the end, so the last one is the present.
    const int given = account()["wardrobe"]["owned"].back();
    send("deleteAvatar", {{"item_mst_id", given}});
    EXPECT_EQ(charm(), before);
    patch({{"profile", {{"charm", 0}}}});
    send("deleteAvatar", {{"item_mst_id", 10204}});
    EXPECT_EQ(charm(), 0);
}

TEST_F(ServerTest, ReceivingAllTakesTheTwentyNewestThatFit) {
    constexpr int kTicketPresent = 1, kAvatarPresent = 19;
    Json waiting = Json::array();
    for (int serial = 1; serial <= 25; ++serial) {
        // The newest present is an avatar, and with no room it can't be taken. It still uses up
        // one of the twenty places.
        waiting.push_back({{"serial", serial}, {"presentId", serial == 25 ? kAvatarPresent : kTicketPresent}});
    }
    patch({{"presents", {{"waiting", waiting}}},
           {"profile", {{"roomLimit", 0}}},
           {"wardrobe", {{"owned", Json::array()}}}});
    const Json results = send("setPresent", {{"present_type", 0}})["present_list"];
    EXPECT_EQ(results.size(), 20u);
    EXPECT_NE(results[0]["status"], 1);
    // Five that were too old for this round, plus the avatar that didn't fit.
    EXPECT_EQ(send("badge")["present"], 6);
    // The account starts with 2 tickets, and 19 of the 20 presents tried were tickets.
    EXPECT_EQ(account()["items"]["counts"]["10"], 2 + 19);
}

}  // namespace
}  // namespace server
