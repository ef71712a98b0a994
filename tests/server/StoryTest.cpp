/*
 * Plays the main story through the server: whole routes from the tutorial to their endings, then
 * single rules such as the price of a ticket, remembered answers, gate values and the change of
 * partner. PlaythroughTest starts from a new account and follows nextTicket, which names either a
 * ticket to read or a mission to complete. StoryTest's own tests jump to a named step with startAt
 * instead. Scene ids are read from the built content that the server runs on.
 */
#include <gmock/gmock.h>

#include "server/features/TextRules.h"
#include "tests/server/ServerTest.h"
#include "tests/support/NameCases.h"

namespace server {
namespace {

using testing::Contains;
using testing::ElementsAre;

class StoryTest : public ServerTest {
protected:
    using ServerTest::ServerTest;

    // Puts the story at a step without playing up to it, and in the same patch sets the balances
    // that the test depends on.
    void startAt(const char* step, const Json& profile = Json::object()) {
        patch({{"story", {{"step", step}}}, {"profile", profile}});
    }

    int profile(const char* key) { return account()["profile"][key]; }
    std::size_t presents() { return send("getPresent")["present_list"].size(); }

    // Chapter 101 and ticket 10101 read story/101/json/10101.json. The scenes are returned as a
    // copy because masters ends with the call. A null script gives an empty list, which read
    // reports as a failure.
    static Json scenesOf(int chapter, int ticket) {
        Masters masters(test::buildFolder() / "content/server/masters");
        const Json& script =
            masters.file("story/" + std::to_string(chapter) + "/json/" + std::to_string(ticket) + ".json");
        return script.is_null() ? Json::array() : script["tickets"]["scenes"];
    }

    // Takes the choices by value, since the mission's id is added to them.
    int completionStatus(int missionId, Json choices = Json::object()) {
        choices["mission_mst_id"] = missionId;
        return statusOf("completeMission", choices);
    }
};

/// Plays as the game would, and pays for everything out of the account.
class PlaythroughTest : public StoryTest {
protected:
    PlaythroughTest() : StoryTest(Preset::New) {}

    /// Returns the mission types that were met on the way to the route's end. Route B's player takes every second
    /// alternative.
    std::vector<int> play(int lead, int route) {
        std::vector<int> missions;
        // The bound of 60 steps keeps a story that no longer moves on from looping without end;
        // the caller's comparison of the mission types then fails instead. user_init_flg leaves 0
        // at the end of the route.
        for (int steps = 0; steps < 60 && !HasFailure() && send("mypage")["user_init_flg"] == 0; ++steps) {
            // 407 means that the player has no ticket left. Asking costs nothing, as a ticket is
            // paid for on completion, so the question can be repeated after one has been bought.
            if (statusOf("nextTicket") == 407) use(kTicket);
            const Json next = send("nextTicket");
            if (next["ticket_mst_id"] > 0) {
                // Selections count from 1 while routes count from 0: route 0 gives the first
                // answer and route 1 the second.
                read(next["ticket_mst_id"], route + 1);
                continue;
            }
            // The group id tells the kind of mission and decides what to prepare, while
            // mission_mst_id is what gets completed.
            missions.push_back(next["mission_group_id"]);
            prepare(missions.back(), lead, route);
            // Only the first choice of a partner is completed as a mission.
            if (missions.back() == 35 && send("top")["tutorial_flg"] == 1) continue;
            // The same three choices go along with each mission, whatever its kind.
            send("completeMission", {{"mission_mst_id", next["mission_mst_id"]},
                                     {"select_route", route},
                                     {"select_avatar", route},
                                     {"select_another_story", route}});
        }
        return missions;
    }

private:
    static constexpr int kTicket = 10, kElegance = 30, kBouquetA = 43, kBouquetB = 42;
    static constexpr int kPoints = 1, kGold = 2;

    void buy(int shopId, int currency) {
        send("buyItem", {{"buy_type", currency}, {"shop_item_mst_id", shopId}, {"item_count", 1}});
    }

    // The shop id follows from the item: item 10 is sold as 1100 and item 43 as 1430. One piece is
    // bought for points and used at once.
    void use(int itemId) {
        buy(1000 + 10 * itemId, kPoints);
        send("useItem", {{"item_mst_id", itemId}, {"item_count", 1}});
    }

    // Buys and uses the item until the balance reaches the goal. When the points run out, the
    // failed send ends the loop through HasFailure; otherwise it would go on buying in vain.
    void raise(const char* balance, int goal, int itemId) {
        while (profile(balance) < goal && !HasFailure()) use(itemId);
    }

    void read(int ticket, int selection) {
        // The ticket's script lies under its chapter, so the chapter is asked for first.
        const Json scenes = scenesOf(send("nextChapter")["chapter_mst_id"], ticket);
        EXPECT_FALSE(scenes.empty()) << ticket;
        for (const Json& scene : scenes) {
            if (scene.contains("answers"))
                send("answerScene", {{"scene_mst_id", scene["scene_id"]}, {"selection", selection}});
        }
        // Comes after the answers, because they count when the ticket ends.
        send("completeTicket", {{"ticket_mst_id", ticket}});
    }

