/*
 * Checks three kinds of notice through the actions that the game sends: marking an entry flash as
 * read, listing the news and answering the review reminder. Each test stands by itself.
 */
#include "tests/server/ServerTest.h"

#include "server/core/Calendar.h"

namespace server {
namespace {

using NoticesTest = ServerTest;

TEST_F(NoticesTest, OnlyAnEntryFlashOfTheMasterCanBeMarkedRead) {
    EXPECT_NE(statusOf("setReadEntryFlash", {{"entry_flash_id", 99}}), status::kOk);
    EXPECT_NE(statusOf("setReadEntryFlash", Json::object()), status::kOk);
    EXPECT_EQ(statusOf("setReadEntryFlash", {{"entry_flash_id", 1}}), status::kOk);
}

TEST_F(NoticesTest, TheSamplesNewsAreDatedFromTheServersClock) {
    // The two moments lie more than nine years apart, so news with fixed dates could not fall
    // within the last 30 days at both.
    for (const Time now : {Time{1'700'000'000}, Time{2'000'000'000}}) {
        server_->setNow(now);
        const Json news = send("news")["info_list"];
        ASSERT_FALSE(news.empty());
        for (const Json& entry : news) {
            EXPECT_LE(entry["start"].get<Time>(), now);
            EXPECT_GT(entry["start"].get<Time>(), now - 30 * kSecondsPerDay) << entry["info_id"];
        }
    }
}

TEST_F(NoticesTest, TheReviewReminderTakesOnlyItsOwnAnswers) {
    // Selections 1 and 3 pass with types 1 and 2; 0 and 4 lie outside the range, and type 3 is
    // refused even with a selection of 2.
    const std::tuple<int, int, bool> answers[] = {
        {1, 1, true}, {3, 2, true}, {0, 2, false}, {4, 2, false}, {2, 3, false}};
    for (const auto& [selection, type, isTaken] : answers) {
        const int status = statusOf("setReviewing", {{"selection_result", selection}, {"review_type", type}});
        EXPECT_EQ(status == status::kOk, isTaken) << selection << " " << type;
    }
}

}  // namespace
}  // namespace server
