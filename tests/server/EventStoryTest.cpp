/*
 * Drives the event story through the actions a game sends and reads the outcome back from later
 * answers and from the account. One fixture enters a new account into an event with a partner. Its
 * tests patch beauty, wardrobe or story step, move the story on with complete and completeMission,
 * and ask eventNextticket, eventStatus and eventStoryStatus where it now stands. A ticket out of
 * its turn is refused, so a test either plays up to a step or patches the account straight to it.
 */
#include "tests/server/ServerTest.h"

namespace server {
namespace {

constexpr int kEvent = 1, kPartner = 4, kChapter = 5004;
constexpr int kBeautyGate = 5419, kAvatarGate = 5418, kTurningPoint = 5417, kGateItem = 10503;
constexpr int kFirstGatePresent = 62, kAnyEndPresent = 63, kPremierGift = 408;

// Takes its argument by value, so adding the event leaves the caller's object as it was.
Json inEvent(Json data = Json::object()) {
    data["event_mst_id"] = kEvent;
    return data;
}

// Place 1 gives 5004 * 100 + 1 = 500401; places count through the whole story and do not restart
// with each chapter.
int ticket(int place) {
    return kChapter * 100 + place;
}

class EventStoryTest : public ServerTest {
protected:
    EventStoryTest() : ServerTest(Preset::New) {
        // The innermost pairs make an object and the extra braces around them an array, so entries
        // is a list of one event.
        patch({{"scenarioEvents", {{"entries", {{{"eventId", kEvent}, {"enteredAt", 0}, {"partner", kPartner}}}}}}});
    }

