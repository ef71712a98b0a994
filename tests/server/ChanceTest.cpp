/*
 * Sends several actions in one batch and checks that nothing which could still be refused may
 * follow a draw or a training, while the batches the game itself sends are accepted. The helpers
 * build the entries of a batch, and the tests judge it by the status of the whole. The last test
 * repeats the tutorial's draw a hundred times and compares the answers and the account to see that
 * it granted once.
 */
#include "tests/server/LoopbackTest.h"

namespace server {
namespace {

constexpr int kPartnersGacha = 101, kHeldOnce = 10103, kEventGacha = 5001, kFirstGachaEver = 9901;

Json entry(const std::string& action, const Json& data = Json::object()) {
    return {{"action", action}, {"data", data}};
}

Json drawOf(int gachaId) {
    return {{"gacha_mst_id", gachaId}, {"gacha_play_count", 1}};
}

/// The reads that follow each of the game's own draws.
Json drawBatch(int gachaId) {
    return Json::array({entry("setGacha", drawOf(gachaId)), entry("getGacha"), entry("getPresent"),
                        entry("letter", {{"letter_type", 0}}), entry("specialStory"), entry("badge"), entry("status"),
                        entry("avatar")});
}

class ChanceTest : public LoopbackTest {
protected:
    std::string rival() { return send("minigame")["friend_list"][0]["friend_search_code"]; }
};

TEST_F(ChanceTest, NothingThatCouldBeRefusedMayFollowADrawOrATraining) {
    // The draw would hit, and the sale of the heart held once would then go through: the batch that the player keeps
    // only when the draw pays off.
    patch({{"gacha", {{"queued", {kHeldOnce}}}}, {"items", {{"counts", {{"33", 10}}}}}});
    const Json sale = {{"panel_sell_type", "2"}, {"sell_panels", {{{"panel_id", kHeldOnce}, {"panel_count", 1}}}}};
    const std::string code = rival();
    // Each batch puts an action that can be refused behind a chance. A read between the two does
    // not help, as the second batch shows, and another draw counts as refusable too. In the last
    // one the read comes before the training, which changes nothing: what matters is what follows
    // the chance.
    const Json batches[] = {
        Json::array({entry("setGacha", drawOf(kPartnersGacha)), entry("sellPiece", sale)}),
        Json::array({entry("setGacha", drawOf(kPartnersGacha)), entry("getGacha"), entry("sellPiece", sale)}),
        Json::array({entry("setGacha", drawOf(kPartnersGacha)), entry("setGacha", drawOf(kPartnersGacha))}),
        Json::array({entry("setSpecialGacha", drawOf(kEventGacha)), entry("setSpecialGacha", drawOf(kEventGacha))}),
        Json::array(
            {entry("setMinigame", {{"friend_search_code", code}}), entry("minigameChallenge", {{"selection", 1}})}),
        Json::array({entry("challengeResult"), entry("changeName", {{"name", "アリス"}})}),
        Json::array({entry("status"), entry("setMinigame", {{"friend_search_code", code}}),
                     entry("useItem", {{"item_mst_id", 35}, {"item_count", 1}})}),
    };
    // kBadRequest means the batch was turned down for its order. A sale that is refused on its own
    // account gets kRefused, as at the end of the last test.
    for (const Json& batch : batches) EXPECT_EQ(statusOfBatch(batch), status::kBadRequest) << batch;
}

TEST_F(ChanceTest, TheGamesOwnDrawsAndTrainingsKeepToTheOrder) {
    // The batches below run one after another on the same account, so it needs points, stamina and
    // medals for them all; a draw that could not be paid would fail for another reason than the
    // order.
    patch({{"profile", {{"gachaPoints", 1000}, {"stamina", 100}}}, {"items", {{"counts", {{"33", 10}}}}}});
    // This batch ends with gachaTutorial, which is accepted behind the draw here although it is a
    // change and no read.
    Json tutorial = drawBatch(kFirstGachaEver);
    tutorial.push_back(entry("gachaTutorial"));
    tutorial.push_back(entry("newcomerTop"));
    const Json eventDraw =
        Json::array({entry("setSpecialGacha", drawOf(kEventGacha)), entry("getSpecialGacha"), entry("getPresent"),
                     entry("letter", {{"letter_type", 0}}), entry("specialStory"), entry("badge"), entry("item")});
    const Json training =
        Json::array({entry("setMinigame", {{"friend_search_code", rival()}}), entry("status"), entry("minigame"),
                     entry("minigameHistory"), entry("newcomerTop"), entry("getPresent")});
    // A change before the draw is no risk: the draw comes after it, whatever it did.
    const Json pointsFirst = Json::array({entry("gachaTutorial"), entry("setGacha", drawOf(kPartnersGacha))});
    for (const Json& batch : {drawBatch(kPartnersGacha), tutorial, eventDraw, training, pointsFirst})
        EXPECT_EQ(statusOfBatch(batch), status::kOk) << batch;
}

TEST_F(ChanceTest, TheTutorialsDrawGrantsOnceAndARepeatAnswersAsTheFirstDid) {
    constexpr int kTutorialHeart = 990106;
    const Json tutorial = Json::array({entry("setGacha", drawOf(kFirstGachaEver)), entry("gachaTutorial")});
    // Entry 0 of the response answers the draw, entry 1 gachaTutorial.
    const Json first = post(tutorial)["response"][0]["data"];
    // Nothing was queued, yet this draw gives a fixed heart. It is asserted because the sale at
    // the end names that heart.
    ASSERT_EQ(first["panel_list"][0]["gacha_panel_id"], kTutorialHeart) << first;
    // Counted after the first draw, so what that one put in the box is included and the 99 repeats
    // must add nothing.
    const int presents = static_cast<int>(account()["presents"]["waiting"].size());
    for (int time = 1; time < 100; ++time) {
        // What was drawn, without the newcomers' mission that the first draw achieved.
        const Json again = post(tutorial)["response"][0]["data"];
        ASSERT_EQ(again["item_list"], first["item_list"]) << time;
        ASSERT_EQ(again["panel_list"], first["panel_list"]) << time;
    }
    EXPECT_EQ(account()["presents"]["waiting"].size(), presents);
    // A heart held once cannot be sold: the hundred draws gave one.
    const Json sale = {{"panel_sell_type", "2"}, {"sell_panels", {{{"panel_id", kTutorialHeart}, {"panel_count", 1}}}}};
    EXPECT_EQ(statusOfBatch(Json::array({entry("sellPiece", sale)})), status::kRefused);
}

}  // namespace
}  // namespace server
