/*
 * Checks how the event is played and paid for: the make-up contest, which turns stamina into
 * beauty and gold, and the shop, which sells the partners' epilogues and the event's sets. SetUp
 * gives the player known amounts and an empty present box, so the tests can expect exact sums.
 * Purchases that should succeed go through buy, which returns the answer, and those that may be
 * refused through buyStatus. What was bought is then looked up in the account, as presents or as a
 * letter.
 */
#include <gmock/gmock.h>

#include "tests/server/ServerTest.h"

namespace server {
namespace {

using testing::SizeIs;

constexpr int kEvent = 1;
const Json kInEvent = {{"event_mst_id", kEvent}};

/// A regular player who has entered the masked ball with its first lead.
class EventShopTest : public ServerTest {
protected:
    void SetUp() override {
        // The end 1s is one with partner 1 and lets his epilogue be bought. beauty and totalBeauty
        // differ, so that a test can tell which of them an answer shows.
        const Json story = {{"beauty", 900}, {"totalBeauty", 1200}, {"endings", {"1s"}}};
        patch({{"scenarioEvents", {{"entries", {{{"eventId", kEvent}, {"enteredAt", 0}, {"partner", 1}}}}}},
               {"profile", {{"stamina", 100}, {"gold", 1000}, {"points", 1000}}},
               {"presents", {{"waiting", Json::array()}}},
               {"eventStory", {{"events", {{"1", story}}}}}});
    }

