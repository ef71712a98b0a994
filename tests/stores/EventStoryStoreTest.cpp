/*
 * Sends the story's ticket answers one after the other and checks that the single story model
 * shows the latest position, with nothing left from the ticket before.
 */
#include "Models/ScenarioEvent/ScenarioEventModelManager.h"
#include "Models/ScenarioEvent/Story/EventStoryAPIModel.h"
#include "tests/support/ModelTest.h"

namespace {

using testing::SizeIs;
using Mission = StoryMissionType;

class EventStoryStoreTest : public ModelTest {
protected:
    // Fetches the model anew on each call, so the checks hold whether an answer updates the object
    // or replaces it.
    static const EventStoryAPIModel* story() {
        return ScenarioEventModelManager::getInstance()->getEventStoryAPIModel();
    }
};

TEST_F(EventStoryStoreTest, ATicketAnswerReplacesThePositionAndTheGateKeepsWhatItsScreenNeeds) {
    // Group 51 becomes the parameter check, and required_b_parameter is what
    // getRequiredParameter() returns.
    answer("eventNextticket", R"({"ticket_mst_id": 500102, "mission_group_cd": 51, "mission_mst_id": 5119,
                                  "required_b_parameter": 1500, "first_parameter_mission_flg": 1, "appeal_id": -1})");
    EXPECT_EQ(story()->getMissionType(), Mission::EventParameterCheck);
    EXPECT_EQ(story()->getMissionID(), 5119);
    EXPECT_EQ(story()->getRequiredParameter(), 1500);
    EXPECT_TRUE(story()->getFirstParameterMission());

    // The ticket ID comes as next_ticket_id here and as ticket_mst_id above, yet both end in
    // getTicketID(). The group of -1 must reset the mission type to Unset.
    answer("eventCompleteticket", R"({"next_ticket_id": 500104, "chapter_order_no": 3, "ticket_order_no": 2,
                                      "last_ticket_order_no": 5, "mission_group_cd": -1,
                                      "special_item_list": [{"special_item_id": 2,
                                                             "present_list": [{"present_mst_id": 63}]}]})");
    EXPECT_EQ(story()->getTicketID(), 500104);
    EXPECT_EQ(story()->getMissionType(), Mission::Unset);
    EXPECT_EQ(story()->getChapterOrderNo(), 3);
    EXPECT_EQ(story()->getTicketOrderNo(), 2);
    EXPECT_EQ(story()->getLastTicketOrderNo(), 5);
    ASSERT_THAT(story()->getEventStoryEndSpecialItemList(), SizeIs(1));
    EXPECT_THAT(story()->getEventStoryEndSpecialItemList()[0]->getPresentModelList(), SizeIs(1));

    // A next ticket without the flag is no first gate.
    answer("eventNextticket", R"({"ticket_mst_id": 500105, "mission_group_cd": -1})");
    // The first answer set this flag, so it has to be cleared when the key is absent.
    EXPECT_FALSE(story()->getFirstParameterMission());
}

}  // namespace
