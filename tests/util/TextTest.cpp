/*
 * Checks which names and messages are accepted, how text is measured, wrapped, split, replaced and
 * shortened, and how times are written out. The fixture points the engine at the built assets
 * before a test body runs, since word lists and width tables are read from there. Names go through
 * StrUtils and are judged by the names of the checks they fail, while the rules in text_rules are
 * asked directly. Most tests are tables of input and expected result, so a new case is usually a
 * new row.
 */
#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/ShownText.h"
#include "UtilClasses/StrUtils.h"
#include "UtilClasses/TextRules.h"
#include "UtilClasses/UnicodeData.h"
#include "tests/support/Growth.h"
#include "tests/support/NameCases.h"
#include "tests/support/Paths.h"
#include "tests/support/RecordingHost.h"
#include "tests/support/TextCases.h"

namespace {

using testing::ElementsAre;

class TextTest : public testing::Test {
protected:
    TextTest() { engine::FileUtils::setAssetsPath(test::buildFolder() / "content/assets/"); }

    /// The names of the checks that a name fails.
    static std::string complaintsAbout(const std::string& name, bool allowSymbols = false) {
        VariantMap messages;
        const bool hasFailed = StrUtils::inputValidate(name, messages, 6, "全角%d文字まで", allowSymbols, true);
        std::string failed;
        // A check counts as failed when its message is not empty. The names are joined without a
        // separator, so two failures read as one word, as in "EmptyNameNgWords".
        for (const auto& [check, message] : messages) failed += message.asString().empty() ? "" : check;
        // The returned flag and the filled messages must tell the same story.
        EXPECT_EQ(hasFailed, !failed.empty()) << name;
        return failed;
    }