    // Plays one round against the first rival listed, with its result queued so that chance has no
    // part in it. at(0) throws when no rival is listed, rather than sending a round without one.
    Json makeUp(bool isExcellent) {
        patch({{"eventMakeup", {{"queued", {isExcellent}}}}});
        const Json rivals = send("eventMinigame", kInEvent)["friend_list"];
        return send("eventSetMinigame",
                    {{"event_mst_id", kEvent}, {"friend_search_code", rivals.at(0)["friend_search_code"]}});
    }
    std::vector<int> waitingPresents() {
        std::vector<int> ids;
        // The copy keeps the list alive through the loop, whatever account() returns.
        const Json box = account()["presents"]["waiting"];
        for (const Json& present : box) ids.push_back(present["presentId"]);
        return ids;
    }
    bool hasLetter(int letterId) {
        bool has = false;
        const Json letters = account()["keepsakes"]["letters"];
        // A letter is stored as an array with its id in front.
        for (const Json& letter : letters) has |= letter[0] == letterId;
        return has;
    }
    // buy_type 1 pays with points, the jewels; 2 would pay with gold.
    Json buy(int shopId) { return send("buyItem", {{"shop_item_mst_id", shopId}, {"item_count", 1}, {"buy_type", 1}}); }
    int buyStatus(int shopId) {
        return statusOf("buyItem", {{"shop_item_mst_id", shopId}, {"item_count", 1}, {"buy_type", 1}});
    }
};

TEST_F(EventShopTest, AMakeUpCostsStaminaAndItsBeautyCountsInTheEventsStatus) {
    const Json before = send("eventStatus", kInEvent);
    EXPECT_EQ(before["event_p"], 900);
    EXPECT_EQ(before["total_event_p"], 1200);
    const Json rivals = send("eventMinigame", kInEvent)["friend_list"];
    ASSERT_THAT(rivals, SizeIs(3));
    EXPECT_GT(rivals[0]["event_parameter"], 0);

    // Stamina 100 - 20 = 80, beauty 900 + 120 = 1020, gold 1000 + 200 = 1200.
    const Json excellent = makeUp(true);
    EXPECT_EQ(excellent, (Json{{"result", 1},
                               {"stamina_point", 80},
                               {"add_minigame_point", 120},
                               {"total_minigame_point", 1020},
                               {"add_gold", 200},
                               {"total_gold", 1200}}));
    // A plain round is worth 80 beauty, the base that the fevers below turn into 160 and 240.
    EXPECT_EQ(makeUp(false)["result"], 0);
    // The opening fever, which choosing the partner started, doubles the beauty.
    patch({{"scenarioEvents", {{"entries", {{{"eventId", kEvent}, {"partner", 1}, {"chosenAt", server_->now()}}}}}}});
    EXPECT_EQ(makeUp(false)["add_minigame_point"], 160);
    // The orb's fever triples it.
    patch({{"scenarioEvents",
            {{"entries", {{{"eventId", kEvent}, {"partner", 1}, {"itemFeverUntil", server_->now() + 60}}}}}}});
    EXPECT_EQ(makeUp(false)["add_minigame_point"], 240);
    patch({{"scenarioEvents", {{"entries", {{{"eventId", kEvent}, {"partner", 1}, {"chosenAt", 0}}}}}}});
    const Json status = send("eventStatus", kInEvent);
    // The four rounds gave 120 + 80 + 160 + 240 = 600, which is added to both sums: 900 + 600 and
    // 1200 + 600.
    EXPECT_EQ(status["event_p"], 1500);
    EXPECT_EQ(status["total_event_p"], 1800);

    const Json history = send("eventMinigameHistory", kInEvent)["minigame_list"];
    // Four of the six rows are the rounds played here, newest first: row 0 is the tripled one, row
    // 1 the doubled one and row 3 the excellent one.
    ASSERT_THAT(history, SizeIs(6));
    EXPECT_EQ(history[0]["result"], 0);
    EXPECT_EQ(history[0]["total_minigame_p"], 1500);
    EXPECT_EQ(history[0]["training_minigame_p"], 240);
    EXPECT_EQ(history[1]["training_minigame_p"], 160);
    EXPECT_EQ(history[3]["total_gold"], 1200);
}

TEST_F(EventShopTest, AMakeUpWantsTwentyStaminaARivalAndAPartnerAndTheHistoryKeepsTwenty) {
    const std::string rival = send("eventMinigame", kInEvent)["friend_list"][0]["friend_search_code"];
    // Sends a given code and returns the status, since makeUp always takes a listed rival and
    // could not reach these refusals.
    const auto play = [&](const std::string& code) {
        return statusOf("eventSetMinigame", {{"event_mst_id", kEvent}, {"friend_search_code", code}});
    };
    patch({{"profile", {{"stamina", 19}}}});
    EXPECT_NE(play(rival), status::kOk);
    // 19 was one short of the price. With exactly 20 the refusals that follow must come from the
    // rival, the event or the partner.
    patch({{"profile", {{"stamina", 20}}}});
    EXPECT_NE(play("nobody"), status::kOk);
    // Her own search code belongs to a real player, but she cannot be her own rival.
    EXPECT_NE(play(send("userStatusDetail")["friend_search_code"]), status::kOk);
    EXPECT_NE(statusOf("eventSetMinigame", {{"event_mst_id", 99}, {"friend_search_code", rival}}), status::kOk);
    patch({{"scenarioEvents", {{"entries", {{{"eventId", kEvent}, {"partner", -1}}}}}}});
    EXPECT_NE(play(rival), status::kOk);
    // With a partner chosen the same round passes. It needs all 20 stamina, so the refused
    // attempts above took none.
    patch({{"scenarioEvents", {{"entries", {{{"eventId", kEvent}, {"partner", 4}}}}}}});
    EXPECT_EQ(play(rival), status::kOk);

    patch({{"profile", {{"stamina", 100'000}}}});
    // With the round just played these make 22, so the oldest have to drop out of the history.
    for (int i = 0; i < 21; ++i) makeUp(false);
    EXPECT_THAT(send("eventMinigameHistory", kInEvent)["minigame_list"], SizeIs(20));
}

TEST_F(EventShopTest, AnEpilogueIsSoldOnceWithHisClothesHisLetterAndItsMark) {
    // It is sold as his clothes, under their shop id and at their price, not those of the epilogue master.
    constexpr int kEpilogueShopId = 21401, kClothesPresent = 107, kLetter = 105;
    EXPECT_NE(buyStatus(31401), status::kOk);
    EXPECT_EQ(send("eventStoryStatus", kInEvent)["chara_list"][0]["epilog_flg"], 0);
    // The answer gives the points left: 1000 - 280 = 720.
    EXPECT_EQ(buy(kEpilogueShopId)["point"], 1000 - 280);
    // The box was empty before, so the clothes are all that the sale put there; the letter goes to
    // the keepsakes instead.
    EXPECT_EQ(waitingPresents(), (std::vector<int>{kClothesPresent}));
    EXPECT_TRUE(hasLetter(kLetter));
    const Json partners = send("eventStoryStatus", kInEvent)["chara_list"];
    EXPECT_EQ(partners[0]["epilog_flg"], 1);
    EXPECT_EQ(partners[1]["epilog_flg"], 0);

    // 720 points would pay for it again, so it is refused because it was sold already.
    EXPECT_NE(buyStatus(kEpilogueShopId), status::kOk);
    // Only after an end with him, and for enough jewels.
    EXPECT_NE(buyStatus(21404), status::kOk);
    // Adds an end with partner 4. 279 points are one short of the price and 280 pay it exactly, so
    // the two attempts differ in nothing but the points.
    const Json bothEnded = {{"endings", {"1s", "4p"}}};
    patch({{"eventStory", {{"events", {{"1", bothEnded}}}}}, {"profile", {{"points", 279}}}});
    EXPECT_NE(buyStatus(21404), status::kOk);
    patch({{"profile", {{"points", 280}}}});
    EXPECT_EQ(buyStatus(21404), status::kOk);
}

TEST_F(EventShopTest, AnEpilogueBoughtADayAfterHisEndComesWithoutHisLetter) {
    constexpr int kEpilogueShopId = 21401, kLetter = 105, kDay = 86'400;
    // A letter is due until a whole day has passed: at kDay it is already over. The first case
    // stays 60 seconds below, since the server's clock runs on between the requests.
    for (const auto& [endedAgo, isLetterDue] : {std::pair{kDay - 60, true}, std::pair{kDay, false}}) {
        SCOPED_TRACE(endedAgo);
        // Forgets the epilogue and the letter of the round before. Otherwise the second sale would
        // be refused as a repeat, and hasLetter would find the first round's letter.
        patch({{"eventEpilogues", {{"itemIds", Json::array()}}},
               {"keepsakes", {{"letters", Json::array()}}},
               {"eventHome", {{"events", {{"1", {{"endedAt", {{"1s", server_->now() - endedAgo}}}}}}}}}});
        EXPECT_EQ(send("eventEpilog", kInEvent)["chara_list"][0]["limit_time"].get<int>() >= 0, isLetterDue);
        // The sale succeeds either way; being late costs the letter alone. The 1000 points cover
        // both rounds at 280.
        EXPECT_EQ(buyStatus(kEpilogueShopId), status::kOk);
        EXPECT_EQ(hasLetter(kLetter), isLetterDue);
    }
}

TEST_F(EventShopTest, ThePartnersClothesKeepOffTheAvatarShopsLists) {
    for (const int type : {1, 2}) {
        const Json listed = send("avatarRanking", {{"category_type", type}})["avatar_list"];
        // With an empty list the loop below would pass without having checked a thing.
        ASSERT_FALSE(listed.empty());
        // The division drops the last two digits, so ids from 11400 to 11499 all give 114, the
        // group that must not be listed.
        for (const Json& item : listed) EXPECT_NE(item["item_id"].get<int>() / 100, 114) << item;
    }
}

TEST_F(EventShopTest, AnEpilogueIsRefusedToAPlayerOutsideTheEventAndForGold) {
    // The end and enough points are in place, so paying with gold is all that sets this apart from
    // a sale that succeeds.
    EXPECT_NE(statusOf("buyItem", {{"shop_item_mst_id", 21401}, {"item_count", 1}, {"buy_type", 2}}), status::kOk);
    // Takes away the entry but leaves the end and the points, so the refusal is for being outside
    // the event.
    patch({{"scenarioEvents", {{"entries", Json::array()}}}});
    EXPECT_NE(buyStatus(21401), status::kOk);
}

TEST_F(EventShopTest, TheEventsSetsAreSoldOnceIntoThePresentBox) {
    // Asks anew on each call, because a purchase changes the status. If sale 4 is not listed the
    // result is null.
    const auto eventSale = [&] {
        const Json sales = send("combinedsaleList")["combinedsale_list"];
        for (const Json& sale : sales)
            if (sale["combinedsale_id"] == 4) return sale["combinedsale_item_list"];
        return Json();
    };
    // 2 is a set still on offer and 0 one that is sold. Buying the first must leave the second at
    // 2.
    EXPECT_EQ(eventSale()[0]["status"], 2);
    EXPECT_EQ(buy(1760)["point"], 750);
    EXPECT_EQ(waitingPresents(), (std::vector<int>{68, 69}));
    EXPECT_EQ(eventSale()[0]["status"], 0);
    EXPECT_EQ(eventSale()[1]["status"], 2);
    // 750 points are left and the set cost 250, so the refusal is not about the price.
    EXPECT_NE(buyStatus(1760), status::kOk);
}

}  // namespace
}  // namespace server
