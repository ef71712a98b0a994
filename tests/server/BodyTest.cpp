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

    const std::string manyItems = R"({"action": "x", "data": {"list": )" + nested(1, batchOf(500)) + "}}";
    EXPECT_EQ(parseBatch(batchOf(2, manyItems))["requests"].size(), 2);
}

/// One entry whose data holds `count` times `item`, in a list or, for an item that starts with a colon, as members.
std::string entryHolding(std::size_t count, const std::string& item) {
    const bool isMember = item.starts_with(':');
    std::string list;
    for (std::size_t index = 0; index < count; ++index)
        list += (index ? "," : "") + (isMember ? "\"k" + std::to_string(index) + "\"" : "") + item;
    return R"({"action": "x", "data": {"list": )" + (isMember ? "{" + list + "}" : "[" + list + "]") + "}}";
}

// A tree takes about a hundred bytes a value, so a body of 1 MB could make one of a hundred MB: the values are counted
// before any is built, wherever they are.
TEST(BodyTest, ABatchHoldsAtMostItsValuesCountedBeforeParsing) {
    const std::size_t room = kMostValues - 30;  // what the batch's header and entry take around the list
    const struct {
        std::string entry;
        bool parses;
    } cases[] = {
        {entryHolding(room, "{}"), true},
        {entryHolding(room / 2, ":[]"), true},
        {entryHolding(kMostValues, "{}"), false},
        {entryHolding(240000, "{}"), false},
        {entryHolding(320000, "0"), false},
        {entryHolding(kMostValues, "true"), false},
        {entryHolding(kMostValues, "\"\""), false},
        {entryHolding(60000, ":0"), false},
        {entryHolding(kMostValues / 2 + 10, ":null"), false},
        {entryHolding(kMostValues / 2, ":{\"a\":1}"), false},
        // What strings hold is no value of its own.
        {entryHolding(1, "\"" + std::string(200000, '{') + std::string(200000, ',') + "\""), true},
        {entryHolding(1, "\"" + std::string(100000, ':') + std::string(100000, '0') + "\""), true},
        {entryHolding(1, "\"" + std::string(50000, '\\') + "\\\"" + "\""), true},
    };
    for (const auto& [entry, parses] : cases) {
        const std::string body = batchOf(1, entry);
        bool refused = false;
        try {
            parseBatch(body);
        } catch (const GameError& error) {
            refused = error.status == status::kBadRequest;
        }
        EXPECT_EQ(!refused, parses) << entry.substr(0, 80) << " of " << body.size() << " bytes";
    }
}

// How long it takes is measured by `./check bench` (parseLargeBatch), which shows it grow with the body's length.
TEST(BodyTest, ALargeBodyParsesWhole) {
    // About 1 MB of small objects in one entry, as a route under /dev/ may be sent.
    std::string list = "[{}";
    for (int index = 1; index < 300000; ++index) list += ",{}";
    const std::string body = R"({"requests": [{"action": "top", "data": {"list": )" + list + "]}}]}";
    EXPECT_EQ(parseBody(body)["requests"][0]["data"]["list"].size(), 300000);
}

}  // namespace
}  // namespace server
