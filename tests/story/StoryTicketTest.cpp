#include <gtest/gtest.h>

#include "Layers/Story/StoryTicket.h"
#include "Layers/StoryFlow/StoryController.h"

namespace {

using WayOut = StoryTicket::WayOut;
using TicketEnd = StoryController::TypeTicketEnd;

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
    for (const Case& c : cases) EXPECT_EQ(StoryTicket::from(c.arguments).wayOut(), c.expected) << c.name;
}

}  // namespace
