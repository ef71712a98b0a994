/*
 * Checks the decisions behind the event's entrance screens: which period text a screen shows,
 * where a player is sent next, which banners are listed and how they look, and what the entry gift
 * and character choice say and request. All of them are static functions called with plain values
 * or small models, without a scene. The time is passed in too, so results do not depend on the
 * clock.
 */
#include <gmock/gmock.h>

#include "Layers/ScenarioEvent/BaseLayerScenarioEvent.h"
#include "Layers/ScenarioEvent/EventBannerCell.h"
#include "Layers/ScenarioEvent/GetEntryBonusPopups.h"
#include "Layers/ScenarioEvent/LayerEventTop.h"
#include "Layers/ScenarioEvent/LayerScenarioEvent.h"
#include "Layers/ScenarioEvent/ScenarioEventCharacterSelect.h"
#include "Models/ScenarioEvent/ScenarioEventCommonModel.h"
#include "Models/ScenarioEvent/User/ScenarioEventUserModel.h"

namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Times are seconds in an int. Adding a few days to kNow stays below the 32-bit limit of
// 2,147,483,647.
constexpr int kDay = 24 * 60 * 60, kNow = 1'800'000'000;

// An end of 0 stands for an event without an end.
RefPtr<ScenarioEventCommonModel> eventOf(int start, int end) {
    RefPtr<ScenarioEventCommonModel> event = engine::make<ScenarioEventCommonModel>();
    event->setStart(start);
    event->setEnd(end);
    return event;
}

TEST(EventPeriod, AnOpenEndedEventHasNoEndDateAndTheEpilogueShopNeverCountsBelowNothing) {
    const auto open = eventOf(kNow - kDay, 0);
    for (const LayerType screen : {LayerType::ScenarioEventEntry, LayerType::ScenarioEventEpilogueShop}) {
        const std::string text = BaseLayerScenarioEvent::periodText(screen, *open, kNow);
        EXPECT_THAT(text, StartsWith("開催期間: "));
        EXPECT_THAT(text, EndsWith("〜"));
    }
    // left is the number of seconds from now to the end, negative once the event is over.
    struct Case {
        int left;
        const char* shows;
    };
    // The shop counts down only when less than two days remain: at 172,800 seconds it still shows
    // dates, one second later 47 hours 59 minutes, with the odd 59 seconds dropped. A day past the
    // end it shows 0 seconds, not a negative time. The entry screen keeps to dates in every case.
    for (const Case& c : {Case{2 * kDay, "開催期間: "}, Case{2 * kDay - 1, "終了まで:残り47時間59分"},
                          Case{-kDay, "終了まで:残り0秒"}}) {
        const auto event = eventOf(kNow - kDay, kNow + c.left);
        EXPECT_THAT(BaseLayerScenarioEvent::periodText(LayerType::ScenarioEventEpilogueShop, *event, kNow),
                    StartsWith(c.shows))
            << c.left;
        EXPECT_THAT(BaseLayerScenarioEvent::periodText(LayerType::ScenarioEventEntry, *event, kNow),
                    StartsWith("開催期間: "));
    }
    // An event with an end must name it, so the text may not stop at the wave dash as it does for
    // an open one.
    EXPECT_THAT(BaseLayerScenarioEvent::periodText(LayerType::ScenarioEventEntry, *eventOf(kNow, kNow + kDay), kNow),
                Not(EndsWith("〜")));
}

// The entry flag is looked at first: without it the status does not matter, and both 0 and 1 lead
// to the entry screen. Once entered, status 0 still has to choose a character, while 1 and 4 go to
// the event's own page.
TEST(EventRouter, ThePlayersStatusChoosesTheScreen) {
    using Status = ScenarioEventUserModel::ScenarioEventUserStatus;
    struct Case {
        bool entered;
        int status;
        LayerType next;
    };
    for (const Case& c :
         {Case{false, 1, LayerType::ScenarioEventEntry}, Case{false, 0, LayerType::ScenarioEventEntry},
          Case{true, 0, LayerType::ScenarioEventEntryCharacterSelect}, Case{true, 1, LayerType::ScenarioEventMyPage},
          Case{true, 4, LayerType::ScenarioEventMyPage}}) {
        const RefPtr<ScenarioEventUserModel> player = engine::make<ScenarioEventUserModel>();
        player->setIsEntryFlg(c.entered);
        player->setUserStatus(static_cast<Status>(c.status));
        EXPECT_EQ(LayerScenarioEvent::nextScreen(*player), c.next) << c.entered << " " << c.status;
    }
}