    // Brings the account to what four kinds of mission ask for; the other kinds need nothing
    // beforehand. The goals of 300 elegance and 100 love are those at which the gates open.
    void prepare(int mission, int lead, int route) {
        if (mission == 35) send("changeChara", {{"chara_mst_id", lead}});
        if (mission == 19) raise("elegance", 300, kElegance);
        if (mission == 21) {
            raise("loveA", 100, kBouquetA);
            raise("loveB", 100, kBouquetB);
        }
        if (mission == 18) {
            // Route 0 wears dress 10502, bought with gold, and route 1 wears 10503, bought with
            // points. The shop id is the dress plus 10000, so 20502 or 20503.
            const int dress = 10502 + route;
            // An earlier play on the same account may have bought the dress already; then it is
            // just put on.
            if (std::ranges::count(account()["wardrobe"]["owned"].get<std::vector<int>>(), dress) == 0)
                buy(10000 + dress, route == 1 ? kPoints : kGold);
            send("changeAvatar", {{"avatar_type", 1}, {"item_list", {{{"item_mst_id", dress}}}}});
        }
    }
};

TEST_F(PlaythroughTest, TheTutorialLeadsThroughEveryEndingOfEveryLead) {
    EXPECT_THAT(play(4, 0), ElementsAre(24, 26, 25, 29, 27, 35, 38, 46, 20, 18, 41, 19, 17, 43, 44, 21, 42));
    EXPECT_EQ(send("top")["tutorial_flg"], 1);
    // At the end of a route there is no next ticket until initStory starts the story again.
    EXPECT_EQ(send("nextTicket")["ticket_mst_id"], -1);
    EXPECT_EQ(send("nextTicket")["init_item"].size(), 2u);

    // That much the starting money pays for.
    patch({{"profile", {{"points", 99999}}}});
    send("initStory");
    // A second play starts at the choice of partner, 35, without the five tutorial missions that
    // came before it the first time.
    EXPECT_THAT(play(4, 1), ElementsAre(35, 20, 18, 41, 19, 22, 17, 43, 21, 42, 47));
    EXPECT_EQ(send("status")["clear_status"].size(), 6u);
    for (const auto& [lead, route] : {std::pair{1, 1}, {1, 0}, {7, 0}, {7, 1}}) {
        send("initStory");
        // The full order was checked with lead 4, so for the other leads it is enough that mission
        // 42, the last or last but one above, was met.
        EXPECT_THAT(play(lead, route), Contains(42));
    }
    EXPECT_EQ(send("clearHistory")["clear_end_history"].size(), 18u);
    EXPECT_EQ(send("still")["still_list"].size(), 6u);
}

TEST_F(PlaythroughTest, TheNameIsRegisteredOnlyInItsScene) {
    // An empty name, one of thirteen letters and one with a line break are each refused, and the
    // scene stays open for a good one.
    for (const char* bad : {"", "abcdefghijklm", "a\nb"}) EXPECT_EQ(completionStatus(17, {{"nickname", bad}}), 403);
    EXPECT_EQ(completionStatus(17, {{"nickname", "マルグリット"}}), 200);
    EXPECT_EQ(statusOf("changeChara", {{"chara_mst_id", 1}}), 403);
    // Completing the ticket closes the scene, so even an acceptable name is refused from here on.
    send("completeTicket", {{"ticket_mst_id", 101}});
    EXPECT_EQ(completionStatus(17, {{"nickname", "別人"}}), 403);
    EXPECT_EQ(send("status")["nickname"], "マルグリット");
}

TEST_F(PlaythroughTest, NamesAreTakenAsTheGameTakesThem) {
    Masters masters(test::buildFolder() / "content/server/masters");
    for (const auto& [name, isTaken] : test::kNameCases) {
        SCOPED_TRACE(testing::PrintToString(name));
        EXPECT_EQ(isAcceptableText(name, masters, text_rules::kName), isTaken);
        // Json throws when it has to write text that is not valid UTF-8. Such a name cannot be put
        // into a request, so it is checked against the rule alone.
        bool isSendable = true;
        try {
            (void)Json(name).dump();
        } catch (const Json::type_error&) {
            isSendable = false;
        }
        if (isSendable) {
            // Ticket 101 is not completed here, so the scene stays open and name after name can be
            // registered.
            EXPECT_EQ(completionStatus(17, {{"nickname", name}}), isTaken ? 200 : 403);
        }
    }
}

TEST_F(StoryTest, ATicketIsPaidForOnceAndOnlyInItsTurn) {
    startAt("1-2", {{"tickets", 1}});
    // Ticket 10103 comes after 10102, so it is refused although the player could pay for it.
    EXPECT_EQ(statusOf("completeTicket", {{"ticket_mst_id", 10103}}), 403);
    const Json answer = send("completeTicket", {{"ticket_mst_id", 10102}});
    EXPECT_EQ(answer["letter_mst_id"], 101);
    // The account held a single ticket, so completing again must give the same letter without a
    // second payment.
    EXPECT_EQ(send("completeTicket", {{"ticket_mst_id", 10102}})["letter_mst_id"], answer["letter_mst_id"]);
    EXPECT_EQ(profile("tickets"), 0);
    EXPECT_EQ(statusOf("nextTicket"), 407);
    // A day later the tickets are refilled, and the story goes on with the one that was refused
    // before.
    advance(24 * 3600);
    EXPECT_EQ(send("nextTicket")["ticket_mst_id"], 10103);
}

TEST_F(StoryTest, AChoiceIsRememberedAndCountsOnceWhenItsTicketEnds) {
    const Json scenes = scenesOf(101, 10101);
    const Json scene = *std::ranges::find_if(scenes, [](const Json& entry) { return entry.contains("answers"); });
    startAt("1-1", {{"loveA", 0}, {"loveB", 95}});
    EXPECT_EQ(statusOf("answerScene", {{"scene_mst_id", scene["scene_id"]}, {"selection", 4}}), 400);
    // The same answer is sent twice to show that repeating it does not add its points twice.
    for (int i = 0; i < 2; ++i) send("answerScene", {{"scene_mst_id", scene["scene_id"]}, {"selection", 2}});
    send("answerScene", {{"scene_mst_id", 4010107}, {"selection", 1}});
    // The answer to another scene, sent last, does not replace the 2 that is reported here.
    EXPECT_EQ(send("nextTicket")["selection_id"], 2);

    const Json answer = send("completeTicket", {{"ticket_mst_id", 10101}});
    EXPECT_EQ(answer["add_love_p_b"], 5);
    EXPECT_EQ(answer["total_love_p_c"], 106);
    // Once the ticket has ended, its choice no longer carries over to the next one.
    EXPECT_EQ(send("nextTicket")["selection_id"], -1);
}

TEST_F(StoryTest, GatesOpenAtTheirValueAndNotBelow) {
    struct Case {
        const char* step;
        int mission;
        const char* balance;
        int needed;
    };
    for (const Case& gate : {Case{"elegance", 119, "elegance", 300},
                             {"turning-point", 117, "loveB", 30},
                             {"normal-end", 121, "loveB", 80},
                             {"secret-end", 142, "loveB", 100}}) {
        SCOPED_TRACE(gate.step);
        // One below the gate must fail: elegance 299 is refused and 300 passes. loveA stands at
        // 100 so that, on route 1, a full balance of the other love is seen not to open a loveB
        // gate.
        startAt(gate.step, {{"loveA", 100}, {gate.balance, gate.needed - 1}});
        EXPECT_EQ(completionStatus(gate.mission, {{"select_route", 1}}), 403);
        startAt(gate.step, {{gate.balance, gate.needed}});
        EXPECT_EQ(completionStatus(gate.mission, {{"select_route", 1}}), 200);
        const std::size_t granted = presents();
        // Repeating a completed mission succeeds again but must not grant its presents twice.
        EXPECT_EQ(completionStatus(gate.mission, {{"select_route", 1}}), 200);
        EXPECT_EQ(presents(), granted);
    }
    startAt("avatar-trial");
    EXPECT_EQ(completionStatus(118, {{"select_avatar", 0}}), 403);
}

TEST_F(StoryTest, TheLetterMayBeDoneWithout) {
    const std::size_t waiting = presents();
    // With 39 the mission succeeds without a letter, and with 40 it brings letter 102. The box
    // grows by one over both completions, so the first adds nothing.
    startAt("letter", {{"loveA", 39}, {"loveB", 0}});
    EXPECT_FALSE(send("completeMission", {{"mission_mst_id", 141}}).contains("letter_mst_id"));
    startAt("letter", {{"loveA", 40}});
    EXPECT_EQ(send("completeMission", {{"mission_mst_id", 141}})["letter_mst_id"], 102);
    EXPECT_EQ(presents(), waiting + 1);
}

TEST_F(StoryTest, ChangingPartnerCostsTheKeyAndStartsAfresh) {
    startAt("3-1", {{"loveA", 50}, {"elegance", 200}});
    patch({{"items", {{"counts", {{"34", 0}}}}}});
    // Without the key, neither starting again nor choosing another partner is possible in the
    // middle of a story.
    EXPECT_EQ(statusOf("initStory"), 403);
    EXPECT_NE(statusOf("changeChara", {{"chara_mst_id", 7}}), 200);
    patch({{"items", {{"counts", {{"34", 1}}}}}});
    // The refused partner must not cost the key, which the change to partner 7 still needs.
    EXPECT_EQ(statusOf("changeChara", {{"chara_mst_id", 2}}), 403);
    send("changeChara", {{"chara_mst_id", 7}});
    EXPECT_EQ(profile("loveA") + profile("elegance"), 0);
    EXPECT_EQ(send("nextTicket")["ticket_mst_id"], 70101);
    // The single key went with the change to partner 7, so another change is refused.
    EXPECT_NE(statusOf("changeChara", {{"chara_mst_id", 4}}), 200);
}

}  // namespace
}  // namespace server
