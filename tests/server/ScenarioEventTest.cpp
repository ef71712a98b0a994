/*
 * Walks a player through event 1: entering, getting the entry gift, choosing a partner and the
 * timed fever that the choice starts. eventStatus is the common probe, in which -1 stands for no
 * partner or no fever. Order matters: the gift and the choice of partner are refused before entry,
 * and the next ticket before a partner is chosen. Times are exact because the server's clock moves
 * by advance.
 */
#include "tests/server/ServerTest.h"

namespace server {
namespace {

constexpr int kEvent = 1, kEntryGift = 61;
const Json kInEvent = {{"event_mst_id", kEvent}};

Json choosing(int partner) {
    return {{"event_mst_id", kEvent}, {"chara_mst_id", partner}};
}

class ScenarioEventTest : public ServerTest {
protected:
    // A new account has not entered the event yet, while the Regular preset's account is already
    // in it.
    ScenarioEventTest() : ServerTest(Preset::New) {}
};

TEST_F(ScenarioEventTest, EnteringPutsTheGiftInTheBoxOnceAndTheStatusLeadsOnToThePartner) {
    EXPECT_EQ(send("eventStatus", kInEvent)["entry_flg"], 0);
    EXPECT_NE(statusOf("eventEntryPresent", kInEvent), status::kOk);
    EXPECT_NE(statusOf("eventChangeChara", choosing(1)), status::kOk);
    // The box may hold other presents already, so the gift is looked for as one more at the back.
    const size_t waiting = account()["presents"]["waiting"].size();

    send("eventEntry", kInEvent);
    const Json status = send("eventStatus", kInEvent);
    EXPECT_EQ(status["entry_flg"], 1);
    EXPECT_EQ(status["user_status"], 0);
    EXPECT_EQ(status["chara_mst_id"], -1);
    EXPECT_EQ(send("eventEntryPresent", kInEvent)["entry_present_list"][0]["present_item_id"], kEntryGift);
    ASSERT_EQ(account()["presents"]["waiting"].size(), waiting + 1);
    EXPECT_EQ(account()["presents"]["waiting"].back()["presentId"], kEntryGift);

    // A second entry is refused and must not bring a second gift.
    EXPECT_NE(statusOf("eventEntry", kInEvent), status::kOk);
    EXPECT_EQ(account()["presents"]["waiting"].size(), waiting + 1);
}

TEST_F(ScenarioEventTest, OnlyTheEventsPartnersCanBeChosenAndTheStoryIsTheirs) {
    const Json partners = send("eventSelectableChara", kInEvent)["chara_list"];
    ASSERT_EQ(partners.size(), 3u);
    EXPECT_EQ(partners[1], (Json{{"chara_mst_id", 4}, {"open_type", 2}}));
    send("eventEntry", kInEvent);
    // Entering is not enough: without a partner there is no story to take a ticket from.
    EXPECT_NE(statusOf("eventNextticket", kInEvent), status::kOk);

    // -1 is what the status reports for no partner, but it is not accepted as a choice.
    for (const int refused : {2, 11, 15, -1}) EXPECT_NE(statusOf("eventChangeChara", choosing(refused)), status::kOk);
    send("eventChangeChara", choosing(4));
    EXPECT_EQ(send("eventStatus", kInEvent)["user_status"], 1);
    EXPECT_EQ(send("eventNextchapter", kInEvent)["chapter_mst_id"], 5004);
    EXPECT_EQ(send("eventNextticket", kInEvent)["ticket_mst_id"], 500401);
}

TEST_F(ScenarioEventTest, AnUnknownEventIsRefusedEverywhere) {
    const Json unknown = {{"event_mst_id", 99}};
    for (const char* action : {"eventStatus", "eventTop", "eventSelectableChara", "eventEntry"}) {
        EXPECT_NE(statusOf(action, unknown), status::kOk) << action;
    }
}

// The fever's two hours run from the first choice. After one hour, changing to partner 7 leaves
// 3600 seconds rather than 7200, and after the second hour the status returns to -1 with 0
// seconds.
TEST_F(ScenarioEventTest, ChoosingTheFirstPartnerStartsTheFeverWhichAChangeOfPartnerDoesNotRestart) {
    send("eventEntry", kInEvent);
    EXPECT_EQ(send("eventStatus", kInEvent)["fever_mst_id"], -1);
    send("eventChangeChara", choosing(1));
    Json status = send("eventStatus", kInEvent);
    EXPECT_EQ(status["fever_mst_id"], 1);
    EXPECT_EQ(status["fever_time"], 2 * 60 * 60);

    advance(60 * 60);
    send("eventChangeChara", choosing(7));
    EXPECT_EQ(send("eventStatus", kInEvent)["fever_time"], 60 * 60);
    advance(60 * 60);
    status = send("eventStatus", kInEvent);
    EXPECT_EQ(status["fever_mst_id"], -1);
    EXPECT_EQ(status["fever_time"], 0);
}

TEST_F(ScenarioEventTest, AFeverItemNeedsAPartnerInTheEvent) {
    // One item is enough for three attempts, because the two refused ones leave the account
    // unchanged.
    patch({{"items", {{"counts", {{"52", 1}}}}}});
    const Json use = {{"item_mst_id", 52}, {"item_count", 1}};
    EXPECT_EQ(statusOf("useItem", use), 1003);
    send("eventEntry", kInEvent);
    EXPECT_EQ(statusOf("useItem", use), 1003);
    send("eventChangeChara", choosing(4));
    send("useItem", use);
    const Json status = send("eventStatus", kInEvent);
    // The item's fever 2 covers the opening fever 1 for its hour. The opening one keeps running
    // underneath, so one of its two hours is left when it shows again.
    EXPECT_EQ(status["fever_mst_id"], 2);
    EXPECT_EQ(status["fever_time"], 60 * 60);
    // Once its hour is over, the rest of the opening fever shows again.
    advance(60 * 60);
    EXPECT_EQ(send("eventStatus", kInEvent)["fever_mst_id"], 1);
}

// Uses the default Regular preset, so the tests begin without entering or choosing.
class RegularScenarioEventTest : public ServerTest {};

TEST_F(RegularScenarioEventTest, ARegularPlayerIsPartWayThroughTheEventWithHerOwnPartner) {
    const Json status = send("eventStatus", kInEvent);
    EXPECT_EQ(status["entry_flg"], 1);
    EXPECT_EQ(status["user_status"], 1);
    EXPECT_EQ(status["chara_mst_id"], 1);
    EXPECT_EQ(status["fever_mst_id"], 1);
    // Checks that some fever time is left, not how much.
    EXPECT_GT(status["fever_time"], 0);
}

}  // namespace
}  // namespace server
