/*
 * Holds the rules for texts that players write to each other against sample inputs on both sides
 * of each limit. The fixture points the file reader at the built assets before each test, and a
 * helper turns the map of complaints into a short string of failed checks.
 */
#include "Layers/Friend/FriendApplicationFlow.h"
#include "engine/base/FileUtils.h"
#include "tests/support/Paths.h"
#include "tests/support/RecordingHost.h"

namespace {

class FriendInputTest : public testing::Test {
protected:
    FriendInputTest() { engine::FileUtils::setAssetsPath(test::buildFolder() / "content/assets/"); }

    /// The checks that a message fails, in the order the error popup lists them.
    static std::string failedChecks(const std::string& text) {
        const VariantMap messages = text_rules::kRequestMessage.complaints(text);
        // The names are joined without a separator, so a text that passes gives "" and one that
        // failed two checks would give, say, "LengthEmoji".
        std::string failed;
        for (const char* check : {"Length", "NgWords", "Emoji", "EmptyName"})
            failed += getString(messages, check).empty() ? "" : check;
        return failed;
    }

    static std::string repeated(const std::string& piece, int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += piece;
        return text;
    }

    test::RecordingHost host_;
};

TEST_F(FriendInputTest, MessagesFollowTheRuleForWhatPlayersWrite) {
    // A full-width character counts as two and an ASCII one as one, against a limit of 100: 50 or
    // 100 of them pass, 51 or 101 fail. Three spaces are not an empty text.
    const std::pair<std::string, const char*> cases[] = {
        {FriendApplicationFlow::kDefaultRequestMessage, ""},
        {repeated("あ", 50), ""},
        {repeated("あ", 51), "Length"},
        {repeated("a", 100), ""},
        {repeated("a", 101), "Length"},
        {"", "EmptyName"},
        {"   ", ""},
        {"よろしく😀", "Emoji"},
        {"http", "NgWords"},
        {"a<b", "NgWords"},
    };
    for (const auto& [text, failed] : cases) EXPECT_EQ(failedChecks(text), failed) << text;
}

TEST_F(FriendInputTest, AnNgWordInCapitalsIsNamed) {
    const VariantMap messages = text_rules::kRequestMessage.complaints("HTTP");
    // The complaint quotes the word in lower case, not as the player typed it.
    EXPECT_EQ(getString(messages, "NgWords"), "不正な文字列\"http\"が含まれています。");
    EXPECT_EQ(getString(text_rules::kMessage.complaints(repeated("あ", 51)), "Length"),
              "文字数上限を超えています。\n全角50文字までです");
}

}  // namespace
