#include <gtest/gtest.h>

#include "server/core/Body.h"
#include "server/core/GameError.h"

namespace server {
namespace {

std::string nested(int depth, const std::string& inside = "") {
    return std::string(depth, '[') + inside + std::string(depth, ']');
}

std::string batchOf(std::size_t entries, const std::string& entry = R"({"action": "top", "data": {}})") {
    std::string list;
    for (std::size_t index = 0; index < entries; ++index) list += (index ? ", " : "") + entry;
    return R"({"header": {"uuid": "a", "iv": "b"}, "requests": [)" + list + "]}";
}

TEST(BodyTest, NestingIsCountedOutsideStringsAndRefusedPastTheLimit) {
    const std::string deepest = nested(kDeepestBody);
    const struct {
        std::string text;
        bool parses;
    } cases[] = {
        {deepest, true},
        {nested(kDeepestBody + 1), false},
        {nested(100000), false},
        {R"({"a": )" + std::string(kDeepestBody, '{') + "}", false},  // not even closed
        {"[\"" + std::string(50, '[') + "\"]", true},
        {"[\"\\\"" + std::string(50, '[') + "\"]", true},     // an escaped quote stays in the string
        {"[\"\\\\\", " + nested(kDeepestBody) + "]", false},  // an escaped backslash ends it
        {R"({"a": "}}}}]]]]"})", true},
    };
    for (const auto& [text, parses] : cases) {
        bool refused = false;
        try {
            parseBody(text);
        } catch (const GameError& error) {
            refused = error.status == status::kBadRequest;
        }
        EXPECT_EQ(!refused, parses) << text.substr(0, 80);
    }
    EXPECT_THROW(parseBody("[1, "), Json::exception);
}

TEST(BodyTest, ABatchHasAtMostItsEntriesWhateverItsDataHold) {
    EXPECT_EQ(parseBatch(batchOf(kMostEntries))["requests"].size(), kMostEntries);
    EXPECT_THROW(parseBatch(batchOf(kMostEntries + 1)), GameError);
    EXPECT_THROW(parseBatch(batchOf(300000, "{}")), GameError);
    EXPECT_EQ(parseBatch(batchOf(1, "[ ]"))["requests"][0], Json::array());

    const std::string manyItems = R"({"action": "x", "data": {"list": )" + nested(1, batchOf(5000)) + "}}";
    EXPECT_EQ(parseBatch(batchOf(2, manyItems))["requests"].size(), 2);
}

// How long it takes is measured by `./check bench` (parseLargeBatch), which shows it grow with the body's length.
TEST(BodyTest, ALargeBodyParsesWhole) {
    // About 1 MB of small objects in one entry, which the limit on entries does not count.
    std::string list = "[{}";
    for (int index = 1; index < 300000; ++index) list += ",{}";
    const std::string body = R"({"requests": [{"action": "top", "data": {"list": )" + list + "]}}]}";
    EXPECT_EQ(parseBatch(body)["requests"][0]["data"]["list"].size(), 300000);
}

}  // namespace
}  // namespace server
