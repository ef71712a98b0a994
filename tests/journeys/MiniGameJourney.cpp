#include <fstream>

#include "tests/journeys/harness/Journey.h"

namespace journey {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

constexpr char kMiniGameButton[] = "mypage_button_minigame_center";
constexpr char kTraining[] = "minigame_button_training.png";
constexpr char kTrainAgain[] = "minigame_button_training_again";
constexpr char kTap[] = "common_button_tap";
constexpr char kYes[] = "minigame_challenge_button_yes", kNo[] = "minigame_challenge_button_no";
constexpr char kBox[] = "minigame_challenge_button_box_2";

class MiniGame : public Journey {
protected:
    /// Opens the training from My Page, with the outcomes of the server's next chances given and its guides heard
    /// unless `guided`.
    void enter(const Json& profile, const std::vector<bool>& chances, bool guided = false, bool isNewcomer = false) {
        server.patch({{"profile", profile}, {"minigame", {{"queued", chances}}}});
        if (!isNewcomer) server.patch({{"newcomer", {{"achieved", {2}}}}});
        if (!guided) {
            std::ofstream(player.dataFolder() / "settings.json") << Json{{"minigame_top_first_access", true},
                                                                         {"minigame_queen_traning_first_access", true},
                                                                         {"minigame_traning_again_first_access", true}};
        }
        player.goHome();
        player.tap(kMiniGameButton);
        player.waitFor(Screen::MiniGameTop);
        player.settle();
    }

    /// From the training button through its effect and production, to the view after it.
    void train() {
        player.tap(kTraining);
        player.waitFor(kTap);
        player.tap(kTap);
        player.waitFor("minigame_result_icon");
        player.step(2.5);
        player.tap(kTap);
        player.settle();
    }

    /// Taps on through a guide to its last step, whose button takes the tap that ends it.
    void throughGuide(const std::string& lastWords, const Target& button) {
        player.waitUntil("the guide's last step", [&] {
            player.step(1.5);
            if (player.sees(lastWords)) return true;
            player.tapScreen();
            return false;
        });
        player.step(2);
        player.tap(button);
    }

    void heardGuides(const std::vector<std::string>& guides) {
        Json settings = Json::object();
        for (const std::string& guide : guides) settings[guide] = true;
        std::ofstream(player.dataFolder() / "settings.json") << settings;
    }

