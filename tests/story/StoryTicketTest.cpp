/*
 * Checks two decisions that a StoryTicket takes from the arguments it was opened with: where it
 * leads once read, and at which stored scene a half-read one goes on. Both tests run through a
 * table whose names are printed on failure. The first needs nothing but the arguments; the second
 * also needs a parsed script and the scene ids stored in UserConfig, which are set anew before
 * each case.
 */
#include <gtest/gtest.h>

#include "Layers/Story/StoryTicket.h"
#include "Layers/StoryFlow/StoryController.h"
#include "Models/Story/StoryModelManager.h"
#include "UtilClasses/UserConfig.h"
#include "tests/support/ModelTest.h"

namespace {

using WayOut = StoryTicket::WayOut;
using TicketEnd = StoryController::TypeTicketEnd;

// A key left out of the arguments is part of the case, since the ticket must then decide without
// it.
struct Case {
    const char* name;
    VariantMap arguments;
    WayOut expected;
};

// Where a ticket that has been read through leads, by what it was opened with.
TEST(StoryTicket, LeadsWhereItWasOpenedFor) {
    const auto other = static_cast<int>(StoryType::Other);
    const auto main = static_cast<int>(StoryType::Main);
    const auto myPage = static_cast<int>(TicketEnd::MyPage);
    const auto newcomer = static_cast<int>(TicketEnd::Newcomer);
    // Rows that differ by one argument show which of them wins. A main story with will_pop_layer
    // goes back, but adding is_scenarioevent makes it report.
    const Case cases[] = {
        {"the main story reports its ticket", {{"story_type", main}}, WayOut::Report},
        {"a main story over another screen goes back",
         {{"story_type", main}, {"will_pop_layer", true}},
         WayOut::Previous},
        {"a story of no known kind leads nowhere",
         {{"story_type", static_cast<int>(StoryType::Tutorial)}},
         WayOut::Unexpected},
        {"an event's story pushed over the event reports it",
         {{"story_type", main}, {"will_pop_layer", true}, {"is_scenarioevent", 7}},
         WayOut::Report},
        {"a partner's story goes back", {{"story_type", other}}, WayOut::Previous},
        {"one opened for My Page goes there", {{"story_type", other}, {"ticket_end_type", myPage}}, WayOut::MyPage},
        {"one opened from the newcomer missions goes back to them",
         {{"story_type", other}, {"ticket_end_type", newcomer}},
         WayOut::NewcomerTop},
        {"one opened by a link follows it", {{"story_type", other}, {"url", "app://shop"}}, WayOut::ActionUrl},
        {"an end type wins over a link",
         {{"story_type", other}, {"ticket_end_type", myPage}, {"url", "app://shop"}},
         WayOut::MyPage},
    };
    // The checks do not stop the loop, so one failing row does not hide the others.
    for (const Case& c : cases) EXPECT_EQ(StoryTicket::from(c.arguments).wayOut(), c.expected) << c.name;
}

class StoryTicketScript : public ModelTest {};

// A ticket read halfway goes on at the scene stored for its kind of story, if its script still has it.
TEST_F(StoryTicketScript, ResumesAtTheStoredSceneOnlyWhereItsScriptHasIt) {
    writeFile("story/9/json/1.json", R"({"tickets": {"scenes": [
        {"scene_id": 1, "story_text": "a"}, {"scene_id": 2, "story_text": "b"}, {"scene_id": 3, "story_text": "c"}]}})");
    // Ids 9 and 1 match the folder and the file name of the script written above.
    StoryModelManager script(9, 1, StoryType::Main);
    ASSERT_TRUE(script.parseJsonAndCheckHash());
    struct Resume {
        const char* name;
        VariantMap arguments;
        int storedMain, storedEvent;
        // No value means that the ticket starts from the beginning.
        std::optional<int> expected;
    };
    const VariantMap resumes{{"will_load_history", true}};
    const VariantMap eventResumes{{"will_load_history", true}, {"is_scenarioevent", 7}};
    // Where both kinds have a usable scene, the stored ids differ (2 and 3), so reading the wrong
    // one would show. Stored scene 1 is in the script but gives no value, because going on at the
    // first scene is the same as starting. Scene 9 gives none because the script ends at 3.
    const Resume cases[] = {
        {"a ticket that does not resume starts afresh", {}, 2, 2, std::nullopt},
        {"the stored scene is the first", resumes, 1, 2, std::nullopt},
        {"the script has no such scene", resumes, 9, 2, std::nullopt},
        {"the main story's stored scene", resumes, 2, 3, 2},
        {"an event's story reads its own", eventResumes, 2, 3, 3},
    };
    for (const Resume& c : cases) {
        // The first argument picks the slot: false for the main story, true for an event. Both are
        // set each time so that nothing carries over from the case before.
        UserConfig::getInstance()->setStorySceneID(false, c.storedMain);
        UserConfig::getInstance()->setStorySceneID(true, c.storedEvent);
        EXPECT_EQ(StoryTicket::from(c.arguments).sceneToResume(script), c.expected) << c.name;
    }
}

}  // namespace