    test::RecordingHost host_;
};

TEST_F(TextTest, NamesAreCheckedAgainstTheShippedLists) {
    // The limit is 6: "ローズマリー" has exactly six characters and passes, and one more letter fails.
    // "\xF0\x9F" is the first half of a four-byte character.
    const std::pair<const char*, const char*> cases[] = {
        {"ローズマリー", ""}, {"ローズマリーx", "Length"},
        {"HTTP", "NgWords"},  {"a<b", "NgWords"},
        {"ab😀", "Emoji"},     {"©", "Emoji"},
        {"　 ", "EmptyName"}, {"", "EmptyName"},
        {" a ", ""},          {"\xF0\x9F", "NgWords"},
    };
    for (const auto& [name, failed] : cases) EXPECT_EQ(complaintsAbout(name), failed) << name;
    // Allowing symbols lets "<" through but not a listed word, which is caught in capitals and in
    // small letters alike.
    EXPECT_EQ(complaintsAbout("a<b", true), "");
    EXPECT_EQ(complaintsAbout("http", true), "NgWords");
    EXPECT_EQ(StrUtils::checkEmojiByList("あ☀"), "☀");
}

TEST_F(TextTest, NamesAreTakenAsTheServerTakesThem) {
    for (const auto& [name, isTaken] : test::kNameCases)
        EXPECT_EQ(text_rules::kName.sends(name), isTaken) << testing::PrintToString(name);
    EXPECT_EQ(complaintsAbout("\u200B\u200B"), "EmptyNameNgWords");
    EXPECT_EQ(StrUtils::checkUnseenCharacter("ab\u202Ecd"), "U+202E");
    // These bytes would encode a surrogate, which UTF-8 forbids, so the first byte is named
    // instead of a code point.
    EXPECT_EQ(StrUtils::checkUnseenCharacter("a\xED\xA0\x80"), "0xED");
}

TEST_F(TextTest, EachTextIsSentAsTheServerTakesIt) {
    using test::TextField;
    for (const auto& [field, text, isSent] : test::kTextCases) {
        const TextRule& rule = field == TextField::RequestMessage ? text_rules::kRequestMessage
                               : field == TextField::Message      ? text_rules::kMessage
                                                                  : text_rules::kIntroduction;
        EXPECT_EQ(rule.sends(text), isSent) << testing::PrintToString(text.substr(0, 40));
    }
    // A message of spaces is passed over without a word, where a request's empty message is complained of.
    EXPECT_TRUE(text_rules::kMessage.passesOver(" \u3000"));
    EXPECT_FALSE(text_rules::kRequestMessage.passesOver(""));
    EXPECT_EQ(getString(text_rules::kRequestMessage.complaints(""), "EmptyName"), "入力してください。");
}

TEST_F(TextTest, WidthsComeFromTheShippedTable) {
    const UnicodeData unicode;
    EXPECT_EQ(unicode.getNumberOfCharactersAsHalfWidthCharacter("azｱあ\xFF"), 7);
    // With "a" as 1 and "あ" as 2, "aあ" fills the width of 3, "bcd" fills the next line and "e" is
    // left over.
    EXPECT_EQ(unicode.wrapStringByDisplayLength("aあbcde", 3), "aあ\nbcd\ne");
}

TEST_F(TextTest, SplittingReplacingAndFormatting) {
    EXPECT_THAT(CommonUtility::split(",a,,b,", ","), ElementsAre("a", "b"));
    // The last argument limits the cuts, not the pieces: one cut leaves "b,c" whole.
    EXPECT_THAT(CommonUtility::split("a,b,c", ",", 1), ElementsAre("a", "b,c"));
    // The replacement contains what is searched for, so text already replaced must not be searched
    // again.
    EXPECT_EQ(CommonUtility::getReplaceString("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(StrUtils::urlEncode("a é~\n"), "a%20%C3%A9~%0A");
    EXPECT_EQ(StrUtils::commaSeperated(100), "100");
    EXPECT_EQ(StrUtils::commaSeperated(1234567), "1,234,567");
    EXPECT_EQ(StrUtils::getStringCount(2, "aあb"), 4);
    EXPECT_THAT(StrUtils::stringToVectorInt("1 2 x 3"), ElementsAre(1, 2));
}

TEST_F(TextTest, ReplacingTakesTimeInProportionToTheText) {
    // Replacing in place moved the rest of the text at every occurrence: sixty times as long for eight times the text.
    const double growth = test::growthOverEightTimes(20'000, [](std::size_t occurrences) {
        std::string text;
        for (std::size_t i = 0; i < occurrences; ++i) text += "あ<br>";
        // Each "あ<br>" shrinks from 7 bytes to 4: three for the character and one for the line
        // break.
        EXPECT_EQ(StrUtils::parseNewLine(text).size(), 4 * occurrences);
    });
    EXPECT_LT(growth, 20);
}

TEST_F(TextTest, TextsFromOutsideAreCutToWhatIsShown) {
    // The ellipsis comes on top of the limit. In the last row 1 + 11 = 12 bytes are kept, four for
    // each of the three characters allowed.
    const struct {
        std::string text;
        int most, mostLines;
        std::string shown;
    } cases[] = {
        {"", 3, 3, ""},
        {"あいう", 3, 3, "あいう"},
        {"あいうえ", 3, 3, "あいう…"},
        {"a\nb\nc", 10, 2, "a\nb…"},
        {"a\nb", 10, 2, "a\nb"},
        // A run of stray continuation bytes is not one character of any length.
        {"a" + std::string(100, '\x80'), 3, 3, "a" + std::string(11, '\x80') + "…"},
    };
    for (const auto& [text, most, mostLines, shown] : cases) {
        EXPECT_EQ(ShownText::cut(text, most, mostLines), shown) << testing::PrintToString(text);
    }
}

TEST_F(TextTest, DatesAndDurations) {
    using enum CommonUtility::DateFormat;
    // Months count from 0 and years from 1900, so this is 1 March 2015; -1 leaves daylight saving
    // time to mktime.
    std::tm local{.tm_min = 5, .tm_hour = 9, .tm_mday = 1, .tm_mon = 2, .tm_year = 115, .tm_isdst = -1};
    const int time = static_cast<int>(std::mktime(&local));
    EXPECT_EQ(CommonUtility::getDateFromTimestamp(time, MonthDayWeekdayTime), "3/1(日) 9:05");
    EXPECT_EQ(CommonUtility::getDateFromTimestamp(time, Digits), "201503010905");
    // 119 seconds hold one whole minute, and the rest is dropped.
    EXPECT_EQ(CommonUtility::getDateFromTimestamp(time, MinutesAgo, time - 119), "1分前");
    for (const auto& [seconds, text] : {std::pair{59, "59秒"}, {3599, "59分"}, {3600, "1時間0分"}}) {
        EXPECT_EQ(CommonUtility::convertTimeFromInt(seconds), text);
    }
}

}  // namespace
