// What a batch costs as the world and the account grow: each figure should stay flat from the small world to the
// large one, and from a new account to one with a long history.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "BuildSettings.h"
#include "server/core/Cipher.h"
#include "server/core/GameServer.h"
#include "server/features/Features.h"
#include "tests/support/Paths.h"

namespace server {
namespace {

Json entry(const char* action, Json data = Json::object()) {
    return {{"action", action}, {"data", std::move(data)}};
}

/// The batch that the game sends when it starts, as far as the server is concerned.
Json startUpBatch() {
    Json requests = Json::array();
    for (const char* action :
         {"avatar", "status", "badge", "footer", "maxvalue", "mypage", "storyStatus", "still", "specialStory",
          "getPresent", "bannerList", "combinedsaleList", "news", "getEntryFlash", "item"})
        requests.push_back(entry(action));
    for (const int key : {1, 2, 3}) requests.push_back(entry("friendList", {{"friend_key", key}}));
    requests.push_back(entry("messageList", {{"message_key", 0}}));
    return requests;
}

const Json kSmallBatch = Json::array({entry("status"), entry("badge"), entry("mypage")});
const Json kRankingBatch = Json::array({entry("rankingTop"), entry("rankingList", {{"ranking_category", 0}}),
                                        entry("rankingList", {{"ranking_category", 1}}), entry("rankInformation")});

/// A server of the game's rules on a world of its own, and the devices that talk to it.
class World {
public:
    /// With `count` copies of `state` in its data from the start.
    explicit World(Preset preset, const Json& state = nullptr, int count = 0) : preset_(preset) {
        if (count > 0) copyAccounts(state, count);
        start();
    }

    void start() {
        server_.reset();
        server_ = std::make_unique<GameServer>(
            Options{.data = folder_.path(), .content = test::buildFolder() / "content/server", .preset = preset_},
            gameRules());
        server_->setAddress("http://server");
    }

    /// Sends a batch, and gives its answer as the server sends it.
    std::string send(const Json& requests, const std::string& device = "device") {
        GameServer::Answer answer = server_->answerNow(bodyOf(requests, device));
        if (answer.status != status::kOk) throw std::runtime_error(answer.body.substr(0, 300));
        return std::move(answer.body);
    }
    /// Whether the batch was performed.
    bool tryToSend(const Json& requests) {
        return server_->answerNow(bodyOf(requests, "device")).status == status::kOk;
    }

    /// Adds `count` players who have played once, through the game's own first batch.
    void grow(int count) {
        for (int made = 0; made < count; ++made) send(Json::array({entry("footer")}), "player " + std::to_string(made));
    }

    GameServer& server() { return *server_; }

private:
    std::string bodyOf(const Json& requests, const std::string& device) {
        const std::string iv = digest(std::to_string(++sent_)).substr(0, 16);
        const Json header = {{"uuid", toBase64(encipher(device, settings::kRequestKey, iv))}, {"iv", iv}};
        return Json{{"header", header}, {"requests", requests}}.dump();
    }