    Json complete(int place) { return send("eventCompleteticket", inEvent({{"ticket_mst_id", ticket(place)}})); }
    Json completeMission(int mission, Json extra = Json::object()) {
        extra["mission_mst_id"] = mission;
        return send("eventCompletemission", inEvent(extra));
    }
    int missionStatus(int mission, Json extra = Json::object()) {
        extra["mission_mst_id"] = mission;
        return statusOf("eventCompletemission", inEvent(extra));
    }
    // The two counters are set apart because the gates read different ones: the beauty gate the
    // total, the turning point her own. The key "1" is kEvent as text, since JSON object keys are
    // strings.
    void setBeauty(int own, int total) {
        patch({{"eventStory", {{"events", {{"1", {{"beauty", own}, {"totalBeauty", total}}}}}}}});
    }
    std::vector<int> waitingPresents() {
        std::vector<int> ids;
        // The account is held in a named value so that the array being walked lives as long as the
        // loop.
        const Json state = account();
        for (const Json& present : state["presents"]["waiting"]) ids.push_back(present["presentId"]);
        return ids;
    }
    Json partnerStatus() {
        const Json status = send("eventStoryStatus", inEvent());
        for (const Json& partner : status["chara_list"])
            if (partner["chara_mst_id"] == kPartner) return partner;
        // Without the partner the answer is null, and a field read from it is null too, so the
        // caller's comparison fails instead of throwing.
        return nullptr;
    }
};

TEST_F(EventStoryTest, TheBeautyGateWaitsForTheTotalBeautyAndRewardsItsFirstClearOnce) {
    EXPECT_EQ(send("eventNextchapter", inEvent())["chapter_mst_id"], kChapter);
    EXPECT_EQ(send("eventNextticket", inEvent())["ticket_mst_id"], ticket(1));
    // Ticket 2 is refused while ticket 1 is still open; the same ticket passes below once 1 is
    // complete.
    EXPECT_NE(statusOf("eventCompleteticket", inEvent({{"ticket_mst_id", ticket(2)}})), status::kOk);
    complete(1);
    const Json afterTicket = complete(2);
    // -1 stands for no next ticket: a gate comes first, and mission_group_cd says which kind.
    EXPECT_EQ(afterTicket["next_ticket_id"], -1);
    EXPECT_EQ(afterTicket["mission_group_cd"], 51);

    // Asked again, the gate comes with what its screen needs, and the ticket before it for the home's picture.
    const Json gate = send("eventNextticket", inEvent());
    EXPECT_EQ(gate["mission_group_cd"], 51);
    EXPECT_EQ(gate["mission_mst_id"], kBeautyGate);
    EXPECT_EQ(gate["required_b_parameter"], 1500);
    EXPECT_EQ(gate["first_parameter_mission_flg"], 1);
    EXPECT_EQ(gate["ticket_mst_id"], ticket(2));

    // Her own 1500 would meet the number, but the total is one short, so the gate stays shut. The
    // next try turns this round, with 0 of her own and a total of 1500, and passes.
    setBeauty(1500, 1499);
    EXPECT_NE(missionStatus(kBeautyGate), status::kOk);
    setBeauty(0, 1500);
    const Json cleared = completeMission(kBeautyGate);
    ASSERT_EQ(cleared["special_item_list"].size(), 1u);
    EXPECT_EQ(cleared["special_item_list"][0],
              (Json{{"special_item_id", 1}, {"present_list", {{{"present_mst_id", kFirstGatePresent}}}}}));
    EXPECT_EQ(waitingPresents(), std::vector<int>{kFirstGatePresent});
    // A game that lost the answer gets it again, and nothing more.
    EXPECT_EQ(completeMission(kBeautyGate), cleared);
    EXPECT_EQ(waitingPresents(), std::vector<int>{kFirstGatePresent});
    EXPECT_EQ(send("eventNextticket", inEvent())["ticket_mst_id"], ticket(3));
    EXPECT_EQ(send("eventStatus", inEvent())["total_event_p"], 1500);
}

TEST_F(EventStoryTest, TheAvatarGateWantsItsItemWornAndTheTurningPointItsBeautyForPremier) {
    // Step 2-2 expects ticket 4: places 1 and 2 lead to the first gate, 3 follows it, and 4 is the
    // second and last ticket of chapter 2. Skipping the first gate also keeps its present out of
    // the box.
    patch({{"eventStory", {{"events", {{"1", {{"loves", {{"4", {{"step", "2-2"}}}}}}}}}}}});
    const Json afterTicket = complete(4);
    EXPECT_EQ(afterTicket["mission_group_cd"], 50);
    EXPECT_EQ(afterTicket["mission_mst_id"], kAvatarGate);
    EXPECT_EQ(afterTicket["chapter_order_no"], 2);
    EXPECT_EQ(afterTicket["ticket_order_no"], 2);
    EXPECT_EQ(afterTicket["last_ticket_order_no"], 2);
    EXPECT_NE(missionStatus(kAvatarGate), status::kOk);
    // The same item goes into the owned list and the room; with neither patched, the gate was
    // refused just above. Passing it brings no present.
    patch({{"wardrobe", {{"room", {kGateItem}}, {"owned", {kGateItem}}}}});
    EXPECT_EQ(completeMission(kAvatarGate)["special_item_list"], Json::array());

    complete(5);
    EXPECT_EQ(complete(6)["ticket_order_no"], 2);
    for (const int place : {7, 8}) complete(place);
    EXPECT_EQ(complete(9)["mission_group_cd"], 49);
    const Json turning = send("eventNextticket", inEvent());
    EXPECT_EQ(turning["required_b_parameter"], 2000);
    EXPECT_EQ(turning["appeal_id"], 5000);
    EXPECT_EQ(partnerStatus()["story_status"], "3");

    // Here the total is ample and her own beauty one short of 2000. The later pair, 2000 and 0,
    // passes, so the total plays no part at this gate.
    setBeauty(1999, 5000);
    EXPECT_NE(missionStatus(kTurningPoint, {{"route_type", "p"}}), status::kOk);
    EXPECT_NE(missionStatus(kTurningPoint, {{"route_type", "x"}}), status::kOk);
    setBeauty(2000, 0);
    completeMission(kTurningPoint, {{"route_type", "p"}});
    // Route "p" leads past place 10, which is the other route's end, to place 11.
    EXPECT_EQ(send("eventNextticket", inEvent())["ticket_mst_id"], ticket(11));
    EXPECT_EQ(partnerStatus()["story_status"], "b");
    EXPECT_EQ(send("eventStatus", inEvent())["route_type"], 2);
    // His gift comes with the Premier END, after the reward of any end.
    const Json end = complete(11)["special_item_list"];
    ASSERT_EQ(end.size(), 2u);
    EXPECT_EQ(end[1], (Json{{"special_item_id", 7}, {"present_list", {{{"present_mst_id", kPremierGift}}}}}));
    // Only the end's presents are waiting, in the order of the answer, as neither gate passed in
    // this test gave one.
    EXPECT_EQ(waitingPresents(), (std::vector<int>{kAnyEndPresent, kPremierGift}));
}

TEST_F(EventStoryTest, AnEndIsRecordedWithItsRewardsBeforeTheEndingIsAskedForAndTheStoryCanBeMetAgain) {
    patch({{"eventStory", {{"events", {{"1", {{"loves", {{"4", {{"step", "sweet-end"}, {"route", "s"}}}}}}}}}}}});
    // Read before the end is reached, because completing the last ticket already raises the limit.
    const int friendLimit = send("eventStatus", inEvent())["friend_count_max"];
    const Json last = complete(10);
    EXPECT_EQ(last["next_ticket_id"], -1);
    EXPECT_EQ(last["mission_group_cd"], -1);
    ASSERT_EQ(last["special_item_list"].size(), 1u);
    EXPECT_EQ(last["special_item_list"][0]["present_list"][0]["present_mst_id"], kAnyEndPresent);

    const Json status = send("eventStatus", inEvent());
    EXPECT_EQ(status["route_type"], 1);
    EXPECT_EQ(status["clear_count"], 1);
    EXPECT_EQ(status["friend_count_max"], friendLimit + 2);
    EXPECT_EQ(partnerStatus()["a_comp_flg"], 1);
    EXPECT_EQ(partnerStatus()["b_comp_flg"], 0);
    // The limit rose by 2 before this call, so the ending reports the new places and does not add
    // them.
    EXPECT_EQ(send("eventStoryEnding", inEvent()), (Json{{"add_friend_count", 2}, {"appeal_id", 5004}}));
    const Json over = send("eventNextticket", inEvent());
    EXPECT_EQ(over["ticket_mst_id"], -1);
    EXPECT_EQ(over["mission_group_cd"], -1);

    // Chosen again, he is met from the start; the same end a second time brings neither rewards nor friends.
    send("eventChangeChara", inEvent({{"chara_mst_id", kPartner}}));
    EXPECT_EQ(send("eventNextticket", inEvent())["ticket_mst_id"], ticket(1));
    // Jumps back to the last step without replaying the chapters. The end reached before stays
    // recorded, which is why this one pays nothing.
    patch({{"eventStory", {{"events", {{"1", {{"loves", {{"4", {{"step", "sweet-end"}, {"route", "s"}}}}}}}}}}}});
    EXPECT_EQ(complete(10)["special_item_list"], Json::array());
    EXPECT_EQ(send("eventStoryEnding", inEvent())["add_friend_count"], 0);
    EXPECT_EQ(waitingPresents(), std::vector<int>{kAnyEndPresent});
}

class RegularEventStoryTest : public ServerTest {};

TEST_F(RegularEventStoryTest, ARegularPlayerWaitsAtHerBeautyGateAndHasReachedAnEndWithAnotherPartner) {
    const Json gate = send("eventNextticket", inEvent());
    EXPECT_EQ(gate["mission_group_cd"], 51);
    const Json status = send("eventStatus", inEvent());
    // Group 51 is the gate that counts the total, so the total is what is subtracted. Both numbers
    // come from the answers, and get<int>() is needed because Json has no subtraction.
    EXPECT_EQ(gate["required_b_parameter"].get<int>() - status["total_event_p"].get<int>(), 300);
    EXPECT_EQ(status["clear_count"], 1);
    int reached = 0;
    const Json partners = send("eventStoryStatus", inEvent())["chara_list"];
    // Each partner has one flag for each of two ends, so a sum of 1 means a single end with a
    // single partner.
    for (const Json& partner : partners) reached += partner["a_comp_flg"].get<int>() + partner["b_comp_flg"].get<int>();
    EXPECT_EQ(reached, 1);
}

}  // namespace
}  // namespace server
