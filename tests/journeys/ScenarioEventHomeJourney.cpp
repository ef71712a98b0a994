#include "tests/journeys/harness/Journey.h"

namespace journey {
namespace {

constexpr char kEventButton[] = "common_global_navigation_button_event";
constexpr char kEventBanner[] = "banner/thumbnail/banner_9.png";
constexpr char kStatusButton[] = "scenario_event_top_menu_button_status";
constexpr char kStoryButton[] = "scenario_event_top_menu_button_continue";
constexpr char kInformationButton[] = "scenario_event_top_menu_button_information";
constexpr char kToSpecial[] = "scenario_event_top_button_special";
constexpr char kToRecommended[] = "scenario_event_top_button_recommend";
constexpr int kGoldPrize = 66;
constexpr char kBuy[] = "shop_item_button_purchase.png";

/// A regular player, entered in the event with a partner, whose opening fever still runs.
class ScenarioEventHome : public Journey {
protected:
    /// Through the event list and the router; a fetch of the router that fails once is tried again.
    void openTheHome(const std::string& failingOnce = "") {
        // The event's flash has been seen on this account before.
        server.patch({{"entryFlashes", {{"read", {1, 2, 3}}}}});
        player.goHome();
        player.tap(kEventButton);
        player.waitFor(Screen::EventTop);
        if (!failingOnce.empty()) server.fail(failingOnce);
        player.tap(kEventBanner);
        if (!failingOnce.empty()) {
            player.waitUntil("the retry", [this] { return player.hasDialog(); });
            player.answer("再試行");
        }
        player.waitFor(Screen::ScenarioEventMyPage);
        player.settle();
    }
    /// The text of the fever's countdown.
    std::string feverLeft() {
        for (const Json& node : player.find("残り"))
            if (node.value("text", "").starts_with("残り")) return node["text"];
        return "";
    }
};

TEST_F(ScenarioEventHome, TheHomeCountsTheFeverDownAndShowsThePlayersStanding) {
    openTheHome("eventMypage");
    player.shot("343-home");

    EXPECT_TRUE(player.sees("フィーバー中!"));
    // She has a place among the players of the event.
    EXPECT_TRUE(player.sees("ランクイン!"));
    const std::string before = feverLeft();
    EXPECT_THAT(before, testing::StartsWith("残り1時間"));
    player.step(61);
    EXPECT_NE(feverLeft(), before);

    player.tap(kStatusButton);
    player.waitFor("総合ビューティー");
    player.step(2);
    player.shot("343-status");
    for (const char* row : {"自分ビューティー", "ランキング", "フレンド数", "クリアエンド数", "3/5"})
        EXPECT_TRUE(player.sees(row)) << row;
    // Only its own button closes it.
    player.back();
    player.step(1);
    EXPECT_EQ(player.popups(), 1);
    player.tap("common_button_close_popup");
    player.step(1);
    EXPECT_EQ(player.popups(), 0);
}

TEST_F(ScenarioEventHome, ThePanelTurnsToTheRewardsAndAnEarnedOneLeadsToThePresentBox) {
    // The gold prize waits in the box.
    Json box = server.account()["presents"];
    box["waiting"].push_back({{"serial", 900}, {"presentId", kGoldPrize}, {"addedAt", 0}, {"receivedAt", 0}});
    server.patch({{"presents", box}});
    openTheHome();
    player.shot("343-recommended");
    player.tap("詳しく");
    player.waitFor("今のあなたにおすすめ!");
    player.step(1);
    player.shot("343-support-set");
    EXPECT_TRUE(player.sees("セット内容"));
    player.tap("common_button_close");
    player.waitUntil("the offer to close", [this] { return player.popups() == 0; });
    player.tap(kToSpecial);
    player.step(0.1);
    // A second tap during the turn is ignored.
    EXPECT_FALSE(player.sees(kToRecommended));
    player.step(1);
    player.shot("343-special");
    EXPECT_TRUE(player.sees("GETしました!"));
    player.tap("プレゼントBOXへ♪");
    player.waitFor(Screen::Presentbox);
    EXPECT_EQ(player.stack(), (std::vector<Screen>{Screen::ScenarioEventMyPage, Screen::Presentbox}));
}

TEST_F(ScenarioEventHome, AFreshEndOffersItsEpilogueOnceWithTheLetterAndTheStoryFollowsThePurchase) {
    // The end with エミリオ has only just been seen, so his letter still comes with the epilogue.
    server.patch({{"eventHome", nullptr}, {"eventStory", {{"events", {{"1", {{"endings", {"7s"}}}}}}}}});
    openTheHome();
    const int jewels = server.account()["profile"]["points"];
    player.waitFor("手紙付き");
    player.step(1);
    player.shot("343-epilogue-offer");
    player.tap("shop_avatar_button_purchase_by_point");
    player.waitFor(kBuy);
    // A failed purchase leaves its popup to buy again, and takes nothing.
    server.fail("buyItem");
    player.tap(kBuy);
    player.tap("common_button_yes");
    player.waitUntil("the retry", [this] { return player.hasDialog(); });
    player.answer("キャンセル");
    player.settle();
    EXPECT_EQ(server.account()["profile"]["points"], jewels);
    player.tap(kBuy);
    player.tap("common_button_yes");
    player.waitFor("購入完了");
    player.step(1);
    player.shot("343-epilogue-bought");
    EXPECT_TRUE(player.sees("お手紙が届きました!!!"));
    // The price of his robe, which is what is bought.
    EXPECT_EQ(server.account()["profile"]["points"], jewels - 280);
    player.tap("物語を読む");
    player.waitFor("特別ストーリーを読む");
    player.step(1);
    player.shot("343-epilogue-read");
    player.tap("特別ストーリーを読む");
    player.waitFor(Screen::Story);

    // The offer is made once on this phone.
    player.kill();
    openTheHome();
    player.step(1);
    EXPECT_EQ(player.popups(), 0);
}

TEST_F(ScenarioEventHome, TheStoryButtonOpensThePartnersStory) {
    // Past the gate that a regular player waits at.
    server.patch({{"eventStory", {{"events", {{"1", {{"loves", {{"1", {{"step", "2-1"}}}}}}}}}}}});
    openTheHome();
    player.tap(kStoryButton);
    player.waitFor(Screen::Story);
}

TEST_F(ScenarioEventHome, TheStrategyPageChangesThePartnerAndLeadsIntoHisStory) {
    // With シリル for now; レオンハルト's story waits past its first gate.
    server.patch({{"scenarioEvents", {{"entries", {{{"eventId", 1}, {"enteredAt", 0}, {"partner", 4}}}}}},
                  {"eventStory", {{"events", {{"1", {{"loves", {{"1", {{"step", "2-1"}}}}}}}}}}}});
    openTheHome();
    player.tap(kInformationButton);
    player.waitFor(Screen::ScenarioEventProgress);
    player.settle();
    player.shot("361-progress");
    EXPECT_TRUE(player.sees("ENDから24時間以内限定で手紙付き★"));

    // Its way back starts the event again.
    player.tap("common_button_titlebar_back");
    player.waitFor(Screen::ScenarioEventMyPage);
    player.settle();
    EXPECT_EQ(player.stack(), std::vector<Screen>{Screen::ScenarioEventMyPage});
    player.tap(kInformationButton);
    player.waitFor(Screen::ScenarioEventProgress);
    player.settle();

    // A failed change leaves the choice to make again.
    server.fail("eventChangeChara");
    player.tap("レオンハルトと過ごす");
    player.waitFor("この物語を進める");
    player.tap("この物語を進める");
    player.waitUntil("the retry", [this] { return player.hasDialog(); });
    player.answer("キャンセル");
    player.step(1);
    EXPECT_EQ(server.account()["scenarioEvents"]["entries"][0]["partner"], 4);
    player.tap("レオンハルトと過ごす");
    player.waitFor("この物語を進める");
    player.tap("この物語を進める");
    player.waitFor(Screen::Story);
    EXPECT_EQ(server.account()["scenarioEvents"]["entries"][0]["partner"], 1);
}

}  // namespace
}  // namespace journey
