/*
 * Checks what the event's home page and its popups show for given states: button pictures, balloon
 * and stamina texts, the rows of the status popup, the state of an early clear reward, and the
 * pages of recommended items. Most checks pass values or filled models to static functions. The
 * page list instead reads shop files and a server answer, which its fixture lets the test supply.
 */
#include <gmock/gmock.h>

#include "Layers/ScenarioEvent/Home/ItemInformationEarlyClear.h"
#include "Layers/ScenarioEvent/Home/ItemInformationPageList.h"
#include "Layers/ScenarioEvent/Home/LayerScenarioEventMyPage.h"
#include "Layers/ScenarioEvent/Home/PopupScenarioEventStatus.h"
#include "Models/ScenarioEvent/ScenarioEventSpecialItemModel.h"
#include "Models/ScenarioEvent/User/ScenarioEventUserModel.h"
#include "tests/support/ModelTest.h"

namespace {

using testing::ElementsAre;
using Home = LayerScenarioEventMyPage;

TEST(EventHome, TheStoryButtonTellsWhereTheStoryStandsAndOnlyMinusOneHidesTheBalloon) {
    EXPECT_EQ(Home::storyButtonPicture(0), "scenario_event/top/scenario_event_top_menu_button_continue.png");
    EXPECT_EQ(Home::storyButtonPicture(1), "mypage/mypage_button_story_check.png");
    EXPECT_EQ(Home::storyButtonPicture(2), "mypage/mypage_button_story_check.png");
    EXPECT_EQ(Home::storyButtonPicture(3), "mypage/mypage_button_story_ending.png");
    EXPECT_EQ(Home::storyButtonPicture(4), "mypage/mypage_button_story_start.png");
    // A status outside the known ones falls back to the picture for 0, so an unexpected number
    // still gives a usable button.
    EXPECT_EQ(Home::storyButtonPicture(5), Home::storyButtonPicture(0));

    // The number at the start of the text decides, not the text as a whole: "-1件" is hidden
    // because it begins with -1, while "-12" is shown although it shares those two characters. An
    // empty text has nothing to show.
    for (const char* hidden : {"", "-1", "-1件"}) EXPECT_FALSE(Home::hasStoryBalloon(hidden)) << hidden;
    for (const char* shown : {"0", "-12", "あと2話!"}) EXPECT_TRUE(Home::hasStoryBalloon(shown)) << shown;

    // The text changes at exactly 100; 99 is still written as a number.
    EXPECT_EQ(Home::staminaText(100), "MAX");
    EXPECT_EQ(Home::staminaText(99), "99");
    EXPECT_EQ(Home::staminaText(0), "0");
}

TEST(EventStatusPopup, RowsShowTheStandingAndLongNicknamesShrinkTheTitle) {
    auto status = engine::make<ScenarioEventUserModel>();
    status->setTotalEventParameter(1200);
    status->setEventParameter(800);
    status->setRanking(-1);
    status->setFriendCount(3);
    status->setFriendCountMax(10);
    status->setClearCount(2);
    // The rows come in a fixed order: total points, current points, ranking, friends out of their
    // maximum, clears. A ranking of -1 is written as unranked.
    EXPECT_THAT(PopupScenarioEventStatus::getStringVector(*status),
                testing::ElementsAre("1200", "800", "圏外", "3/10", "2"));
    status->setRanking(0);
    // Zero is printed as a number, so the unranked text must not be chosen by testing for values
    // below 1.
    EXPECT_EQ(PopupScenarioEventStatus::getStringVector(*status)[2], "0");

    // Six characters keep the full size, seven to twelve shrink the title, and at thirteen the
    // scale is back to 1.
    EXPECT_FLOAT_EQ(PopupScenarioEventStatus::titleScale(6), 1);
    EXPECT_FLOAT_EQ(PopupScenarioEventStatus::titleScale(7), 0.98f);
    EXPECT_FLOAT_EQ(PopupScenarioEventStatus::titleScale(12), 0.86f);
    EXPECT_FLOAT_EQ(PopupScenarioEventStatus::titleScale(13), 1);
}

TEST(EventItemInformation, AnEarlyClearRewardShowsWhereItStandsAndWhereItsButtonLeads) {
    using EarlyClear = ItemInformationEarlyClear;
    using Transition = EarlyClear::Panel::EarlyClearButtonTransitionType;
    struct Case {
        bool got, received;
        int left;
        const char* text;
        Transition leads;
        int countdown;
    };
    // The two flags are weighed before the time: with both set, the 100 seconds left give neither
    // a countdown nor a button. With got alone the button leads to the present box. With neither
    // and no time left the reward is over. In the last case 3725 seconds are 1 hour, 2 minutes and
    // 5 seconds; the text drops the seconds, but the countdown keeps them.
    for (const Case& c : {Case{true, true, 100, "GETしました!", Transition::None, 0},
                          Case{true, false, 0, "プレゼントBOXへ♪", Transition::PresentBox, 0},
                          Case{false, false, 0, "終了しました", Transition::None, 0},
                          Case{false, true, 3725, "残り1時間2分", Transition::ItemList, 3725}}) {
        auto record = engine::make<ScenarioEventSpecialItemModel>();
        record->setGetFlg(c.got);
        record->setReceivePresentFlg(c.received);
        record->setLimitTime(c.left);
        const EarlyClear::State state = EarlyClear::state(*record);
        EXPECT_EQ(state.text, c.text);
        EXPECT_EQ(state.transition, c.leads) << c.text;
        // A button can be touched exactly when it leads somewhere; otherwise a tap would have no
        // destination.
        EXPECT_EQ(state.isTouchable, c.leads != Transition::None) << c.text;
        EXPECT_EQ(state.countdown, c.countdown) << c.text;
    }
}

using ItemInformationPageListTest = ModelTest;

TEST_F(ItemInformationPageListTest, TheMakeUpGameShowsTheSetsOnFeverOrElseTheShopsStaminaItemAheadOfEverySet) {
    using List = ItemInformationPageList;
    using Host = List::Panel::HostType;
    using Kind = List::Entry::Kind;
    // Asks for the list afresh at each call, so it reflects the latest answer, and flattens the
    // entries into tuples that can be compared as a whole.
    const auto pages = [](Host host) {
        std::vector<std::tuple<Kind, int, std::string>> shown;
        for (const List::Entry& entry : List::recommended(1, host))
            shown.emplace_back(entry.kind, entry.id, entry.title);
        return shown;
    };
    // The event's shop sells a beauty item, then two stamina items: the first of these leads.
    writeFile("event_shop/json/event_shop.json",
              R"({"event_list": [{"event_id": 1, "item_list": [{"shop_id": 1500}, {"shop_id": 7}, {"shop_id": 8}]}]})");
    // Shop ids 7 and 8 have entries here and 1500 has none. The page expected below carries the
    // shop id 7, not the item id 20.
    writeFile("item/json/event_other_item.json", R"([{"shop_id": 7, "item_id": 20}, {"shop_id": 8, "item_id": 21}])");

    answer("eventMatchItem", R"({"recommend_list": [{"item_mst_id": 71, "message": "a"},
                                                    {"item_mst_id": 72, "fever_flg": 1, "message": "b"}]})");
    // One set has the fever flag, so the game shows that set alone, without set 71 and without the
    // shop's item.
    EXPECT_THAT(pages(Host::MiniGame), ElementsAre(std::tuple{Kind::RecommendedSet, 72, "b"}));
    // The other two hosts ignore the flag and show both sets in the order of the answer.
    for (const Host host : {Host::Entry, Host::MyPage}) {
        EXPECT_THAT(pages(host),
                    ElementsAre(std::tuple{Kind::RecommendedSet, 71, "a"}, std::tuple{Kind::RecommendedSet, 72, "b"}));
    }

    // The same request is now answered without any fever set, which brings the shop's item into
    // play.
    answer("eventMatchItem", R"({"recommend_list": [{"item_mst_id": 71, "message": "a"}]})");
    // The shop's item comes ahead of the set, under a fixed title instead of a message from the
    // server. The entry screen, given the same answer, shows the set alone.
    EXPECT_THAT(pages(Host::MiniGame), ElementsAre(std::tuple{Kind::ShopItem, 7, "あなたの恋をサポート"},
                                                   std::tuple{Kind::RecommendedSet, 71, "a"}));
    EXPECT_THAT(pages(Host::Entry), ElementsAre(std::tuple{Kind::RecommendedSet, 71, "a"}));
}

}  // namespace