TEST(EventList, BannersAreListedAndLabelledByTheirPeriod) {
    using Main = LayerEventTop::ButtonMainType;
    EXPECT_TRUE(LayerEventTop::isListed(Main::InPeriod, kNow - kDay, 0, kNow));
    // The end itself still belongs to the period, so an event ending this very second is listed as
    // running.
    EXPECT_TRUE(LayerEventTop::isListed(Main::InPeriod, kNow - kDay, kNow, kNow));
    // An end of -1 is not treated as open here, unlike 0, although the banner below gives both the
    // same plate and text.
    EXPECT_FALSE(LayerEventTop::isListed(Main::InPeriod, kNow - kDay, -1, kNow));
    EXPECT_FALSE(LayerEventTop::isListed(Main::InPeriod, kNow + 1, 0, kNow));
    EXPECT_TRUE(LayerEventTop::isListed(Main::NotStarted, kNow + 1, 0, kNow));
    EXPECT_TRUE(LayerEventTop::isListed(Main::Ended, 0, kNow - 1, kNow));
    // An end of 0 must not be read as a moment long past, or open events would be listed among the
    // ended ones.
    EXPECT_FALSE(LayerEventTop::isListed(Main::Ended, 0, 0, kNow));

    struct Case {
        int start, end;
        const char* plate;
        const char* text;
    };
    // The plate follows the period: 2_1 while running, 1_1 from one second after the end, 3_1
    // before the start. The text names the end if there is one, even when it has passed, and names
    // the start for an event still to come.
    for (const Case& c : {Case{kNow - kDay, 0, "event/event_background_2_1.png", "開催中"},
                          Case{kNow - kDay, -1, "event/event_background_2_1.png", "開催中"},
                          Case{kNow - kDay, kNow, "event/event_background_2_1.png", "まで"},
                          Case{kNow - kDay, kNow - 1, "event/event_background_1_1.png", "まで"},
                          Case{kNow + kDay, 0, "event/event_background_3_1.png", "〜"}}) {
        const EventBannerCell::Period period = EventBannerCell::periodOf(c.start, c.end, kNow);
        EXPECT_EQ(period.plate, c.plate) << c.start << " " << c.end;
        EXPECT_THAT(period.text, EndsWith(c.text)) << c.start << " " << c.end;
    }
}

TEST(EventEntry, TheGiftsAndTheChoiceSayWhatTheServerIsTold) {
    EXPECT_EQ(GetEntryBonusPopups::titleOf(true), "初日エントリー特典獲得!");
    EXPECT_EQ(GetEntryBonusPopups::giftText(false, "夜会の美容液"), "エントリー特典\n夜会の美容液\nを獲得しました!");
    EXPECT_THAT(GetEntryBonusPopups::giftText(true, "x"), StartsWith("初日エントリー特典\n"));

    const VariantList batch = ScenarioEventCharacterSelect::changeBatch(1, 4);
    // Stops here on a wrong size, since batch[0] is read further down.
    ASSERT_EQ(batch.size(), 4u);
    std::vector<std::string> actions;
    for (const Variant& entry : batch) {
        const VariantMap& request = entry.asMap();
        actions.push_back(getString(request, "action"));
        const VariantMap& data = request.at("data").asMap();
        EXPECT_EQ(getInt(data, "event_mst_id"), 1);
        // Only the request that changes the character may carry its id; the other three carry the
        // event's id without it.
        EXPECT_EQ(data.contains("chara_mst_id"), actions.back() == "eventChangeChara");
    }
    // The order is part of the check: the change goes first, ahead of the three requests that
    // follow it in the batch.
    EXPECT_EQ(actions,
              (std::vector<std::string>{"eventChangeChara", "eventStatus", "eventMypage", "eventStoryStatus"}));
    EXPECT_EQ(getInt(batch[0].asMap().at("data").asMap(), "chara_mst_id"), 4);
}

}  // namespace
