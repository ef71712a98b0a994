/*
 * Checks which requests the two story controllers send and how they are grouped into batches. A
 * test sets the server's answers first, because later batches depend on what the earlier ones
 * return, then calls the controller and compares the texts from sent(). Each text is one batch,
 * with its actions parted by spaces and each action's data in braces.
 */
#include "Layers/StoryFlow/EventStoryController.h"
#include "tests/storyflow/StoryFlowTest.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::StartsWith;
using Controller = StoryFlowTest;

TEST_F(Controller, ACompletedTicketRefreshesWhatItMayHaveChanged) {
    const auto refreshes = [this] {
        // Only the first batch is compared; at() throws if none was sent, which fails the test
        // instead of reading past the end.
        StoryController::getInstance()->sendRequestCompleteTicket(7);
        return sent().at(0);
    };
    const std::string start = "completeTicket{ticket_mst_id:7} badge status storyStatus ";
    EXPECT_EQ(refreshes(), start + "getTutorialProgress mypage getGacha");
    // From here the user's state decides the middle of the batch. A finished tutorial replaces
    // getTutorialProgress with newcomerTop and getPresent, and these drop out once mission 7 is
    // flagged as well as mission 4.
    user()->setIsTutorialFinished(true);
    world.answer("newcomerTop", R"({"mission_list": [{"newcomer_mission_id": 4, "newcomer_mission_flg": 1}]})");
    EXPECT_EQ(refreshes(), start + "newcomerTop getPresent mypage getGacha");
    world.answer("newcomerTop", R"({"mission_list": [{"newcomer_mission_id": 4, "newcomer_mission_flg": 1},
                                                     {"newcomer_mission_id": 7, "newcomer_mission_flg": 1}]})");
    EXPECT_EQ(refreshes(), start + "mypage getGacha");
}

TEST_F(Controller, MissionsWithoutAScreenAreCompletedAtOnce) {
    const std::string complete = "completeMission{mission_mst_id:9} ";
    const std::string next = "nextTicket{story_key:2} nextChapter{story_key:2}";
    // isAllowed becomes mission_flg in the answer, and batches is the full sequence expected.
    // SecretInsufficient asks about the mission first: with 0 it stops after that one batch, with
    // 1 it completes the mission and asks for the next ticket, making three.
    const struct {
        StoryMissionType type;
        int isAllowed;
        std::vector<std::string> batches;
    } cases[] = {
        {StoryMissionType::TicketRecovery, 0, {complete + "status getTutorialProgress badge", next}},
        {StoryMissionType::MyPageButtonOpen, 0, {complete + "status", next}},
        {StoryMissionType::BothRouteFavorableMax, 0, {complete + "status mypage badge specialStory"}},
        {StoryMissionType::SecretInsufficient, 0, {"mission{mission_id:9}"}},
        {StoryMissionType::SecretInsufficient, 1, {"mission{mission_id:9}", complete + "status", next}},
    };
    for (const auto& [type, isAllowed, batches] : cases) {
        serve(engine::format(R"({"mission": {"mission_flg": %d}})", isAllowed));
        StoryController::getInstance()->goToMissionByType(type, 9);
        EXPECT_THAT(sent(), ElementsAreArray(batches)) << static_cast<int>(type);
    }
}

TEST_F(Controller, AnEventTicketLeadsToTheRequestThatItsSequelNeeds) {
    EventStoryController* controller = EventStoryController::getInstance();
    controller->setNowEventID(5);
    const std::string next = "eventNextchapter{event_mst_id:5} eventNextticket{event_mst_id:5}";
    // An empty sequel means that no second batch is sent. A next ticket of -1 leads to the ending;
    // otherwise missions 49 and 51 ask for the next chapter and ticket, while 50 between them asks
    // for nothing.
    const struct {
        int nextTicket;
        int mission;
        std::string sequel;
    } cases[] = {{2, -1, ""}, {-1, -1, "eventStoryEnding{event_mst_id:5}"}, {2, 49, next}, {2, 50, ""}, {2, 51, next}};
    for (const auto& [nextTicket, mission, sequel] : cases) {
        serve(engine::format(R"({"eventCompleteticket": {"next_ticket_id": %d, "mission_group_cd": %d}})", nextTicket,
                             mission));
        controller->sendRequestCompleteTicket(1);
        const std::vector<std::string> batches = sent();
        EXPECT_THAT(batches.at(0), StartsWith("eventCompleteticket{event_mst_id:5,ticket_mst_id:1} eventStatus"));
        EXPECT_EQ(batches.size() > 1 ? batches[1] : "", sequel) << mission;
    }
}

TEST_F(Controller, AFailedEventEndingOpensTheGateAndCanBeAskedForAgain) {
    serve("{}", 500);
    EventStoryController::getInstance()->setNowEventID(5);
    EventStoryController::getInstance()->goToEventEnd();
    // Touch is shut off as soon as the request is made. The sent() below steps the clock so that
    // the failure arrives and touch comes back; it also takes the failed request off the record,
    // so the last check sees the retry alone.
    EXPECT_FALSE(EventControl::touchEnabled);
    sent();
    EXPECT_TRUE(EventControl::touchEnabled);
    ASSERT_TRUE(host.dialog);
    // The answer has to be changed before the retry is pressed, or the new request would fail too.
    serve("{}");
    host.press(kRetry);
    EXPECT_THAT(sent(), ElementsAre(StartsWith("eventStoryEnding")));
}

}  // namespace
