/*
 * Covers what goes beyond a single player's account: how rules are registered and checked at the
 * start, how one batch changes two accounts, how random draws are keyed, and the seeded players
 * whom every new world holds. The fixture for two accounts adds test actions to the game's rules
 * and restarts the server with them. The fixtures for the world steer seeded players through
 * development routes, then read the player's account to see what reached it.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "DevelopmentRoutes.h"
#include "server/core/Calendar.h"
#include "server/core/HttpFront.h"
#include "server/features/Features.h"
#include "server/features/Profile.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using testing::HasSubstr;
using testing::SizeIs;

Json entry(const char* action, const Json& data = Json::object()) {
    return {{"action", action}, {"data", data}};
}

/// A section that takes another feature's name.
struct Diary {
    // The name is already taken by a section of the game's rules, which is what makes the
    // registration below fail.
    static constexpr char kSection[] = "story";
    int pages = 0;
    JSON_FIELDS(Diary, pages)
};

TEST(RulesTest, ANameGivenTwiceRefusesToStartAndAnUndeclaredSectionIsRefused) {
    // Gives the text of a logic error, or "started" if nothing was thrown. An exception of another
    // kind passes through and fails the test.
    const auto messageOf = [](const std::function<void()>& registration) -> std::string {
        try {
            registration();
        } catch (const std::logic_error& error) {
            return error.what();
        }
        return "started";
    };
    Rules rules = gameRules();
    EXPECT_THAT(messageOf([&] { rules.action("top", [](Call&) { return Json(); }); }), HasSubstr("\"top\""));
    EXPECT_THAT(messageOf([&] { rules.section<Diary>(); }), HasSubstr("\"story\""));

    Account account(1, nullptr);
    // The account now knows the sections of the rules. The name "story" is among them but belongs
    // to another type, so reading it as a Diary must still be refused, while Profile is read as
    // usual.
    account.expectSections(rules.sections());
    EXPECT_THAT(messageOf([&] { account.get<Diary>(); }), HasSubstr("\"story\""));
    EXPECT_EQ(messageOf([&] { account.get<Profile>(); }), "started");

    // Every action of the protocol table has its handler; rules that lack one refuse to start.
    EXPECT_EQ(messageOf([&] { rules.checkProtocol(); }), "started");
    Rules partial;
    partial.action("friendList", [](Call&) { return Json(); });
    EXPECT_THAT(messageOf([&] { partial.checkProtocol(); }), HasSubstr("has no handler"));
}

TEST(RulesTest, AFeaturesRouteMustBeOneOfTheTablesAndNotOneOfTheFrontsOwn) {
    // A route of no table would answer callers that no table names; one of the front's own would answer for both.
    const protocol::Route stray{"stray", "/dev/stray"};
    const protocol::Route elsewhere{"players", "/dev/other/players"};
    const std::pair<const protocol::Route*, const char*> cases[] = {
        {&protocol::route::kClock, "/dev/clock is given twice"},
        {&stray, "/dev/stray is not one of the table's"},
        {&elsewhere, "/dev/other/players is not one of the table's"},
    };
    for (const auto& [route, why] : cases) {
        test::TempFolder data;
        try {
            // Built anew for each case, because the server takes the rules over. The try block
            // spans registration, server and front, so the refusal may come from whichever of them
            // notices the route first.
            Rules rules = gameRules();
            rules.developmentRoute(*route, [](Call&, const Json&) { return Json(); });
            GameServer game(Options{.data = data.path(), .content = test::buildFolder() / "content/server"},
                            std::move(rules));
            HttpFront front(game);
            ADD_FAILURE() << route->path << " was served";
        } catch (const std::logic_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(why)) << route->path;
        }
    }
}

/// With two actions of its own: one that hands gold to another player and then refuses if asked to, as a handler that
/// checks too late would; and one that draws a number.
class OtherPlayersTest : public ServerTest {
protected:
    static void addTestActions(Rules& rules) {
        rules.action("giveGold", [](Call& call) {
            // The other player can be named by friend code or by user id, and either way gives a
            // call on that player's account within the same batch.
            Call other = call.has("code") ? call.other(call.text("code")) : call.other(call.number("user_id"));
            // Both accounts are changed before the check below, so a refusal has two changes to
            // undo.
            other.state<Profile>().gold += 10;
            call.state<Profile>().gold -= 10;
            require(call.number("keep"), "やめました。");
            return Json::object();
        });
        // The range holds more than a billion numbers, so two draws that agree by accident are
        // next to impossible and the tests may compare them directly.
        rules.action("draw", [](Call& call) { return Json(std::uniform_int_distribution(0, 1 << 30)(call.random())); });
    }

    OtherPlayersTest() { restart(addTestActions); }

    Json seeded(int place) { return server_->develop(protocol::route::kPlayers.name, {})[place]; }
    // Opens the database in the data folder with a store of its own, so it sees what the server
    // has written there and not what it holds in memory. The user must exist, as the result is
    // used without a check.
    int goldOf(int userId) {
        const Secret secret(folder_.path(), 0);
        AccountStore store(folder_.path() / "accounts.db", secret);
        return store.find(userId)->toJson()["profile"]["gold"];
    }
};

TEST_F(OtherPlayersTest, AnotherAccountChangesWithTheBatchOrNotAtAll) {
    const Json other = seeded(0);
    const int userId = other["user_id"], before = goldOf(userId), mine = account()["profile"]["gold"];

    // The handler moves the gold and then refuses, so this shows that the other account is not
    // written either.
    EXPECT_NE(statusOf("giveGold", {{"user_id", userId}, {"keep", 0}}), status::kOk);
    EXPECT_NE(statusOf("giveGold", {{"code", "nobody"}, {"keep", 1}}), status::kOk);
    EXPECT_EQ(goldOf(userId), before);

    send("giveGold", {{"code", other["friend_search_code"]}, {"keep", 1}});
    send("giveGold", {{"user_id", userId}, {"keep", 1}});
    // Two gifts of 10 have arrived, one addressed by code and one by id.
    EXPECT_EQ(goldOf(userId), before + 20);
    EXPECT_EQ(account()["profile"]["gold"], mine - 20);

    // One's own code is one's own account, not a second copy of it.
    send("giveGold", {{"code", send("userStatusDetail")["friend_search_code"]}, {"keep", 1}});
    EXPECT_EQ(account()["profile"]["gold"], mine - 20);
}

TEST_F(OtherPlayersTest, TheSameBodyDrawsTheSameAndAnotherBodyMayNot) {
    // Kept as text, because building the same action again gives a different body, and with it
    // another number, as shown further down.
    const std::string body = bodyOf(Json::array({entry("draw")}));
    const Json draw = server_->answer(body)["response"][0]["data"];

    // A server on other data has no answer to repeat, and draws the same for the same body, whatever came before.
    test::TempFolder otherData;
    Rules rules = gameRules();
    addTestActions(rules);
    // With the seed fixed, the new folder's own secret has no part in the draws, so the two
    // servers can agree.
    GameServer other(Options{.data = otherData.path(), .content = test::buildFolder() / "content/server", .seed = 0},
                     std::move(rules));
    // Another device draws first, to show that an earlier draw does not shift the later ones.
    other.answer(bodyOf(Json::array({entry("draw")}), "another device"));
    EXPECT_EQ(other.answer(body)["response"][0]["data"], draw);

    EXPECT_NE(server_->answer(bodyOf(Json::array({entry("draw")})))["response"][0]["data"], draw);
    // Under a fixed seed a device's draws follow from what it asks, whatever others asked: a game's device, which
    // differs at every run, changes nothing.
    EXPECT_EQ(server_->answer(bodyOf(Json::array({entry("draw")}), "another device"))["response"][0]["data"], draw);
}

TEST_F(OtherPlayersTest, WithoutASeedTheDrawsAreKeyedWithASecretOfTheDataFolders) {
    const std::string body = bodyOf(Json::array({entry("draw")}));
    const auto secretIn = [](const std::filesystem::path& folder) {
        std::ifstream stream(folder / "secret");
        return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    };
    std::set<std::string> secrets;
    std::set<int> drawn;
    for (int server = 0; server < 3; ++server) {
        test::TempFolder data;
        // Each folder is started twice. The first start records the secret and one draw, and the
        // second shows that the secret is read again rather than replaced; a new one would be
        // missing from the set.
        for (int start = 0; start < 2; ++start) {
            Rules rules = gameRules();
            addTestActions(rules);
            // No seed is given here, so the draws depend on the folder's secret.
            GameServer game(Options{.data = data.path(), .content = test::buildFolder() / "content/server"},
                            std::move(rules));
            if (start == 0) drawn.insert(game.answer(body)["response"][0]["data"].get<int>());
            if (start == 0) secrets.insert(secretIn(data.path()));
        }
        // Made on the first start and kept, for its owner's eyes only.
        EXPECT_TRUE(secrets.contains(secretIn(data.path())));
        EXPECT_THAT(secretIn(data.path()), testing::MatchesRegex("[0-9a-f]{64}"));
        // The mask leaves the read, write and execute bits, which must be exactly read and write
        // for the owner.
        EXPECT_EQ(std::filesystem::status(data.path() / "secret").permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
    EXPECT_EQ(secrets.size(), 3u);
    // The same body gave a different number in each folder, so knowing a request is not enough to
    // know its draw.
    EXPECT_EQ(drawn.size(), 3u);
}

class WorldTest : public ServerTest {
protected:
    explicit WorldTest(Preset preset = Preset::Regular) : ServerTest(preset) {}

    Json players() { return server_->develop(protocol::route::kPlayers.name, {}); }
    Json act(const protocol::Route& route, const Json& body) { return server_->develop(route.name, body); }
    /// Whether the route was refused, and changed nothing.
    bool isRefused(const protocol::Route& route, const Json& body) {
        // Compares the whole account before and after. A request that goes through gives false,
        // and so does one that is refused after changing something; an exception other than
        // GameError is passed on.
        const Json before = account();
        try {
            act(route, body);
        } catch (const GameError&) {
            return account() == before;
        }
        return false;
    }
};

class NewPlayerWorldTest : public WorldTest {
protected:
    NewPlayerWorldTest() : WorldTest(Preset::New) {}
};

TEST_F(NewPlayerWorldTest, TheWorldIsThereOnceForANewPlayerWhoKnowsNobodyInIt) {
    const Json seeded = players();
    ASSERT_THAT(seeded, SizeIs(7));
    // A second start on the same data must find the seeded players and not add them again: there
    // are still 7, not 14.
    restart();
    EXPECT_EQ(players(), seeded);
    for (const Json& player : seeded) {
        EXPECT_FALSE(player["nickname"].get<std::string>().empty());
        EXPECT_THAT(player["friend_search_code"].get<std::string>(), SizeIs(8));
        EXPECT_NE(player["chara_mst_id"], kNoPartner);
        EXPECT_GE(player["chapter"], 1);
    }
    EXPECT_FALSE(account()["profile"]["isTutorialFinished"]);
    // The section is absent altogether, not present with empty lists.
    EXPECT_FALSE(account().contains("friends"));
}

TEST_F(WorldTest, ARegularPlayerHasFriendsRequestsBothWaysAndMessages) {
    const Json friends = account()["friends"];
    EXPECT_THAT(friends["friends"], SizeIs(3));
    EXPECT_THAT(friends["received"], SizeIs(1));
    EXPECT_THAT(friends["sent"], SizeIs(1));
    // Counts friends alone; the open requests in either direction are left out.
    EXPECT_EQ(send("status")["friend_count"], 3);

    const Json history = account()["messages"]["history"];
    ASSERT_THAT(history, SizeIs(4));
    EXPECT_EQ(std::ranges::count_if(history, [](const Json& message) { return message["isGreeting"]; }), 2);
    EXPECT_EQ(std::ranges::count_if(history, [](const Json& message) { return message["isSent"]; }), 1);
}

TEST_F(WorldTest, ASeededPlayerAsksWritesGreetsAndMovesOn) {
    // The player has asked the fifth, who is in her last chapter, and has never met the sixth.
    const Json asked = players()[4], stranger = players()[5];
    act(protocol::route::kRequest, {{"from", stranger["nickname"]}, {"message", "お茶会しませんか？"}});
    EXPECT_EQ(account()["friends"]["received"].back()["message"], "お茶会しませんか？");
    // Her first request is still open, so a second is refused. The one after it fails because the
    // player has already asked her.
    EXPECT_TRUE(isRefused(protocol::route::kRequest, {{"from", stranger["nickname"]}}));
    EXPECT_TRUE(isRefused(protocol::route::kRequest, {{"from", asked["friend_search_code"]}}));

    // Greeting takes friendship, and an open request is not enough.
    EXPECT_TRUE(isRefused(protocol::route::kGreet, {{"from", stranger["nickname"]}}));
    const Json aFriend = players()[0];
    act(protocol::route::kGreet, {{"from", aFriend["friend_search_code"]}});
    EXPECT_TRUE(account()["messages"]["history"].back()["isGreeting"]);
    // One greeting a day counts for the person, whether she is named by code or by nickname. A day
    // later the same call goes through.
    EXPECT_TRUE(isRefused(protocol::route::kGreet, {{"from", aFriend["nickname"]}}));
    advance(kSecondsPerDay);
    act(protocol::route::kGreet, {{"from", aFriend["nickname"]}});

    // This route delivers a message from someone who is not a friend, which lets tests set up a
    // message that the player could not answer.
    act(protocol::route::kMessage, {{"from", stranger["nickname"]}, {"text", "はじめまして"}});
    EXPECT_EQ(account()["messages"]["history"].back()["text"], "はじめまして");
    EXPECT_TRUE(isRefused(protocol::route::kMessage, {{"from", "nobody"}, {"text", "はじめまして"}}));

    const Json movedOn = act(protocol::route::kProgress, {{"from", aFriend["nickname"]}});
    EXPECT_EQ(movedOn["chapter"], aFriend["chapter"].get<int>() + 1);
    // She is in her last chapter, so there is none to move on to. The exception alone is checked,
    // since the helper for refusals compares the player's account and not hers.
    EXPECT_THROW(act(protocol::route::kProgress, {{"from", asked["nickname"]}}), GameError);
}

}  // namespace
}  // namespace server
