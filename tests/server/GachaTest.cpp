/*
 * Tests drawing hearts from the gachas, what a draw costs and grants, and selling hearts for gold.
 * Most tests patch points, open gachas or the queued list, which fixes what the next draws give,
 * then send setGacha or sellPiece and compare the answer with the account. One test builds games
 * of its own to show that seed and clock alone settle the draws. The fixture's points matter
 * throughout: at 100 a draw, 350 pays for three and not for four.
 */
#include "server/features/Features.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

constexpr int kFirstGacha = 101, kSecondGacha = 102, kOthersGacha = 401;
// A panel's id is its gacha's id followed by two digits: 10106 belongs to gacha 101 and 10208 to
// 102.
constexpr int kNormal = 10102, kRarePresent = 10106, kRareLetter = 10107, kPremierStory = 10108,
              kPremierMeeting = 10208;

Json drawOf(int gachaId, int draws) {
    return {{"gacha_mst_id", gachaId}, {"gacha_play_count", draws}};
}

// Gives null for a gacha that is not in the list, which the tests use to show that it is not on
// offer.
Json listed(const Json& answer, int gachaId) {
    for (const Json& gacha : answer["gacha_list"]) {
        if (gacha["gacha_id"] == gachaId) return gacha;
    }
    return nullptr;
}

class GachaTest : public ServerTest {
protected:
    // The first draw's newcomer mission, which would add a present to the box, is behind the player.
    void SetUp() override {
        // The free draw is switched off so that each draw is paid for. A list in a patch replaces
        // the old one, which lets single tests empty achieved again.
        patch({{"gacha", {{"hasFreeDraw", false}}},
               {"profile", {{"gachaPoints", 350}}},
               {"newcomer", {{"achieved", {1}}}}});
    }
};

TEST_F(GachaTest, OnlyTheOpenGachasAreListedWithTheirPriceAndTheHeartsHeld) {
    const Json answer = send("getGacha");
    EXPECT_EQ(answer["free_gacha_flg"], 0);
    EXPECT_EQ(listed(answer, kFirstGacha)["gacha_point"], 100);
    EXPECT_EQ(listed(answer, kFirstGacha)["panel_list"][0], Json({{"panel_mst_id", 10101}, {"panel_count", 2}}));
    EXPECT_TRUE(listed(answer, kSecondGacha).is_null());
    // Gacha 9901 is left out of the list although it can be drawn from, as a later test does.
    EXPECT_TRUE(listed(answer, 9901).is_null());
}

TEST_F(GachaTest, ADrawIsPaidOnceAndEveryHeartAndRewardIsGranted) {
    // The next three draws come from this list. The answer counts equal panels together, 10106
    // twice and 10102 once, while item_list has an entry for each reward; the normal heart brings
    // none.
    patch({{"gacha", {{"queued", {kRarePresent, kNormal, kRarePresent}}}}});
    const int presentsBefore = static_cast<int>(account()["presents"]["waiting"].size());
    const Json drawn = send("setGacha", drawOf(kFirstGacha, 3));
    EXPECT_EQ(drawn["panel_list"], Json::parse(R"([{"gacha_panel_id": 10106, "panel_count": 2},
                                                    {"gacha_panel_id": 10102, "panel_count": 1}])"));
    EXPECT_EQ(drawn["item_list"], Json::parse(R"([{"present_item_id": 104}, {"present_item_id": 104}])"));
    EXPECT_FALSE(drawn.contains("chara_id"));
    // Three draws at 100 take 350 down to 50.
    EXPECT_EQ(account()["profile"]["gachaPoints"], 50);
    EXPECT_EQ(account()["presents"]["waiting"].size(), presentsBefore + 2u);
    const Json held = listed(send("getGacha"), kFirstGacha)["panel_list"];
    EXPECT_TRUE(std::ranges::count(held, Json({{"panel_mst_id", kRarePresent}, {"panel_count", 2}})));
}

TEST_F(GachaTest, AFixedSeedAndClockRepeatARunsDrawsThoughEveryBodysTimeAndCipherDiffer) {
    // Static because EXPECT_EQ takes its arguments by reference, and the lambda below, which
    // captures only this, could not use a plain local that way.
    static constexpr Time kNoon = 1781524800;
    // Two runs of one test send the same batches, in bodies whose headers hold the game's time and a fresh vector.
    const auto drawsOfARun = [this](int run) {
        // Each run has its own empty folder, so nothing saved by the first reaches the second.
        // Declared before the game, the folder is also destroyed after it.
        const test::TempFolder data;
        GameServer game({.data = data.path(),
                         .content = test::buildFolder() / "content/server",
                         .preset = Preset::Regular,
                         .seed = 0,
                         .clock = kNoon},
                        gameRules());
        game.setAddress("http://server");
        game.patchAccount({{"profile", {{"gachaPoints", 1000}}}, {"newcomer", {{"achieved", {1}}}}});
        Json drawn = Json::array();
        for (int draw = 0; draw < 5; ++draw) {
            Json body = Json::parse(bodyOf(Json::array({{{"action", "setGacha"}, {"data", drawOf(kFirstGacha, 1)}}})));
            // Run 1 sends 100 to 104 and run 2 sends 200 to 204. The draws must not depend on
            // these numbers, and as no two bodies are equal, none is answered as a repeat of an
            // earlier one.
            body["header"]["timestamp"] = std::to_string(run * 100 + draw);
            const Json answer = game.answer(body.dump());
            // The answer carries the server's fixed clock, not the time the game sent.
            EXPECT_EQ(answer["header"]["timestamp"], kNoon);
            drawn.push_back(answer["response"][0]["data"]["panel_list"]);
        }
        return drawn;
    };
    const Json first = drawsOfARun(1);
    EXPECT_EQ(drawsOfARun(2), first);
    // Nor does each draw repeat the last.
    EXPECT_NE(std::ranges::count(first, first[0]), 5) << first;
}