    /// Writes `count` copies of `state`, each with its own scores, as a file that this server kept before its
    /// store was split, which it then migrates.
    void copyAccounts(const Json& state, int count) {
        sqlite3* database = nullptr;
        sqlite3_open((folder_.path() / "accounts.db").c_str(), &database);
        sqlite3_exec(database,
                     "CREATE TABLE account (id INTEGER PRIMARY KEY, device TEXT UNIQUE, state TEXT);"
                     "CREATE TABLE answer (id INTEGER PRIMARY KEY, account INTEGER, request TEXT, body TEXT);"
                     "BEGIN",
                     nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(database, "INSERT INTO account (device, state) VALUES (?, ?)", -1, &insert, nullptr);
        for (int made = 0; made < count; ++made) {
            Json copy = state;
            copy["profile"]["charm"] = 100 + made % 5000;
            copy["profile"]["totalElegance"] = 50 + made % 3000;
            const std::string device = digest("copy " + std::to_string(made)), text = copy.dump();
            sqlite3_bind_text(insert, 1, device.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 2, text.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(database);
    }

    test::TempFolder folder_;
    Preset preset_;
    std::unique_ptr<GameServer> server_;
    int sent_ = 0;
};

/// A new player's state after her first batch.
Json newPlayerState() {
    World world(Preset::New);
    world.send(Json::array({entry("footer")}));
    return world.server().accountState();
}

void run(benchmark::State& state, World& world, const Json& requests) {
    for (auto _ : state) world.send(requests);
}

/// A small batch of a new account (0) and of one with 1,000 presents, friends and messages (1,000).
void smallBatch(benchmark::State& state) {
    World world(Preset::New, newPlayerState(), 1000);
    world.send(Json::array({entry("footer")}));
    if (const int count = static_cast<int>(state.range(0))) {
        Json presents = Json::array(), friends = Json::array(), messages = Json::array();
        for (int made = 1; made <= count; ++made) {
            presents.push_back({{"serial", made}, {"presentId", 1}, {"addedAt", made}});
            friends.push_back({{"userId", made}, {"since", made}});
            messages.push_back({{"id", made}, {"with", made}, {"text", "こんにちは"}, {"sentAt", made}});
        }
        world.server().patchAccount({{"presents", {{"waiting", presents}, {"lastSerial", count}}},
                                     {"friends", {{"friends", friends}}},
                                     {"messages", {{"history", messages}, {"lastId", count}}},
                                     {"profile", {{"friendLimit", count}}}});
    }
    run(state, world, kSmallBatch);
}
BENCHMARK(smallBatch)->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond);

/// The friend list of a player with this many friends.
void friendList(benchmark::State& state) {
    World world(Preset::New, newPlayerState(), static_cast<int>(state.range(0)));
    world.send(Json::array({entry("footer")}));
    Json friends = Json::array();
    for (int made = 1; made <= state.range(0); ++made) friends.push_back({{"userId", made}, {"since", made}});
    world.server().patchAccount({{"friends", {{"friends", friends}}}});
    run(state, world, Json::array({entry("friendList", {{"friend_key", 1}})}));
}
BENCHMARK(friendList)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

/// The start-up batch of a regular player in a world of this many regular players.
void startUp(benchmark::State& state) {
    World world(Preset::Regular);
    world.grow(static_cast<int>(state.range(0)));
    world.send(Json::array({entry("footer")}));
    run(state, world, startUpBatch());
}
BENCHMARK(startUp)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(20);

/// Making an account, its first batch included, in a world of this many.
void makeAccount(benchmark::State& state) {
    World world(Preset::New, newPlayerState(), static_cast<int>(state.range(0)));
    int made = 0;
    for (auto _ : state) world.send(Json::array({entry("footer")}), "newcomer " + std::to_string(++made));
}
BENCHMARK(makeAccount)->Arg(10)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(50);

/// Making a regular account, whom the seeded players befriend, greet and ask, in a world of this many.
void makeRegularAccount(benchmark::State& state) {
    World world(Preset::Regular);
    world.grow(static_cast<int>(state.range(0)));
    int made = 0;
    for (auto _ : state) world.send(Json::array({entry("footer")}), "newcomer " + std::to_string(++made));
}
BENCHMARK(makeRegularAccount)->Arg(10)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(20);

/// The ranking screen's batch, the rank flag of My Page and the recommended players, in a world of this many ranked
/// players.
void rankings(benchmark::State& state, const Json& requests) {
    World world(Preset::New, newPlayerState(), static_cast<int>(state.range(0)));
    world.send(Json::array({entry("footer")}));
    run(state, world, requests);
}
BENCHMARK_CAPTURE(rankings, screen, kRankingBatch)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rankings, mypage, Json::array({entry("mypage")}))
    ->Arg(100)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rankings, recommended, Json::array({entry("friendList", {{"friend_key", 4}})}))
    ->Arg(100)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

/// The history's "all" tab with this many greetings sent, to three friends at a time.
void greetingHistory(benchmark::State& state) {
    World world(Preset::Regular);
    world.send(Json::array({entry("footer")}));
    Json history = Json::array();
    for (int made = 1; made <= state.range(0); ++made) {
        history.push_back({{"id", made},
                           {"with", 1 + made % 3},
                           {"isSent", true},
                           {"text", "ごきげんよう！"},
                           {"sentAt", made / 3},
                           {"isGreeting", true}});
    }
    world.server().patchAccount({{"messages", {{"history", history}, {"lastId", state.range(0)}}}});
    run(state, world, Json::array({entry("messageList", {{"message_key", 1}})}));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(greetingHistory)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

/// A friend request that names every player of a world of 5,000.
void longCodeList(benchmark::State& state) {
    World world(Preset::New, newPlayerState(), 5000);
    world.send(Json::array({entry("footer")}));
    Json codes = Json::array();
    for (int id = 1; id <= 5000; ++id)
        codes.push_back({{"friend_search_code", digest("search" + std::to_string(id)).substr(0, 8)}});
    const Json request = Json::array({entry("friendRequest", {{"friend_list", codes}})});
    for (auto _ : state) {
        if (world.tryToSend(request)) state.SkipWithError("performed");
    }
}
BENCHMARK(longCodeList)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace server
