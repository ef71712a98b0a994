/*
 * Runs a GameServer inside the test process on a temporary data folder, gives the suites their
 * calls to it, and tests the core itself: resent bodies, migrated histories, bad input, hook
 * names, separate accounts and the daily refill. A request goes from bodyOf to answerTo and on to
 * send or statusOf. send demands success and checks the answer's shape, while statusOf checks that
 * a failure left the account alone. The folder outlives the server object, so restart finds the
 * same accounts.
 */
#include "tests/server/ServerTest.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <span>

#include "BuildSettings.h"
#include "DevelopmentRoutes.h"
#include "ProtocolAnswers.h"
#include "server/core/Calendar.h"
#include "server/core/Cipher.h"
#include "server/features/Features.h"

namespace server {
namespace {

bool holds(const Json& value, protocol::Holds holds) {
    switch (holds) {
        case protocol::Holds::Number: return value.is_number();
        case protocol::Holds::Text: return value.is_string();
        case protocol::Holds::List: return value.is_array();
        case protocol::Holds::Map: return value.is_object();
    }
    // Reached by a value outside the cases above, which then counts as a mismatch.
    return false;
}

/// Every key of `node` that the protocol table gives the answer within `within` (the answer itself where it is null)
/// holds what the table says, and so on down the lists and maps: the game reads it so.
void expectKeysAsTheTableSays(const std::string& action, const protocol::Answer& answer, const Json& node,
                              const char* within) {
    // List entries may be plain values such as numbers, which have no keys to check.
    if (!node.is_object()) return;
    for (const protocol::AnswerKey& key : std::span(answer.keys, answer.keyCount)) {
        // A row applies at this level when both names are null or both are equal. Comparing the
        // nulls first keeps a null from reaching string_view. A key that the answer lacks is
        // skipped, so the table limits what a key holds but does not demand that it be there.
        if ((key.within == nullptr) != (within == nullptr) || (within && std::string_view(key.within) != within) ||
            !node.contains(key.name))
            continue;
        const Json& value = node.at(key.name);
        EXPECT_TRUE(holds(value, key.holds)) << action << ": \"" << key.name << "\" holds " << value.dump();
        // Passes down just the nearest key's name, so maps of the same name are checked by the
        // same rows at whatever depth they stand.
        if (key.holds == protocol::Holds::Map) expectKeysAsTheTableSays(action, answer, value, key.name);
        // A value of the wrong kind has been reported above but did not stop the check, so it must
        // be tested before its entries are walked.
        if (key.holds == protocol::Holds::List && value.is_array())
            for (const Json& entry : value) expectKeysAsTheTableSays(action, answer, entry, key.name);
    }
}

}  // namespace

ServerTest::ServerTest(Preset preset) : preset_(preset) {
    restart();
    // One action goes out here, so a test's own requests are not the first that the device makes.
    send("footer");
}

void ServerTest::restart(const std::function<void(Rules&)>& extraRules) {
    // The old server must be gone before the new one opens the same folder. Assigning the new one
    // directly would keep both alive during its construction.
    server_.reset();
    Rules rules = gameRules();
    if (extraRules) extraRules(rules);
    server_ = std::make_unique<GameServer>(Options{.data = folder_.path(),
                                                   .content = test::buildFolder() / "content/server",
                                                   .densePictures = folder_.path() / "dense",
                                                   .preset = preset_,
                                                   .seed = 0},
                                           std::move(rules));
    server_->setAddress("http://server");
    // With the clock stopped, tests can compare remaining times to the second and move time with
    // advance.
    server_->stopClock();
}

std::string ServerTest::bodyOf(const Json& requests, const std::string& device) {
    // The counter gives each body a different iv. Without it, two equal requests would be the same
    // text, and the second would get the first one's stored answer instead of being applied. A
    // test that wants a resend keeps the string and passes it again.
    const std::string iv = digest(std::to_string(++sent_)).substr(0, 16);
    const Json header = {{"uuid", toBase64(encipher(device, settings::kRequestKey, iv))}, {"iv", iv}};
    return Json{{"header", header}, {"requests", requests}}.dump();
}

Json ServerTest::answerTo(const std::string& action, const Json& data) {
    return server_->answer(bodyOf(Json::array({{{"action", action}, {"data", data}}})));
}

Json ServerTest::send(const std::string& action, const Json& data) {
    Json answer = answerTo(action, data);
    // A failure is reported here but does not end the test, so the caller goes on with whatever
    // data the answer holds.
    EXPECT_EQ(answer["header"]["status"], status::kOk) << action << data << answer;
    const Json& said = answer["response"][0]["data"];
    // Actions that the table does not know are returned without a check of their shape.
    if (const protocol::Answer* keys = protocol::findAnswer(action.c_str()))
        expectKeysAsTheTableSays(action, *keys, said, nullptr);
    return said;
}

int ServerTest::statusOf(const std::string& action, const Json& data) {
    // Taken before the request and compared whole, so a change made on the way to a refusal shows
    // up as well.
    const Json before = account();
    const int code = answerTo(action, data)["header"]["status"];
    if (code != status::kOk) {
        EXPECT_EQ(account(), before) << action << data;
    }
    return code;
}

std::string ServerTest::friendCodeOf(const std::string& nickname) {
    for (const Json& player : server_->develop(protocol::route::kPlayers.name, Json::object()))
        if (player["nickname"] == nickname) return player["friend_search_code"];
    return "";
}

namespace {

Json entry(const char* action) {
    return {{"action", action}, {"data", Json::object()}};
}

// "top" reports the day's first login once, which makes it a probe for whether a batch was applied.
TEST_F(ServerTest, AResentBodyGetsItsFirstAnswerAgainEvenAfterARestart) {
    const std::string body = bodyOf(Json::array({entry("top")}));
    const Json first = server_->answer(body)["response"];
    EXPECT_EQ(first[0]["data"]["first_login_flg"], 1);
    EXPECT_EQ(send("top")["first_login_flg"], 0);
    restart();
    // Applied anew, the batch would report 0, as the send above did. A 1 must therefore be the
    // stored answer, and after the restart it can come from nowhere but the data folder.
    EXPECT_EQ(server_->answer(body)["response"], first);
}

/// Puts a data file back as the server wrote it when the mini game's and the make-up's histories were fields of their
/// sections, newest first.
void keepHistoriesInSections(const std::filesystem::path& file) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    // Gathers each section's rows into one array, highest place first because the newest entry has
    // the highest place, and then removes the rows and their list records. The version goes back
    // to 0 so that the next start treats the file as one still to be migrated.
    const char* const sql =
        "UPDATE section SET state = json_set(state, '$.history', (SELECT json_group_array(json(state)) FROM "
        "(SELECT state FROM entry WHERE account = section.account AND list = section.name || '.history' "
        "ORDER BY place DESC))) WHERE name IN ('minigame', 'eventMakeup');"
        "DELETE FROM entry WHERE list IN ('minigame.history', 'eventMakeup.history');"
        "DELETE FROM list WHERE name IN ('minigame.history', 'eventMakeup.history');"
        "PRAGMA user_version = 0;";
    ASSERT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}

TEST_F(ServerTest, AFolderThatKeptTheHistoriesInTheirSectionsOpensWithTheSameHistories) {
    const Json before = account();
    // The seeded account must have histories to begin with; with empty ones the comparisons below
    // would prove nothing.
    ASSERT_THAT(before["minigame"]["history"], testing::SizeIs(3));
    ASSERT_THAT(before["eventMakeup"]["history"], testing::SizeIs(2));
    const Json trainings = send("minigameHistory");
    const Json plays = send("eventMinigameHistory", {{"event_mst_id", 1}});
    // The server has to let go of the file before it is rewritten from outside.
    server_.reset();
    const auto file = folder_.path() / "accounts.db";
    keepHistoriesInSections(file);

    restart();
    EXPECT_EQ(account(), before);
    EXPECT_EQ(send("minigameHistory"), trainings);
    EXPECT_EQ(send("eventMinigameHistory", {{"event_mst_id", 1}}), plays);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".before-migration"));
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    // Runs a query that gives one row with one number, so a single step is enough.
    const auto count = [&](const char* sql) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
        sqlite3_step(statement);
        const int counted = sqlite3_column_int(statement, 0);
        sqlite3_finalize(statement);
        return counted;
    };
    // The histories must have been moved out of the sections, not copied.
    EXPECT_EQ(count("SELECT count(*) FROM section WHERE state LIKE '%history%'"), 0);
    EXPECT_EQ(count("SELECT count(*) FROM entry WHERE list = 'minigame.history'"), 3);
    sqlite3_close(database);
    // The rows go on from the migrated ones.
    patch({{"minigame", {{"queued", {false, false}}}}});
    send("setMinigame", {{"friend_search_code", send("minigame")["friend_list"][0]["friend_search_code"]}});
    restart();
    // Three migrated trainings and the new one. After another restart they are read from the file,
    // so the new row was stored beside the migrated ones.
    EXPECT_THAT(account()["minigame"]["history"], testing::SizeIs(4));
}