TEST_F(GachaTest, ALetterStoryOrMeetingIsReportedEachTimeButGivenOnce) {
    // The letters are emptied so that the first 103 is new to the account and the second a repeat.
    // Both appear in the answer, but one is kept.
    patch({{"gacha", {{"opened", {kFirstGacha, kSecondGacha}}, {"queued", {kRareLetter, kPremierStory, kRareLetter}}}},
           {"keepsakes", {{"letters", Json::array()}}}});
    const Json drawn = send("setGacha", drawOf(kFirstGacha, 3));
    EXPECT_EQ(drawn["item_list"],
              Json::parse(R"([{"letter_id": 103}, {"special_story_id": 102}, {"letter_id": 103}])"));
    EXPECT_EQ(account()["keepsakes"]["letters"].size(), 1u);
    EXPECT_TRUE(std::ranges::count(account()["keepsakes"]["specialStories"], Json(102)));

    // The three draws left 50 points, so the account is given more before the next one.
    patch({{"profile", {{"gachaPoints", 300}}}, {"gacha", {{"queued", {kPremierMeeting}}}}});
    const Json met = send("setGacha", drawOf(kSecondGacha, 1));
    // A meeting is reported through chara_id and adds nothing to item_list.
    EXPECT_EQ(met["chara_id"], 1);
    EXPECT_TRUE(met["item_list"].empty());
}

TEST_F(GachaTest, ADrawIsRefusedWithoutThePointsOrOutsideThePartnersOpenGachas) {
    // In turn: 4 draws cost 400 with 350 held, 0 draws, 11 draws, a gacha not yet open, one of
    // another partner, and an id that does not exist.
    for (const Json& wrong : {drawOf(kFirstGacha, 4), drawOf(kFirstGacha, 0), drawOf(kFirstGacha, 11),
                              drawOf(kSecondGacha, 1), drawOf(kOthersGacha, 1), drawOf(12345, 1)}) {
        EXPECT_NE(statusOf("setGacha", wrong), status::kOk) << wrong;
    }
}

TEST_F(GachaTest, TheFreeDrawCostsNothingOnceADay) {
    patch({{"gacha", {{"hasFreeDraw", true}}}, {"profile", {{"gachaPoints", 0}}}});
    // The free draw covers a single draw, so two are refused without points. That refusal does not
    // use it up, as the next call shows.
    EXPECT_NE(statusOf("setGacha", drawOf(kFirstGacha, 2)), status::kOk);
    send("setGacha", drawOf(kFirstGacha, 1));
    EXPECT_EQ(send("getGacha")["free_gacha_flg"], 0);
    EXPECT_NE(statusOf("setGacha", drawOf(kFirstGacha, 1)), status::kOk);
    advance(24 * 3600);
    EXPECT_EQ(send("getGacha")["free_gacha_flg"], 1);
}

TEST_F(GachaTest, AReplayedBodyDrawsOnceAndAnswersTheSame) {
    // The body is built once and sent twice, since the server knows a repeat by its being the
    // same. A second real draw would need 300 points where 50 are left.
    const std::string body = bodyOf(Json::array({{{"action", "setGacha"}, {"data", drawOf(kFirstGacha, 3)}}}));
    // The header's timestamp is the time of each answer; what the draw gave must be the same.
    const Json first = server_->answer(body)["response"];
    EXPECT_EQ(server_->answer(body)["response"], first);
    EXPECT_EQ(account()["profile"]["gachaPoints"], 50);
}

TEST_F(GachaTest, AMetCharacterCanBePlacedInTheGarden) {
    patch({{"gacha", {{"met", {4}}}}});
    // Character 1 can be chosen although the patched list of met ones holds just 4.
    EXPECT_EQ(send("avatar")["selectable_chara_list"], Json::parse(R"([{"chara_id": 1}, {"chara_id": 4}])"));
}

