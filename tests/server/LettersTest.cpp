/*
 * Checks that a letter's present can be taken once, and that reading a letter is recorded and
 * achieves a newcomer mission a single time. Both tests act through requests, then compare what
 * the letter list reports with what the account stores.
 */
#include "tests/server/ServerTest.h"

namespace server {
namespace {

// A regular account has the welcome, which carries present 82, and a letter without a present.
constexpr int kWelcome = 1, kPlain = 101, kNotOwned = 102, kWelcomePresent = 82, kReadingMission = 8;

Json letter(int id) {
    return {{"user_letter_id", id}};
}

// An id missing from the list gives null, whose flags equal neither 0 nor 1, so the caller's
// expectation fails.
Json entryOf(const Json& answer, int id) {
    for (const Json& entry : answer["letter_list"])
        if (entry["user_letter_id"] == id) return entry;
    return nullptr;
}

TEST_F(ServerTest, ALettersPresentGoesToTheBoxOnceAndTheListSaysSo) {
    const size_t waiting = account()["presents"]["waiting"].size();
    EXPECT_EQ(entryOf(send("letter", {{"letter_type", 0}}), kWelcome)["get_present_flg"], 0);

    const Json taken = send("letterPresent", letter(kWelcome));
    EXPECT_EQ(taken["present_list"][0]["present_id"], kWelcomePresent);
    EXPECT_EQ(account()["presents"]["waiting"].size(), waiting + 1);
    EXPECT_EQ(account()["presents"]["waiting"].back()["presentId"], kWelcomePresent);
    EXPECT_EQ(entryOf(send("letter", {{"letter_type", 0}}), kWelcome)["get_present_flg"], 1);

    // The welcome is refused here because its present was taken above. The box is counted again
    // after the loop, to show that no refusal added anything.
    for (const int refused : {kWelcome, kPlain, kNotOwned, -1}) {
        EXPECT_NE(statusOf("letterPresent", letter(refused)), status::kOk) << refused;
    }
    EXPECT_EQ(account()["presents"]["waiting"].size(), waiting + 1);
}

TEST_F(ServerTest, ReadingALetterIsRecordedAndAchievesTheNewcomersMissionOnce) {
    EXPECT_NE(statusOf("readLetter", letter(kNotOwned)), status::kOk);
    // Holds both when the account has no letters section yet and when its opened list is empty.
    EXPECT_FALSE(account().contains("letters") && !account()["letters"]["opened"].empty());

    const Json first = send("readLetter", letter(kPlain));
    ASSERT_TRUE(first.contains("newcomer_mission_list"));
    EXPECT_EQ(first["newcomer_mission_list"][0]["newcomer_mission_id"], kReadingMission);
    EXPECT_FALSE(send("readLetter", letter(kWelcome)).contains("newcomer_mission_list"));
    EXPECT_EQ(entryOf(send("letter", {{"letter_type", 0}}), kPlain)["read_flg"], 1);
}

}  // namespace
}  // namespace server
