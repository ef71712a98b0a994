#include "tests/journeys/harness/Journey.h"

namespace journey {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// Ids of the present master.
constexpr int kTicket = 1, kStamina = 2, kRoomAvatar = 6, kOtherRoomAvatar = 7, kGardenAvatar = 43;
constexpr int kStrangersClothes = 705;

constexpr char kOk[] = "common_button_ok";
constexpr int kUseButton = 1022;
constexpr char kTrash[] = "common_button_dustbox";
constexpr char kEmptySign[] = "presentbox_label_no_present";

class Presentbox : public Journey {
protected:
    /// The last of `presentIds` is the newest.
    void openWith(const std::vector<int>& presentIds) {
        Json waiting = Json::array();
        for (const int id : presentIds)
            waiting.push_back({{"serial", waiting.size() + 1}, {"presentId", id}, {"addedAt", 1'700'000'000}});
        server.patch({{"presents", {{"waiting", waiting}, {"lastSerial", waiting.size()}}}});
        player.start();
        player.open(Screen::Presentbox);
        player.step(3);
        player.shot("220-guide");
        player.hearGuide();
    }
    Json waiting() { return server.account()["presents"]["waiting"]; }
};

TEST_F(Presentbox, ABatchTakesTheNewestTwentyAndTheHistoryListsThem) {
    std::vector<int> presents(24, kStamina);
    presents.push_back(kRoomAvatar);
    openWith(presents);
    player.shot("220-presentbox");
    EXPECT_TRUE(player.sees("アバター以外\n20件受け取る"));
    EXPECT_TRUE(player.sees("アバターだけ\n受け取る"));
    const int before = server.account()["items"]["counts"].value("20", 0);

    player.tap("最新の20件を\n受け取る");
    player.waitFor("最新の20件を\n受け取りました！");
    player.settle();
    player.shot("220-received");
    player.tap(kOk);
    EXPECT_THAT(waiting(), SizeIs(5));
    EXPECT_EQ(server.account()["items"]["counts"]["20"], before + 19);

    player.tap("履歴");
    player.waitFor(Screen::PresentboxHistory);
    player.step(2);
    EXPECT_TRUE(player.sees("受取済み"));
    player.shot("221-history");
    player.back();
    player.waitFor(Screen::Presentbox);

    player.tap("すべて\n受け取る");
    player.waitFor("すべて受け取りました！");
    player.tap(kOk);
    player.settle();
    EXPECT_TRUE(player.sees(kEmptySign));
    player.shot("220-empty");
}

TEST_F(Presentbox, OneIsReceivedAfterAFailureAndOneThrownAway) {
    player.leaveShots({"220-guide"});
    openWith({kTicket, kStamina});
    server.fail("setPresent");
    player.tap(Target("受け取る").nth(0));
    player.answer("キャンセル");
    EXPECT_THAT(waiting(), SizeIs(2));
    player.tap(Target("受け取る").nth(0));
    player.waitFor("を受け取りました！");
    player.tap(kOk);
    ASSERT_THAT(waiting(), SizeIs(1));
    EXPECT_EQ(waiting()[0]["presentId"], kTicket);

    player.tap(kTrash);
    player.tap("common_button_cancel");
    player.settle();
    EXPECT_THAT(server.sent("deletePresent"), IsEmpty());
    player.tap(kTrash);
    player.settle();
    player.shot("220-trash");
    player.tap("削除する");
    player.waitFor(kEmptySign);
    EXPECT_THAT(waiting(), IsEmpty());
}

TEST_F(Presentbox, ClothesOfAPartnerNotYetWonStayInTheBox) {
    player.leaveShots({"220-guide"});
    openWith({kTicket, kStrangersClothes});
    for (const Target& button : {Target("受け取る").nth(0), Target("すべて\n受け取る")}) {
        player.tap(button);
        player.waitFor("お相手アバターを取得していません");
        player.settle();
        player.shot(button.index ? "220-partner-notice" : "220-partner-notice-batch");
        player.tap(kOk);
        player.settle();
    }
    EXPECT_THAT(server.sent("setPresent"), IsEmpty());

    player.tap("アバター以外\nを受け取る");
    player.waitFor("アバター以外を受け取りました！");
    EXPECT_THAT(waiting(), SizeIs(1));
}

TEST_F(Presentbox, FullStorageIsEnlargedByPurchaseAndByAnOwnedItem) {
    player.leaveShots({"220-guide"});
    server.patch({{"profile", {{"roomLimit", 1}, {"gardenLimit", 0}, {"points", 5000}}},
                  {"wardrobe", {{"owned", {10101}}, {"room", {10101}}, {"garden", {10101}}}},
                  {"items", {{"counts", {{"27", 0}, {"28", 0}}}}}});
    openWith({kRoomAvatar, kOtherRoomAvatar, kGardenAvatar});
    player.tap("アバターだけ\n受け取る");
    player.waitFor("部屋：2個　　庭：1個");
    player.settle();
    player.shot("220-storage-full");
    EXPECT_THAT(waiting(), SizeIs(3));
    player.tap("保存枠を増やす");
    player.tap("shop_item_button_purchase");
    player.tap("common_button_yes");
    player.waitUntil("the larger room", [&] { return server.account()["profile"]["roomLimit"] == 2; });
    player.tap(kOk);
    player.waitUntil("the popups to close", [&] { return player.popups() == 0; });

    server.patch({{"items", {{"counts", {{"28", 1}}}}}});
    player.tap("すべて\n受け取る");
    player.waitFor("部屋：1個　　庭：1個");
    player.settle();
    player.shot("220-storage-full-banner");
    player.tap("保存枠を増やす");
    player.tap(kUseButton);
    player.tap(kOk);
    player.waitUntil("the popups to close", [&] { return player.popups() == 0; });

    player.tap(kTrash);
    player.tap("削除する");
    player.tap("アバターだけ\n受け取る");
    player.waitFor("アバターのみを受け取りました！");
    player.settle();
    player.shot("220-received-avatars");
    EXPECT_THAT(waiting(), IsEmpty());
    player.tap("お部屋へ");
    player.waitFor(Screen::RoomTop);
    EXPECT_THAT(player.stack(), SizeIs(1));
}

TEST_F(Presentbox, TheFirstTapOnARowOfABoxOpenedAgainReceivesIt) {
    // No guide the second time: the tap comes as soon as the game is at rest, while the rows may still slide in.
    player.leaveShots({"220-guide"});
    openWith({kTicket, kStamina});
    player.back();
    player.open(Screen::Presentbox);
    player.tap(Target("受け取る").nth(0));
    player.waitFor("を受け取りました！");
    EXPECT_THAT(waiting(), SizeIs(1));
}

class PresentboxLesson : public NewPlayerJourney {};

TEST_F(PresentboxLesson, OnlyASingleReceiptIsOfferedAndItMovesTheStoryOn) {
    server.patch({{"story", {{"step", "present-box"}}}});
    player.start();
    player.open(Screen::Presentbox);
    player.hearGuide();
    player.shot("220-lesson");
    for (const char* button : {"すべて\n受け取る", "履歴", kTrash}) player.tap(button);
    player.settle();
    EXPECT_EQ(player.screen(), Screen::Presentbox);
    EXPECT_EQ(player.popups(), 0);

    player.tap(Target("受け取る").nth(0));
    player.waitFor("を受け取りました！");
    EXPECT_EQ(server.account()["story"]["step"], "first-partner");
}

}  // namespace
}  // namespace journey
