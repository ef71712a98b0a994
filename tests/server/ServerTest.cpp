#include "tests/server/ServerTest.h"

#include "BuildSettings.h"
#include "server/core/Calendar.h"
#include "server/core/Cipher.h"
#include "server/features/Features.h"

namespace server {

ServerTest::ServerTest(Preset preset) : preset_(preset) {
    restart();
    send("footer");
}

void ServerTest::restart(const std::function<void(Rules&)>& extraRules) {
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
    server_->stopClock();
}

std::string ServerTest::bodyOf(const Json& requests, const std::string& device) {
    const std::string iv = digest(std::to_string(++sent_)).substr(0, 16);
    const Json header = {{"uuid", toBase64(encipher(device, settings::kRequestKey, iv))}, {"iv", iv}};
    return Json{{"header", header}, {"requests", requests}}.dump();
}

Json ServerTest::answerTo(const std::string& action, const Json& data) {
    return server_->answer(bodyOf(Json::array({{{"action", action}, {"data", data}}})));
}

Json ServerTest::send(const std::string& action, const Json& data) {
    Json answer = answerTo(action, data);
    EXPECT_EQ(answer["header"]["status"], status::kOk) << action << data << answer;
    return answer["response"][0]["data"];
}

int ServerTest::statusOf(const std::string& action, const Json& data) {
    const Json before = account();
    const int code = answerTo(action, data)["header"]["status"];
    if (code != status::kOk) {
        EXPECT_EQ(account(), before) << action << data;
    }
    return code;
}

std::string ServerTest::friendCodeOf(const std::string& nickname) {
    for (const Json& player : server_->develop("players", Json::object()))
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
    EXPECT_EQ(server_->answer(body)["response"], first);
}

TEST_F(ServerTest, BadInputGetsAnErrorWithATokenAndChangesNothing) {
    const Json before = account();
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
        EXPECT_NE(header["status"], status::kOk) << body.substr(0, 200);
        EXPECT_TRUE(header.contains("token") && header.contains("error_msg"));
        EXPECT_EQ(account(), before);
    }
}

TEST_F(ServerTest, AHookOnANameThatIsNoActionRefusesToStart) {
    EXPECT_THROW(restart([](Rules& rules) { rules.before("setGatcha", [](Call&) {}); }), std::logic_error);
    EXPECT_THROW(restart([](Rules& rules) { rules.after("statsu", [](Call&, Json&) {}); }), std::logic_error);
    restart([](Rules& rules) { rules.after("status", [](Call&, Json&) {}); });
    EXPECT_EQ(server_->answer(bodyOf(Json::array({entry("status")})))["header"]["status"], status::kOk);
}

TEST_F(ServerTest, EachDeviceHasItsOwnAccount) {
    patch({{"profile", {{"gold", 7}}}});
    const Json other = server_->answer(bodyOf(Json::array({entry("status")}), "another device"));
    EXPECT_NE(other["response"][0]["data"]["gold"], 7);
    EXPECT_EQ(send("status")["gold"], 7);
}

TEST_F(ServerTest, TicketsAndStaminaAreRefilledOnceADay) {
    patch({{"profile", {{"tickets", 1}, {"stamina", 10}}}});
    EXPECT_EQ(send("badge")["story_ticket"], 1);
    EXPECT_EQ(send("status")["stamina_point"], 10);
    advance(kSecondsPerDay);
    EXPECT_EQ(send("badge")["story_ticket"], 5);
    EXPECT_EQ(send("status")["stamina_point"], 100);
}

}  // namespace
}  // namespace server
