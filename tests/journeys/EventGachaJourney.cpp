/*
 * Plays the event gacha from My Page's banner through draws, results, the prize list, the medal
 * shop and the set sale. start() sets the account's points, medals and past draws and queues the
 * pieces to be won, and must come before enter(), which goes from My Page to the gacha's top.
 * Outcomes are checked twice over: by what the screen shows, and by the server's account and its
 * record of setSpecialGacha requests. A draw takes three medals, which the expected counts below
 * rest on.
 */
#include "tests/journeys/harness/Journey.h"

namespace journey {
namespace {

using testing::SizeIs;

constexpr int kGacha = 5001;
// Two pieces won in two draws; the next draw is the third, which earns the first count bonus.
constexpr int kFirstWon = 500101, kSecondWon = 500102, kRarePiece = 500106;
// Two common pieces that bring the star night's letter and its special story.
constexpr int kLetterPiece = 500104, kStoryPiece = 500105, kLetter = 704, kStory = 703;
constexpr char kMedal[] = "33";
// The name ends in the number of kGacha, so the two have to change together.
constexpr char kDraw[] = "button_5001";
constexpr char kYes[] = "common_button_yes", kBuy[] = "shop_item_button_purchase.png";

class EventGacha : public Journey {
protected:
    void start(int medals, const std::vector<int>& queued = {kRarePiece}) {
        // Gacha numbers are integers and cannot be keys of a JSON object, so draws and pieces are
        // lists of pairs such as [5001, 2]. That is why a test reads the count back as
        // draws[0][1]. The medal's "33" is a string and does serve as a key.
        server.patch(
            {{"profile", {{"points", 5000}}},
             {"items", {{"counts", {{kMedal, medals}}}}},
             {"eventGacha",
              {{"draws", {{kGacha, 2}}}, {"pieces", {{kGacha, {kFirstWon, kSecondWon}}}}, {"queued", queued}}}});
        player.goHome();
    }
    /// From My Page's banner.
    void enter() {
        player.waitFor("banner_3");
        player.tap("banner_3");
        player.waitFor(Screen::EventGacha);
        player.settle();
    }
    void look(const Target& target, const std::string& shot) {
        player.waitFor(target);
        player.step(1);
        player.shot(shot);
    }
    int medals() { return server.account()["items"]["counts"].value(kMedal, 0); }
    /// Through the production, from the draw button of the top or of a result.
    void draw() {
        // The button has the same name on the top and on a result, so draw() can be called again
        // without going back.
        player.tap(kDraw);
        player.waitFor(Screen::GachaProduction);
        player.tapScreen();
        player.tap("common_button_tap");
        player.waitFor(Screen::EventGachaResult);
        player.settle();
    }
    bool holds(const char* keepsake, int id) {
        const Json held = server.account()["keepsakes"][keepsake];
        // An entry is either a bare id or a list that begins with the id, so both 703 and [704,
        // ...] are matched.
        return std::ranges::any_of(held,
                                   [id](const Json& entry) { return (entry.is_array() ? entry[0] : entry) == id; });
    }
};

TEST_F(EventGacha, WithoutMedalsTheyAreBoughtThenTheDrawListsItsRewardAndBonusAndTheListMarksThem) {
    start(0);
    enter();
    look("次は回数特典が貰える!", "310-top");
    EXPECT_TRUE(player.sees("0枚"));

    player.tap(kDraw);
    look("ガチャメダルがないよ!", "310-shortage");
    // The shortage is noticed before a request is sent, so the server has seen no draw at this
    // point.
    EXPECT_THAT(server.sent("setSpecialGacha"), SizeIs(0));
    player.tap("event_gacha_button_purchase_medal");
    player.tap(Target("shop_item_button_purchase_1").nth(1));
    player.tap(kBuy);
    player.tap(kYes);
    look("購入完了", "310-medals-bought");
    player.tap("shop_item_button_event_gacha");
    player.settle();
    // The shop's button has to lead back to the bare top, with the shortage popup gone as well as
    // the shop's own.
    EXPECT_EQ(player.popups(), 0);
    EXPECT_EQ(medals(), 5);
    EXPECT_TRUE(player.sees("5枚"));

    // The steps of draw() are written out here to take a shot half a second into the production.
    player.tap(kDraw);
    player.waitFor(Screen::GachaProduction);
    player.step(0.5);
    player.shot("143-event");
    player.tapScreen();
    player.tap("common_button_tap");
    player.waitFor(Screen::EventGachaResult);
    look("event_gacha_result_label_get_rare_items", "311-result");
    EXPECT_THAT(server.sent("setSpecialGacha"), SizeIs(1));
    // Five medals bought, three taken by the draw.
    EXPECT_EQ(medals(), 2);
    EXPECT_TRUE(player.sees("すみれのひとみ"));
    EXPECT_TRUE(player.sees("物語チケット"));
    // One button belongs to the piece's reward and one to the bonus of the third draw.
    EXPECT_THAT(player.find("受け取る"), SizeIs(2));

    player.tap("event_gacha_result_button_top");
    player.waitFor(Screen::EventGacha);
    player.tap("event_gacha_top_button_item_list");
    player.waitFor(Screen::EventGachaRareItemList);
    look("気になる特典をタップしてね♪", "312-list");
    // The rare piece won, and further down the bonus of the third draw and the two pieces won before.
    EXPECT_THAT(player.find("event_gacha_item_list_icon_get"), SizeIs(1));
    player.drag("panel_7", 0, -700);
    player.step(1);
    player.shot("312-list-end");
    // The rare piece's mark has gone up under the ribbon, whatever the screen's height.
    const auto normals = player.find("event_gacha_item_list_label_normal");
    ASSERT_THAT(normals, SizeIs(1));
    // The second number of a rect is its height on the screen and grows downwards.
    const double normal = normals.front()["rect"][1];
    const auto marks = player.find("event_gacha_item_list_icon_get");
    // Only marks below the label of the normal pieces count, which leaves out the rare piece's.
    // The three are the bonus of the third draw and the pieces 500101 and 500102 from start().
    EXPECT_EQ(std::ranges::count_if(marks, [normal](const Json& mark) { return mark["rect"][1] > normal; }), 3);
}

TEST_F(EventGacha, AResultDrawsAgainAndItsLetterAndStoryRowsLeadToTheMailboxAndTheStory) {
    constexpr int kThirdAndFourthDraws = 3 + 3;
    // The queue is used up in order: the first draw gives the letter's piece, the second the
    // story's. Six medals pay for exactly these two.
    start(kThirdAndFourthDraws, {kLetterPiece, kStoryPiece});
    enter();
    draw();
    look("からの手紙", "311-letter");
    EXPECT_TRUE(holds("letters", kLetter));
    // The letter's row lies under the third draw's bonus.
    ASSERT_THAT(player.find("受け取る"), SizeIs(2));
    EXPECT_TRUE(player.sees("物語チケット"));
    // The first match is the letter's button, since it leads to the mailbox, although its row is
    // the lower one.
    player.tap(Target("受け取る").nth(0));
    player.waitFor(Screen::Mailbox);
    player.waitFor("流星群の夜に");
    // Letters of the same second keep the box's order, so the welcome letter's present may come first with its guide.
    player.hearGuide();
    player.back();
    player.waitFor(Screen::EventGachaResult);
    player.settle();

    draw();
    look("event_gacha_result_button_read_story", "311-story");
    EXPECT_THAT(server.sent("setSpecialGacha"), SizeIs(2));
    EXPECT_EQ(medals(), 0);
    EXPECT_TRUE(holds("specialStories", kStory));
    // The fourth draw earns no bonus and the story is read, not received, so no such button may be
    // left.
    EXPECT_FALSE(player.sees("受け取る"));
    player.tap("event_gacha_result_button_read_story");
    player.waitFor(Screen::Story);
    player.waitFor("流星群の夜。天文台の屋根に毛布を広げ");
}

TEST_F(EventGacha, TheSetSaleOpensOverTheTopAndTheMedalsReceivedInTheBoxCountOnReturn) {
    constexpr int kRichSetPrice = 900, kMedalsInTheSet = 12;
    start(0);
    enter();
    player.tap("event_gacha_button_combined_sale");
    player.waitFor("detail_2");
    player.settle();
    player.shot("310-set-sale");
    // The lived-in account has bought the first set.
    EXPECT_TRUE(player.sees("button_purchased"));
    // The second page holds the set that is still for sale; at 900 it takes the 5000 points down
    // to 4100.
    player.tap("common_page_control_arrow_right");
    player.settle();
    player.tap("button_purchase_point");
    player.tap(kBuy);
    player.tap(kYes);
    look("プレゼントBOXへ", "310-set-bought");
    EXPECT_EQ(server.account()["profile"]["points"], 5000 - kRichSetPrice);

    // The gacha stays in sight while the box comes in, and its set sale button takes no tap meanwhile.
    const Json sale = player.find("event_gacha_button_combined_sale").front()["rect"];
    player.tap("プレゼントBOXへ");
    player.step(0.3);
    // A rect is x, y, width and height, so the tap goes to the middle: [100, 40, 60, 20] would
    // give 130, 50. The rect was read before leaving, while the button was at rest.
    player.command("tap " + std::to_string(sale[0].get<int>() + sale[2].get<int>() / 2) + " " +
                   std::to_string(sale[1].get<int>() + sale[3].get<int>() / 2));
    player.waitFor(Screen::Presentbox);
    player.step(1);
    // Had the tap during the change of screens reached the button, the set sale would be open as a
    // popup.
    EXPECT_EQ(player.popups(), 0);
    player.hearGuide();
    player.tap("すべて\n受け取る");
    player.tap("common_button_ok");
    player.settle();
    EXPECT_EQ(medals(), kMedalsInTheSet);
    player.back();
    player.waitFor(Screen::EventGacha);
    player.settle();
    // Looked at again on return, in case the sale opened on the gacha behind the box.
    EXPECT_EQ(player.popups(), 0);
    EXPECT_TRUE(player.sees("12枚"));
    // The medals from the box have to be good for a draw at once, without entering the gacha anew.
    player.tap(kDraw);
    player.waitFor(Screen::GachaProduction);
    EXPECT_THAT(server.sent("setSpecialGacha"), SizeIs(1));
}

TEST_F(EventGacha, ADoubleTapALostAnswerAndAKillDuringTheProductionDrawOnce) {
    start(5);
    enter();
    server.fail("setSpecialGacha", "lose");
    // The place is worked out once so that both taps can be sent back to back, with no search for
    // the button in between.
    const Json button = player.find(kDraw).front()["rect"];
    const std::string tap = "tap " + std::to_string(button[0].get<double>() + button[2].get<double>() / 2) + " " +
                            std::to_string(button[1].get<double>() + button[3].get<double>() / 2);
    player.command(tap);
    player.command(tap);
    player.answer("再試行");
    player.waitFor(Screen::GachaProduction);
    // The result is never seen: the draw has to be on the account already when the production
    // starts.
    player.kill();

    player.goHome();
    // Two requests are the one whose answer was lost and its retry; a third would mean that the
    // second tap had drawn too. The retry must not be charged again: 5 medals less 3 leave 2, and
    // the draws go from 2 to 3, not 4.
    EXPECT_THAT(server.sent("setSpecialGacha"), SizeIs(2));
    EXPECT_EQ(medals(), 2);
    EXPECT_EQ(server.account()["eventGacha"]["draws"][0][1], 3);
    enter();
    EXPECT_TRUE(player.sees("2枚"));
}

TEST_F(EventGacha, TheNoticeAndTheDetailsOfThePrizesOpenInPopups) {
    start(0);
    enter();
    player.tap("event_gacha_top_button_attention");
    look("注意事項", "310-notice");
    EXPECT_TRUE(player.sees("ガチャメダルを使って引けます"));
    player.tap("common_button_close");
    player.settle();

    player.tap("event_gacha_top_button_item_list");
    player.waitFor(Screen::EventGachaRareItemList);
    player.settle();
    player.tap("panel_8");
    look("魅力値 50", "312-premier");
    EXPECT_TRUE(player.sees("天使の噴水"));
    player.tap("common_button_close");
    player.settle();
    player.drag("panel_7", 0, -700);
    player.step(1);
    // The story's piece is on the second page of the common ones.
    player.drag("panel_3", -500, 0);
    player.step(1);
    player.tap("panel_5");
    look("special_story_703", "312-story");
    player.tap("common_button_close");
    player.settle();
    // The name joins the gacha's number and the draw that earns the bonus, here the third.
    player.tap("bonus_5001_3");
    look("物語チケット", "312-bonus");
    player.tap("common_button_close");
    player.settle();
    player.tap("event_gacha_result_button_top");
    player.waitFor(Screen::EventGacha);
}

}  // namespace
}  // namespace journey