TEST_F(ServerTest, BadInputGetsAnErrorWithATokenAndChangesNothing) {
    const Json before = account();
    // Goes from text that is no JSON, through deep nesting and a wrong uuid or requests value, to
    // batches with one bad entry and one of 101 entries. Where "top" comes before the bad entry,
    // it would change the account if entries took effect one by one, so a batch must apply whole
    // or not at all.
    const std::string bodies[] = {
        "",
        "[]",
        std::string(100000, '['),
        R"({"header": {"uuid": "AAAA", "iv": "x"}, "requests": []})",
        R"({"header": {"uuid": 5}, "requests": []})",
        bodyOf("top"),
        bodyOf(Json::array({entry("top"), entry("noSuchAction")})),
        bodyOf(Json::array({entry("top"), entry("friendList")})),
        bodyOf(Json::array({entry("top"), 7}), "another device"),
        bodyOf(std::vector<Json>(101, entry("top"))),
    };
    for (const std::string& body : bodies) {
        const Json header = server_->answer(body)["header"];
        // Shows just the start of the body, since one of them is 100000 characters long.
        EXPECT_NE(header["status"], status::kOk) << body.substr(0, 200);
        EXPECT_TRUE(header.contains("token") && header.contains("error_msg"));
        EXPECT_EQ(account(), before);
    }
}