TEST_F(GachaTest, TheFirstGachaIsFreeForAnyoneAndItsRewardIsWornInTheSameBatch) {
    constexpr int kFirstGachaEver = 9901, kRewardItem = 10701;
    patch({{"profile", {{"gachaPoints", 0}}}, {"gacha", {{"hasFreeDraw", true}}}});
    for (int time = 0; time < 2; ++time) {
        // The second action of the batch must already see what the first one gave, so the reward
        // is looked for in the wardrobe of the same answer. The second round shows that the draw
        // can be repeated with the same result.
        const Json batch = Json::array({{{"action", "setGacha"}, {"data", drawOf(kFirstGachaEver, 1)}},
                                        {{"action", "avatar"}, {"data", Json::object()}}});
        const Json answer = server_->answer(bodyOf(batch));
        const Json& drawn = answer["response"][0]["data"];
        EXPECT_EQ(drawn["item_list"], Json::parse(R"([{"present_item_id": 51}])")) << time;
        EXPECT_EQ(drawn["panel_list"][0]["gacha_panel_id"], 990106);
        // Rows without item_mst_id count as 0 and so never match.
        EXPECT_TRUE(std::ranges::count(answer["response"][1]["data"]["have_avatar_list"], kRewardItem,
                                       [](const Json& item) { return item.value("item_mst_id", 0); }))
            << answer["response"][1]["data"];
    }
    EXPECT_EQ(account()["profile"]["gachaPoints"], 0);
    // This draw leaves the daily free draw unused.
    EXPECT_EQ(send("getGacha")["free_gacha_flg"], 1);
    EXPECT_NE(statusOf("setGacha", drawOf(kFirstGachaEver, 2)), status::kOk);
}

TEST_F(GachaTest, TheFirstGachasGiftIsGivenOnceAndReportedAgain) {
    patch({{"profile", {{"gachaPoints", 30}}}});
    const Json gift = Json::parse(R"({"item_id": 25, "from": 30, "to": 130})");
    EXPECT_EQ(send("gachaTutorial"), gift);
    // The repeated call still reports 30 to 130, the points at the time of the gift, and the
    // account stays at 130 instead of going to 230.
    EXPECT_EQ(send("gachaTutorial"), gift);
    EXPECT_EQ(account()["profile"]["gachaPoints"], 130);
}

TEST_F(GachaTest, TheFirstDrawAchievesTheNewcomersMissionOnce) {
    // Undoes the fixture's achieved mission, so that this draw is the first again.
    patch({{"newcomer", {{"achieved", Json::array()}}}});
    const Json first = send("setGacha", drawOf(kFirstGacha, 1));
    ASSERT_TRUE(first.contains("newcomer_mission_list")) << first;
    EXPECT_EQ(first["newcomer_mission_list"][0]["newcomer_mission_id"], 1);
    EXPECT_FALSE(send("setGacha", drawOf(kFirstGacha, 1)).contains("newcomer_mission_list"));
    EXPECT_EQ(send("newcomerTop")["mission_list"][0]["newcomer_mission_flg"], 1);
}

// The type is a parameter so that a test can pass a wrong one; "2" is the value the sale accepts.
Json saleOf(int piece, int count, const Json& type = "2") {
    return {{"panel_sell_type", type}, {"sell_panels", {{{"panel_id", piece}, {"panel_count", count}}}}};
}

TEST_F(GachaTest, SellingHeartsPaysTheirGoldAndAlwaysKeepsOne) {
    // The keys here are integers, so the braces make arrays of pairs and not objects: gacha 101
    // with 5 of one panel and 1 of another.
    patch({{"profile", {{"gold", 1000}}}, {"gacha", {{"pieces", {{kFirstGacha, {{kRareLetter, 5}, {kNormal, 1}}}}}}}});
    send("sellPiece", saleOf(kRareLetter, 3));
    // Three letter hearts at 100 gold each take 1000 to 1300 and leave 2 of the 5.
    EXPECT_EQ(account()["profile"]["gold"], 1300);
    const Json held = listed(send("getGacha"), kFirstGacha)["panel_list"];
    EXPECT_TRUE(std::ranges::count(held, Json({{"panel_mst_id", kRareLetter}, {"panel_count", 2}})));

    // Selling 2 of the 2 left, or the single normal heart, would leave none. The others fail on a
    // count of 0, a panel not held, an unknown panel, the wrong type and an empty list.
    for (const Json& wrong : {saleOf(kRareLetter, 2), saleOf(kRareLetter, 0), saleOf(kNormal, 1),
                              saleOf(kPremierStory, 1), saleOf(99999, 1), saleOf(kRareLetter, 1, "1"),
                              Json{{"panel_sell_type", "2"}, {"sell_panels", Json::array()}}}) {
        EXPECT_NE(statusOf("sellPiece", wrong), status::kOk) << wrong;
    }
    // Each entry alone would be fine, 1 of 2, but together they would sell the last heart.
    Json twice = saleOf(kRareLetter, 1);
    twice["sell_panels"].push_back(twice["sell_panels"][0]);
    EXPECT_NE(statusOf("sellPiece", twice), status::kOk);
}

}  // namespace
}  // namespace server
