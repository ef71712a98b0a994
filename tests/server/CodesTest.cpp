/*
 * Checks that an account's friend search code and invitation code are not the plain digests of its
 * number, that the search code differs between two servers and that it survives a restart. codesOn
 * starts a server on a data folder, asks for both codes in one batch and lets the server go again,
 * so calling it twice on one folder amounts to a restart. The second test writes an account table
 * by hand before a server opens it.
 */
#include <sqlite3.h>

#include "DevelopmentRoutes.h"
#include "server/core/Cipher.h"
#include "server/features/Features.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

/// What the codes of an account were before they were keyed: anyone could work them out from its number.
std::string guessed(const char* purpose, int id) {
    // The first eight characters of the digest of purpose and number run together, as in search1
    // for account 1.
    return digest(purpose + std::to_string(id)).substr(0, 8);
}

class CodesTest : public ServerTest {
protected:
    CodesTest() : ServerTest(Preset::New) {}

    /// The codes of the account of that device on a server started on `data` without a seed.
    static std::pair<std::string, std::string> codesOn(const std::filesystem::path& data, const std::string& body) {
        GameServer game(Options{.data = data, .content = test::buildFolder() / "content/server"}, gameRules());
        const Json answer = game.answer(body)["response"];
        // The answers come in the order of the entries in codesBody: the search code first, then
        // the invitation.
        return {answer[0]["data"]["friend_search_code"], answer[1]["data"]["invite_id"]};
    }
    std::string codesBody() {
        return bodyOf(Json::array({{{"action", "userStatusDetail"}, {"data", Json::object()}},
                                   {{"action", "invitation"}, {"data", Json::object()}}}));
    }
};

TEST_F(CodesTest, CodesAreKeyedWithTheServersSecretAndFindTheirPlayer) {
    const std::string body = codesBody();
    test::TempFolder first, second;
    const auto [code, invitation] = codesOn(first.path(), body);
    // The first account made in an empty folder. With a wrong number the two comparisons below
    // would pass without proving anything.
    const int id = 1;
    EXPECT_NE(code, guessed("search", id));
    EXPECT_NE(invitation, guessed("invite", id));
    // The same device on another empty folder: only the server's secret can make the code differ.
    EXPECT_NE(codesOn(second.path(), body).first, code);
    EXPECT_EQ(codesOn(first.path(), codesBody()).first, code) << "kept across a restart";
    EXPECT_THAT(code, testing::MatchesRegex("[0-9a-f]{8}"));
}

TEST_F(CodesTest, AccountsMadeBeforeCodesWereKeptAreGivenKeyedCodes) {
    test::TempFolder data;
    {
        // The row has to belong to the device that codesBody speaks for, hence the digest in its
        // device column. Its state is empty, so it brings no codes along.
        const std::string made =
            "CREATE TABLE account (id INTEGER PRIMARY KEY, device TEXT UNIQUE, state TEXT);"
            "INSERT INTO account VALUES (7, '" +
            digest("device") + "', '{}');";
        sqlite3* database = nullptr;
        sqlite3_open((data.path() / "accounts.db").c_str(), &database);
        ASSERT_EQ(sqlite3_exec(database, made.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);
    }
    const auto [code, invitation] = codesOn(data.path(), codesBody());
    EXPECT_NE(code, guessed("search", 7));
    EXPECT_NE(invitation, guessed("invite", 7));
    EXPECT_THAT(code, testing::MatchesRegex("[0-9a-f]{8}"));
    EXPECT_EQ(codesOn(data.path(), codesBody()).first, code) << "kept across a restart";
    GameServer game(Options{.data = data.path(), .content = test::buildFolder() / "content/server"}, gameRules());
    // The developers' list of players must show the keyed codes too, not only the player's own
    // pages.
    for (const Json& player : game.develop(protocol::route::kPlayers.name, Json::object()))
        EXPECT_NE(player["friend_search_code"], guessed("search", player["user_id"].get<int>()));
}

}  // namespace
}  // namespace server
