/*
 * Plays through the popups for the presents of an event mission's special items, pressing OK on
 * each until the end callback runs. chainOf() puts the items into the event's model as a server
 * answer and builds the chain from what the model returns, so the reading of that answer is
 * covered too. takeOne() reads and closes the top popup, and ended counts the callbacks, which
 * shows both that the end came and that it came once.
 */
#include "Layers/ScenarioEvent/Story/EventRewardChain.h"
#include "Models/ScenarioEvent/ScenarioEventModelManager.h"
#include "Models/ScenarioEvent/Story/EventStoryAPIModel.h"
#include "layouts/event/story.h"
#include "tests/storyflow/StoryFlowTest.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using Reward = layout::scenario_event::story::Reward;

constexpr int kEvent = 1;

class EventRewardChainTest : public StoryFlowTest {
protected:
    // The callback refers to this fixture, so the chain must not outlive the test. The returned
    // RefPtr holds the chain while its popups come and go.
    RefPtr<EventRewardChain> chainOf(const std::string& specialItems) {
        world.answer("eventCompletemission", R"({"special_item_list": )" + specialItems + "}");
        return EventRewardChain::create(kEvent,
                                        ScenarioEventModelManager::getInstance()
                                            ->getEventStoryAPIModel()
                                            ->getEventStoryCompleteMissionSpecialItemList(),
                                        [this] { ++ended; });
    }
    /// The title of the popup on top, after pressing its OK.
    std::string takeOne() {
        const std::vector<Popup*> open = popups();
        if (open.empty()) return "";
        // The text is read before the tap, since the tap may close the popup.
        const std::string text = allText(open.back());
        tapTag(open.back(), Reward::kOk);
        return text;
    }

    int ended = 0;
};

TEST_F(EventRewardChainTest, EachPresentOfEachItemHasItsPopupInOrderAndTheEndFollowsTheLast) {
    // The second item's presents are all unknown to the masters, so it has nothing to show.
    const RefPtr<EventRewardChain> chain = chainOf(R"([
        {"special_item_id": 2, "present_list": [{"present_mst_id": 63}, {"present_mst_id": 61}]},
        {"special_item_id": 6, "present_list": [{"present_mst_id": 99999}]},
        {"special_item_id": 1, "present_list": []},
        {"special_item_id": 99, "present_list": [{"present_mst_id": 62}]}])");
    // Three popups are due: two for item 2, none for item 6 or for the empty list of item 1, and
    // one for item 99.
    chain->popupsContol();
    EXPECT_THAT(takeOne(), HasSubstr("エンドクリア記念獲得！"));
    EXPECT_EQ(ended, 0);
    EXPECT_THAT(takeOne(), HasSubstr("エンドクリア記念獲得！"));
    // A bonus that the event does not know still shows its present, under a bare title.
    const std::string last = takeOne();
    EXPECT_THAT(last, HasSubstr("獲得！"));
    EXPECT_THAT(last, testing::Not(HasSubstr("記念")));
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(chain->hasEnded());
    // A further second gives a stray popup time to show up after the end.
    step(1);
    EXPECT_THAT(popups(), IsEmpty());
}

TEST_F(EventRewardChainTest, NothingToShowEndsAtOnce) {
    for (const char* items : {"[]", R"([{"special_item_id": 2, "present_list": []}])"}) {
        // The count starts again for each list. It must reach 1 with no step taken, so the
        // callback runs inside popupsContol() itself.
        ended = 0;
        chainOf(items)->popupsContol();
        EXPECT_EQ(ended, 1) << items;
        EXPECT_THAT(popups(), IsEmpty());
    }
}

}  // namespace