    Json profile() { return server.account()["profile"]; }
};

TEST_F(MiniGame, ATrainingShowsItsGainsAndTheHistoryListsItFirst) {
    enter({{"stamina", 100}, {"gold", 1000}, {"elegance", 40}}, {true, false}, true);
    player.shot("190-top-guide");
    throughGuide("では、さっそく始めてみろ。", "minigame_button_change_rival");
    player.settle();
    player.shot("190-top");
    EXPECT_TRUE(player.sees("100/100"));
    EXPECT_TRUE(player.sees("???"));

    player.tap(kTraining);
    player.waitFor(kTap);
    player.shot("190-effect");
    player.tap(kTap);
    player.waitFor("minigame_result_icon_excellent");
    player.step(2.5);
    player.shot("190-production");
    player.tap(kTap);
    player.waitFor(kTrainAgain);
    player.settle();
    player.shot("190-result");
    EXPECT_TRUE(player.sees("+200"));
    EXPECT_TRUE(player.sees("+10"));
    EXPECT_TRUE(player.sees("1,200("));
    EXPECT_TRUE(player.sees("80/100"));
    EXPECT_EQ(profile()["stamina"], 80);
    ASSERT_THAT(server.sent("setMinigame"), SizeIs(1));

    player.tap(kTrainAgain);
    player.waitFor(kTraining);
    EXPECT_TRUE(player.sees("80/100"));
    player.tap("minigame_button_history");
    player.waitFor(Screen::MinigameHistory);
    player.settle();
    player.shot("191-history");
    EXPECT_TRUE(player.sees("【Excellent】"));
    player.back();
    player.waitFor(Screen::MiniGameTop);
}

TEST_F(MiniGame, TheFifthExcellentPlaysTheBonusAndLightsEveryIcon) {
    server.patch({{"minigame", {{"excellentCount", 4}}}});
    enter({{"stamina", 100}, {"gachaPoints", 300}}, {true});
    train();
    player.waitFor("minigame_result_icon_queen");
    player.step(2);
    player.shot("190-bonus");
    player.tap(kTap);
    player.waitFor(kTrainAgain);
    player.settle();
    player.shot("190-bonus-result");
    EXPECT_TRUE(player.sees("ガチャpt："));
    EXPECT_TRUE(player.sees("310("));
    EXPECT_THAT(player.find("minigame_icon_excellent_bonus_on"), SizeIs(1));
    EXPECT_THAT(server.sent("minigameChallenge"), IsEmpty());
}

TEST_F(MiniGame, LowStaminaOffersTheItemAndTrainsOnceItIsUsed) {
    server.patch({{"items", {{"counts", {{"20", 1}}}}}});
    enter({{"stamina", 19}}, {false, false}, false, true);
    player.tap(kTraining);
    player.waitFor("体力がないよ");
    player.settle();
    player.shot("190-low-stamina");
    EXPECT_THAT(server.sent("setMinigame"), IsEmpty());

    player.tap("story_button_use_item");
    player.tap("shop_item_button_use");
    player.waitFor("使用完了！");
    EXPECT_TRUE(player.sees("69/100"));
    player.settle();
    player.shot("190-item-used");
    player.tap("common_button_close");
    player.settle();
    train();
    EXPECT_THAT(server.sent("setMinigame"), SizeIs(1));
    EXPECT_THAT(server.sent("newcomerTop"), SizeIs(1));
    player.waitFor("「女王修行をしよう」");
    player.shot("190-newcomer");
}

TEST_F(MiniGame, AnAcceptedChallengeSumsBothGainsAndADeclinedOneReturnsAtOnce) {
    enter({{"stamina", 100}, {"gold", 0}}, {true, true, true, false, true});
    train();
    player.waitFor(kYes);
    player.settle();
    player.shot("190-challenge");
    player.tap(kYes);
    player.waitFor(kBox);
    player.settle();
    player.shot("190-boxes");
    player.tap(kBox);
    player.waitFor(kTrainAgain);
    player.settle();
    player.shot("190-great");
    // The training's 200 and the challenge's 100.
    EXPECT_TRUE(player.sees("+300"));
    EXPECT_TRUE(player.sees("+30"));
    EXPECT_EQ(profile()["gold"], 300);

    player.tap(kTrainAgain);
    player.waitFor(kTraining);
    train();
    player.waitFor(kNo);
    player.tap(kNo);
    player.waitFor(kTraining);
    player.settle();
    const std::vector<Json> answers = server.sent("minigameChallenge");
    ASSERT_THAT(answers, SizeIs(2));
    EXPECT_EQ(answers[1]["selection"], 0);
    EXPECT_THAT(server.sent("challengeResult"), SizeIs(1));
}

TEST_F(MiniGame, AFailedTrainingCanBeCancelledAndTriedAgain) {
    enter({{"stamina", 100}}, {false, false});
    server.fail("setMinigame");
    player.tap(kTraining);
    player.answer("キャンセル");
    player.settle();
    EXPECT_EQ(profile()["stamina"], 100);
    player.tap(kTraining);
    player.waitFor(kTap);
    EXPECT_EQ(profile()["stamina"], 80);
}

TEST_F(MiniGame, TheChallengesGuidesLeadToItsButtonsAndAFailedRequestLeavesTheButtonsWorking) {
    heardGuides({"minigame_top_first_access"});
    enter({{"stamina", 100}}, {true, true, true}, true);
    train();
    throughGuide("物は試しだ。挑んでみろ。", kYes);
    player.settle();
    EXPECT_THAT(server.sent("minigameChallenge"), SizeIs(1));
    player.waitFor(kBox);

    server.fail("challengeResult");
    player.tap(kBox);
    player.answer("キャンセル");
    player.settle();
    EXPECT_TRUE(player.sees(kBox));
    player.tap(kBox);
    player.waitFor(kTrainAgain);
    player.settle();
    player.shot("190-great-guide");
    // The challenge paid exactly the gold after which the guide points to training again.
    player.hearGuide();
    player.tap(kTrainAgain);
    player.waitFor(kTraining);
}

TEST_F(MiniGame, ACancelledAcceptanceLeavesTheOfferUsable) {
    enter({{"stamina", 100}}, {false, true, false});
    train();
    player.waitFor(kYes);
    server.fail("minigameChallenge");
    player.tap(kYes);
    player.answer("キャンセル");
    player.settle();
    player.tap(kYes);
    player.waitFor(kBox);
    player.tap(kBox);
    player.waitFor("minigame_challenge_title_almost");
    player.settle();
    player.shot("190-almost");
    EXPECT_TRUE(player.sees("+5"));
}

}  // namespace
}  // namespace journey
