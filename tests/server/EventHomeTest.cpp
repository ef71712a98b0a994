/*
 * Checks what the event's home pages tell a player: friends and requests, the place in the
 * ranking, the day an epilogue's letter stays open, and the rewards for an early end. The first
 * fixture uses the seeded regular player, the second a new one who has yet to enter the event.
 * Tests patch the event's state under its id, move the clock with advance and then compare the
 * answers.
 */
#include "tests/server/ServerTest.h"

namespace server {
namespace {

constexpr int kDay = 24 * 60 * 60;
const Json kInEvent = {{"event_mst_id", 1}};

// A reward missing from the answer comes back as null, and so do its fields, so a check on them
// fails instead of passing unnoticed.
Json rewardOf(const Json& answer, int bonusId) {
    for (const Json& reward : answer["special_item_list"])
        if (reward["special_item_type"] == bonusId) return reward;
    return nullptr;
}

class EventHomeTest : public ServerTest {};

TEST_F(EventHomeTest, TheEventFriendsAreTheSeededFriendsAndWhatTheHomeListedCountsAsSeenNextTime) {
    const Json friends = send("eventFriendlist", kInEvent)["friend_list"];
    ASSERT_EQ(friends.size(), 3u);
    EXPECT_EQ(friends[0]["nickname"], "ミレーヌ");
    const Json requests = send("eventFriendapprovallist", kInEvent)["friend_list"];
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]["nickname"], "アデル");
    EXPECT_EQ(send("eventStatus", kInEvent)["friend_count"], 3);
    // Her place by her own beauty among the seven seeded players, who have all made up some.
    for (const auto& [beauty, place] : {std::pair{99999, 1}, std::pair{1, 8}}) {
        patch({{"eventStory", {{"events", {{"1", {{"beauty", beauty}}}}}}}});
        const Json ranked = send("eventStatus", kInEvent);
        EXPECT_EQ(ranked["ranking"], place) << beauty;
        // The flag marks the first three places: place 1 sets it, place 8 does not.
        EXPECT_EQ(ranked["rankin_flg"], place <= 3 ? 1 : 0) << beauty;
    }

    // The friends were listed above and this history is still empty, so it is this call that
    // records them. It answers with what was recorded before it, which is why the second call
    // shows the friends, the request and the messages.
    const Json first = send("eventGetHistory", kInEvent);
    EXPECT_TRUE(first["list_friend_search_codes"].empty());
    const Json second = send("eventGetHistory", kInEvent);
    EXPECT_EQ(second["list_friend_search_codes"].size(), 3u);
    EXPECT_EQ(second["apply_friend_search_codes"][0], requests[0]["friend_search_code"]);
    EXPECT_EQ(second["friend_message_ids"].size(), send("eventMessageme", kInEvent)["message_list"].size());
}

TEST_F(EventHomeTest, AnEndOpensTheEpiloguesLetterForADayAndOffersIt) {
    // The regular player's seeded end is long past its letter.
    const Json before = send("eventEpilog", kInEvent);
    // -1 stands for no letter open.
    for (const Json& partner : before["chara_list"]) EXPECT_EQ(partner["limit_time"], -1);
    patch({{"eventStory", {{"events", {{"1", {{"endings", {"4s", "7s"}}}}}}}}});
    // The end 7s is dated 0, so its day is long over. 4s is given no date here, and its letter has
    // the full day left in the answer below.
    patch({{"eventHome", {{"events", {{"1", {{"endedAt", {{"7s", 0}}}}}}}}}});

    const Json epilogues = send("eventEpilog", kInEvent);
    EXPECT_EQ(epilogues["letter_flg"], 1);
    for (const Json& partner : epilogues["chara_list"])
        EXPECT_EQ(partner["limit_time"], partner["chara_mst_id"] == 4 ? kDay : -1) << partner;
    const Json appeals = send("eventMypage", kInEvent)["buy_item_ids"];
    EXPECT_TRUE(std::ranges::any_of(appeals, [](const Json& appeal) { return appeal["epilog_item_id"] == 11404; }));

    // A whole day is exactly the time that was left, and at its end the letter is already closed.
    advance(kDay);
    EXPECT_EQ(send("eventEpilog", kInEvent)["letter_flg"], 0);
}

TEST_F(EventHomeTest, ARegularPlayerHasTakenBothEarlyRewards) {
    const Json rewards = send("eventSpecialItem", kInEvent);
    // Types 5 and 6 are the early rewards, which run for three and seven days from the entry, as
    // the last test shows.
    for (const int bonus : {5, 6}) {
        EXPECT_EQ(rewardOf(rewards, bonus)["get_flg"], 1) << bonus;
        EXPECT_EQ(rewardOf(rewards, bonus)["receive_present_flg"], 1) << bonus;
    }
}

class NewEventHomeTest : public ServerTest {
protected:
    NewEventHomeTest() : ServerTest(Preset::New) {}
};

TEST_F(NewEventHomeTest, TheEarlyRewardsCountDownFromTheEntryUntilTheyAreOver) {
    // The server's clock goes on between the requests.
    constexpr double kTicked = 2;
    // Before the entry the friend list is refused, while eventSpecialItem answers with an empty
    // list, since no count has begun.
    EXPECT_NE(statusOf("eventFriendlist", kInEvent), status::kOk);
    EXPECT_NE(statusOf("eventMypage", {{"event_mst_id", 99}}), status::kOk);
    EXPECT_TRUE(send("eventSpecialItem", kInEvent)["special_item_list"].empty());
    send("eventEntry", kInEvent);
    // -1 is the place of a player who has entered but is not ranked yet.
    EXPECT_EQ(send("eventStatus", kInEvent)["ranking"], -1);

    Json rewards = send("eventSpecialItem", kInEvent);
    EXPECT_NEAR(rewardOf(rewards, 5)["limit_time"], 3 * kDay, kTicked);
    EXPECT_NEAR(rewardOf(rewards, 6)["limit_time"], 7 * kDay, kTicked);
    EXPECT_EQ(rewardOf(rewards, 5)["grey_out_flg"], 0);
    EXPECT_EQ(rewardOf(rewards, 5)["get_flg"], 0);

    advance(3 * kDay);
    rewards = send("eventSpecialItem", kInEvent);
    // The first reward's three days are up, so it stops at 0 and turns grey; the other still has 7
    // - 3 = 4 days.
    EXPECT_EQ(rewardOf(rewards, 5)["limit_time"], 0);
    EXPECT_EQ(rewardOf(rewards, 5)["grey_out_flg"], 1);
    EXPECT_NEAR(rewardOf(rewards, 6)["limit_time"], 4 * kDay, kTicked);

    // An end that came too late for the silver one ends its count too.
    patch({{"eventStory", {{"events", {{"1", {{"endings", {"1s"}}}}}}}}});
    // About four days of its count were left, so it is the end that turned it grey, not the time.
    EXPECT_EQ(rewardOf(send("eventSpecialItem", kInEvent), 6)["grey_out_flg"], 1);
}

}  // namespace
}  // namespace server