TEST_F(ServerTest, AHookOnANameThatIsNoActionRefusesToStart) {
    EXPECT_THROW(restart([](Rules& rules) { rules.before("setGatcha", [](Call&) {}); }), std::logic_error);
    EXPECT_THROW(restart([](Rules& rules) { rules.after("statsu", [](Call&, Json&) {}); }), std::logic_error);
    // Both refused restarts had already dropped the running server, so this one is needed before
    // the last line can use server_ again.
    restart([](Rules& rules) { rules.after("status", [](Call&, Json&) {}); });
    EXPECT_EQ(server_->answer(bodyOf(Json::array({entry("status")})))["header"]["status"], status::kOk);
}

TEST_F(ServerTest, EachDeviceHasItsOwnAccount) {
    patch({{"profile", {{"gold", 7}}}});
    // The patch went to the fixture's device. The other one must not see its 7, and its request
    // must not disturb that 7 either.
    const Json other = server_->answer(bodyOf(Json::array({entry("status")}), "another device"));
    EXPECT_NE(other["response"][0]["data"]["gold"], 7);
    EXPECT_EQ(send("status")["gold"], 7);
}

TEST_F(ServerTest, TicketsAndStaminaAreRefilledOnceADay) {
    patch({{"profile", {{"tickets", 1}, {"stamina", 10}}}});
    EXPECT_EQ(send("badge")["story_ticket"], 1);
    EXPECT_EQ(send("status")["stamina_point"], 10);
    // Until the day has passed, reading the balances leaves them as patched. Then the tickets go
    // from 1 to 5 and the stamina from 10 to 100.
    advance(kSecondsPerDay);
    EXPECT_EQ(send("badge")["story_ticket"], 5);
    EXPECT_EQ(send("status")["stamina_point"], 100);
}

}  // namespace
}  // namespace server
