#include "server/core/HttpFront.h"

#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <future>
#include <thread>

#include "DevelopmentRoutes.h"
#include "server/core/Rules.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t kLargestBody = 1 << 20;

/// The game server behind its HTTP front on a free loopback port, with limits small enough for a test.
class HttpFrontTest : public ServerTest {
protected:
    explicit HttpFrontTest(FrontLimits limits = {.deadline = 500ms, .workers = 4, .historyBytes = 20 << 10})
        : front_(*server_, limits) {
        const std::string address = front_.bind(0).value();
        port_ = std::stoi(address.substr(address.rfind(':') + 1));
        thread_ = std::thread([this] { front_.serve(); });
        // Once a request is answered, the server is running and can be stopped.
        client().Get("/");
    }
    ~HttpFrontTest() override {
        front_.stop();
        thread_.join();
    }

    httplib::Client client() {
        httplib::Client client("127.0.0.1", port_);
        client.set_read_timeout(5s);
        return client;
    }

    /// A connection of our own, for what a well-behaved client would not send.
    int connection() {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port_), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        return socket;
    }

    std::string batch(const std::string& action, const Json& data = Json::object()) {
        return bodyOf(Json::array({{{"action", action}, {"data", data}}}));
    }

    HttpFront front_;
    int port_ = 0;
    std::thread thread_;
};

/// The same front with a deadline that no test reaches, so that whatever it closes, it closes for another reason:
/// a body of a megabyte can take longer than the short one to arrive under the sanitizers on a busy machine.
class PatientFrontTest : public HttpFrontTest {
protected:
    PatientFrontTest() : HttpFrontTest({.deadline = 1h, .workers = 2}) {}
};

int codeOf(const httplib::Result& result) {
    return result ? result->status : -1;
}

TEST_F(PatientFrontTest, EveryBodyIsCappedHoweverItIsSent) {
    const std::string tooLong(kLargestBody + 1, ' ');
    for (const char* path : {"/api/get/data", protocol::route::kAccount.path, "/help"}) {
        EXPECT_EQ(codeOf(client().Post(path, tooLong, "application/json")), 413) << path;
        const auto chunked = client().Post(
            path,
            [&](size_t offset, httplib::DataSink& sink) {
                // Sent in pieces, as a stream would be, until the server has had enough.
                const std::size_t piece = std::min<std::size_t>(64 << 10, tooLong.size() - offset);
                if (piece == 0) return sink.done(), true;
                return sink.write(tooLong.data() + offset, piece);
            },
            "application/json");
        EXPECT_EQ(codeOf(chunked), 413) << path;
    }
    EXPECT_EQ(
        codeOf(client().Post(protocol::route::kAccount.path, std::string(kLargestBody - 2, ' ') + "{}", "text/json")),
        200);
}

TEST_F(HttpFrontTest, EveryRouteOfTheTableIsServedAndNoOther) {
    // A route that the table gives and nobody serves would answer its callers 404.
    for (const protocol::Route* route : protocol::route::kAll)
        EXPECT_NE(codeOf(client().Post(route->path, "{}", "application/json")), 404) << route->path;
    EXPECT_EQ(codeOf(client().Post("/dev/stray", "{}", "application/json")), 404);
}

TEST_F(PatientFrontTest, TheDevelopmentRoutesRefuseDeepNesting) {
    const std::string arrays = std::string(100000, '[') + std::string(100000, ']');
    std::string objects;
    for (int level = 0; level < 100000; ++level) objects += R"({"a":)";
    objects += "1" + std::string(100000, '}');
    for (const char* path : {protocol::route::kAccount.path, protocol::route::kFail.path}) {
        for (const std::string& body : {arrays, objects}) {
            EXPECT_EQ(codeOf(client().Post(path, body, "application/json")), 400) << path;
        }
    }
    EXPECT_EQ(codeOf(client().Post(protocol::route::kAccount.path, "{}", "application/json")), 200);
}

TEST_F(HttpFrontTest, TheHistoryKeepsTheNewestRequestsWithinItsBytes) {
    constexpr int kSent = 10;
    for (int index = 0; index < kSent; ++index) {
        client().Post("/api/get/data", batch("status", {{"filler", std::string(4000, 'x')}, {"index", index}}),
                      "application/x-www-form-urlencoded");
    }
    const auto answer = client().Post(protocol::route::kHistory.path, "{}", "application/json");
    ASSERT_EQ(codeOf(answer), 200);
    const Json history = Json::parse(answer->body);
    EXPECT_GE(history.size(), 3);
    EXPECT_LE(history.size(), 5);
    EXPECT_EQ(history.back()["requests"][0]["data"]["index"], kSent - 1);
    EXPECT_EQ(history.back()["status"], status::kOk);
}

TEST_F(HttpFrontTest, AnAnswerIsSentAsItPrintsWholeAndARefusalIsRecordedWithItsStatus) {
    const std::string body = batch("top");
    const auto first = client().Post("/api/get/data", body, "application/x-www-form-urlencoded");
    const auto again = client().Post("/api/get/data", body, "application/x-www-form-urlencoded");
    ASSERT_EQ(codeOf(first), 200);
    ASSERT_EQ(codeOf(again), 200);
    EXPECT_EQ(first->body, Json::parse(first->body).dump());
    EXPECT_EQ(Json::parse(again->body)["response"], Json::parse(first->body)["response"]);

    client().Post("/api/get/data", batch("noSuchAction"), "application/x-www-form-urlencoded");
    const Json history = Json::parse(client().Post(protocol::route::kHistory.path, "{}", "application/json")->body);
    EXPECT_EQ(history.back()["status"], status::kBadRequest);
    EXPECT_EQ(history.back()["error"], "この操作には対応していません: noSuchAction");
}

TEST_F(HttpFrontTest, AScreenOfTwiceThePixelsGetsThePicturesDrawnForIt) {
    const std::filesystem::path dense = folder_.path() / "dense/web/static/images/promotion.png";
    std::filesystem::create_directories(dense.parent_path());
    std::ofstream(dense) << "twice the size";
    const std::string usual = client().Get("/static/images/promotion.png")->body;
    ASSERT_NE(usual, "twice the size");

    const struct {
        const char* path;
        const char* density;
        bool isDense;
    } cases[] = {
        {"/static/images/promotion.png", "2", true},
        {"/static/images/promotion.png", "1.5", false},
        {"/static/images/welcome.png", "2", false},
    };
    for (const auto& [path, density, isDense] : cases) {
        const auto answer = client().Get(path, {{"DPR", density}});
        ASSERT_EQ(codeOf(answer), 200) << path;
        EXPECT_EQ(answer->body == "twice the size", isDense) << path << " at " << density;
        EXPECT_EQ(answer->get_header_value("Content-DPR"), isDense ? "2" : "") << path << " at " << density;
    }
}

TEST_F(HttpFrontTest, AHeadIsAnsweredAsItsGetLessTheBody) {
    const auto page = client().Get("/static/images/promotion.png");
    const auto head = client().Head("/static/images/promotion.png");
    ASSERT_EQ(codeOf(head), 200);
    EXPECT_EQ(head->get_header_value("Content-Length"), std::to_string(page->body.size()));
    EXPECT_EQ(head->body, "");
    EXPECT_EQ(codeOf(client().Get("/static/images/promotion.png")), 200) << "the connection goes on";
}

/// Whether the server has closed a connection of ours, waiting up to `wait` for it to.
bool isClosed(int socket, std::chrono::milliseconds wait = 0ms) {
    pollfd entry{.fd = socket, .events = POLLIN, .revents = 0};
    if (::poll(&entry, 1, static_cast<int>(wait.count())) == 0) return false;
    char byte;
    return ::recv(socket, &byte, 1, MSG_DONTWAIT) == 0;
}

TEST_F(HttpFrontTest, ARequestMustArriveWholeWithinItsDeadlineHoweverOftenItSendsAByte) {
    const int slow = connection();
    const std::string request = "POST /api/get/data HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";
    // A byte whenever the server has said nothing for a while: an idle timeout alone would wait for ever.
    std::size_t sent = 0;
    for (; sent < 5000 && !isClosed(slow, 10ms); ++sent) {
        ::send(slow, sent < request.size() ? &request[sent] : "x", 1, MSG_NOSIGNAL);
    }
    EXPECT_LT(sent, 5000u) << "the server has closed it";
    ::close(slow);
    EXPECT_EQ(codeOf(client().Post("/api/get/data", batch("status"), "application/x-www-form-urlencoded")), 200);
}

/// The status of the answer to `request`, sent whole on a connection of our own while the answer is read; -1 when
/// none came.
int statusOfRaw(int socket, const std::string& request) {
    std::thread sender([&] {
        for (std::size_t sent = 0; sent < request.size();) {
            const ssize_t count = ::send(socket, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
            if (count <= 0) break;
            sent += count;
        }
    });
    std::string answer;
    char piece[512];
    pollfd entry{.fd = socket, .events = POLLIN, .revents = 0};
    while (answer.find("\r\n") == std::string::npos && ::poll(&entry, 1, 5000) > 0) {
        const ssize_t count = ::recv(socket, piece, sizeof piece, 0);
        if (count <= 0) break;
        answer.append(piece, count);
    }
    ::shutdown(socket, SHUT_RDWR);
    sender.join();
    ::close(socket);
    return answer.starts_with("HTTP/1.1 ") ? std::stoi(answer.substr(9, 3)) : -1;
}

TEST_F(HttpFrontTest, ATargetOrHeadersPastTheirLimitsAreAnsweredAtOnceAndTheServerStaysUp) {
    const auto requestOf = [](const std::string& method, const std::string& target, const std::string& headers) {
        return method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers + "Content-Length: 2\r\n\r\n{}";
    };
    std::string manyHeaders;
    for (int index = 0; index < 200; ++index) manyHeaders += "X-" + std::to_string(index) + ": a\r\n";
    const struct {
        std::string target;
        std::string headers;
        int status;
    } cases[] = {
        {"/" + std::string(30000, 'a'), "", 414},
        {"/" + std::string(1000000, 'a'), "", 414},
        {"/api/get/data/" + std::string(30000, '/'), "", 414},
        {"/help?" + std::string(30000, 'q'), "", 414},
        {"/help?" + std::string(200000, 'q'), "", 414},
        {"/" + std::string(8000, 'a'), "", 404},
        {"/help", "X-Long: " + std::string(30000, 'v') + "\r\n", 431},
        {"/help", "X-Long: " + std::string(100000, 'v') + "\r\n", 431},
        {"/help", manyHeaders, 431},
        {"/help", manyHeaders + manyHeaders + manyHeaders + manyHeaders, 431},
    };
    for (const auto& [target, headers, status] : cases) {
        for (const char* method : {"GET", "POST", "HEAD"}) {
            EXPECT_EQ(statusOfRaw(connection(), requestOf(method, target, headers)), status)
                << method << " of " << target.size() << " and headers of " << headers.size();
        }
    }
    EXPECT_EQ(codeOf(client().Get("/static/images/promotion.png")), 200);
    EXPECT_EQ(codeOf(client().Post("/api/get/data", batch("status"), "application/x-www-form-urlencoded")), 200);
}

TEST_F(PatientFrontTest, ConnectionsThatWaitHoldNoOneUp) {
    // Far more of them than there are threads, each in the middle of its headers, or idle after an answer.
    std::vector<int> waiting(40);
    for (std::size_t index = 0; index < waiting.size(); ++index) {
        waiting[index] = connection();
        const std::string begun = index % 2 ? "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n" : "POST /api/get/da";
        ::send(waiting[index], begun.data(), begun.size(), MSG_NOSIGNAL);
    }
    const auto answer = client().Post("/api/get/data", batch("status"), "application/x-www-form-urlencoded");
    ASSERT_EQ(codeOf(answer), 200);
    EXPECT_EQ(Json::parse(answer->body)["header"]["status"], status::kOk);
    for (const int socket : waiting) {
        EXPECT_FALSE(isClosed(socket)) << "none was closed to make room";
        ::close(socket);
    }
}

TEST_F(PatientFrontTest, ALateAnswerHoldsNoThread) {
    ASSERT_EQ(
        codeOf(client().Post(protocol::route::kFail.path,
                             R"({"kind": "late", "match": "news", "count": -1, "seconds": 3600})", "application/json")),
        200);
    // More late answers than threads, each on a connection of its own.
    std::vector<int> late(4);
    const std::string body = batch("news");
    const std::string request =
        "POST /api/get/data HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + std::to_string(body.size()) +
        "\r\n\r\n" + body;
    for (int& socket : late) {
        socket = connection();
        ::send(socket, request.data(), request.size(), MSG_NOSIGNAL);
    }
    EXPECT_EQ(codeOf(client().Post("/api/get/data", batch("status"), "application/x-www-form-urlencoded")), 200);
    for (const int socket : late) ::close(socket);
}

TEST_F(HttpFrontTest, BatchesSideBySideLoseNoChangeToAPlayerTheyShare) {
    const auto post = [this](const std::string& device, const char* action, const Json& data = Json::object()) {
        const std::string body = bodyOf(Json::array({{{"action", action}, {"data", data}}}), device);
        const auto answer = client().Post("/api/get/data", body, "application/x-www-form-urlencoded");
        return answer ? Json::parse(answer->body) : Json();
    };
    const auto requestsTo = [&] { return post("asked", "friendList", {{"friend_key", 2}})["response"][0]["data"]; };
    const std::string code = post("asked", "userStatusDetail")["response"][0]["data"]["friend_search_code"];
    const std::size_t before = requestsTo()["friend_list"].size();

    // Many new players ask her at once: each request must reach her record, though each batch read it before the
    // others wrote it.
    constexpr int kAskers = 12;
    std::vector<std::string> askers;
    for (int asker = 0; asker < kAskers; ++asker) {
        askers.push_back("asker " + std::to_string(asker));
        post(askers.back(), "top");
    }
    std::vector<std::future<Json>> answers;
    for (const std::string& asker : askers) {
        answers.push_back(std::async(std::launch::async, [&, asker] {
            return post(asker, "friendRequest", {{"friend_list", {{{"friend_search_code", code}}}}});
        }));
    }
    for (auto& answer : answers) EXPECT_EQ(answer.get()["header"]["status"], status::kOk);
    EXPECT_EQ(requestsTo()["friend_list"].size(), before + kAskers);
}

/// A count kept on one player that batches of other players raise, and a gate at which such a batch may be held.
struct Tally {
    static constexpr char kSection[] = "tally";
    int count = 0;
    JSON_FIELDS(Tally, count)
};

/// The front on two threads, before a server that also knows "tally": raising another player's count, and, asked to,
/// waiting at the gate first.
class CrowdedFrontTest : public ServerTest {
protected:
    CrowdedFrontTest() {
        restart([this](Rules& rules) {
            rules.section<Tally>();
            rules.action("tally", [this](Call& call) {
                Call other = call.other(call.text("code"));
                std::unique_lock lock(mutex_);
                const int mine = ++arrived_;
                arrivedOne_.notify_all();
                if (call.parameters.value("wait", false)) opened_.wait(lock, [&] { return opened >= mine; });
                ++other.state<Tally>().count;
                return Json::object();
            });
        });
        front_.emplace(*server_, FrontLimits{.deadline = 1h, .workers = 2});
        const std::string address = front_->bind(0).value();
        port_ = std::stoi(address.substr(address.rfind(':') + 1));
        thread_ = std::thread([this] { front_->serve(); });
    }
    ~CrowdedFrontTest() override {
        open(1000);
        front_->stop();
        thread_.join();
    }

    Json post(const std::string& device, const std::string& action, const Json& data = Json::object()) {
        httplib::Client client("127.0.0.1", port_);
        client.set_read_timeout(5s);
        const auto answer =
            client.Post("/api/get/data", bodyOf(Json::array({{{"action", action}, {"data", data}}}), device),
                        "application/x-www-form-urlencoded");
        return answer ? Json::parse(answer->body) : Json();
    }
    void waitForArrivals(int count) {
        std::unique_lock lock(mutex_);
        arrivedOne_.wait(lock, [&] { return arrived_ >= count; });
    }
    /// Lets the first `count` that arrived at the tally through the gate.
    void open(int count) {
        const std::lock_guard lock(mutex_);
        opened = count;
        opened_.notify_all();
    }

    std::optional<HttpFront> front_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable arrivedOne_, opened_;
    int arrived_ = 0, opened = 0;
};

TEST_F(CrowdedFrontTest, BatchesWaitingForAPlayerHoldNoThread) {
    for (const char* device : {"first", "second", "third", "bystander"}) post(device, "footer");
    // The newest account, whose state the test can read.
    const std::string code = post("asked", "userStatusDetail")["response"][0]["data"]["friend_search_code"];
    const Json tally = {{"code", code}};

    // The first is held at the gate, the second raises the count meanwhile, so that the first, let through, has been
    // overtaken: it runs again holding the player, and is held at the gate again, on one of the two threads.
    auto first = std::async(std::launch::async, [&] {
        return post("first", "tally", {{"code", code}, {"wait", true}});
    });
    waitForArrivals(1);
    EXPECT_EQ(post("second", "tally", tally)["header"]["status"], status::kOk);
    open(1);
    waitForArrivals(3);
    // The third must wait for the player, which the first holds.
    auto third = std::async(std::launch::async, [&] { return post("third", "tally", tally); });
    server_->waitUntilQueued(1);

    EXPECT_EQ(post("bystander", "status")["header"]["status"], status::kOk) << "a thread is left for others";
    open(1000);
    EXPECT_EQ(first.get()["header"]["status"], status::kOk);
    EXPECT_EQ(third.get()["header"]["status"], status::kOk);
    EXPECT_EQ(account()["tally"]["count"], 3) << "each raised it once";
}

TEST_F(CrowdedFrontTest, NewPlayersWaitingForTheirTurnHoldNoThread) {
    const std::string code = post("asked", "userStatusDetail")["response"][0]["data"]["friend_search_code"];
    // A new player's first batch runs alone, in the writer's place: this one is held at the gate there, on one of
    // the two threads, and the next new player must wait for her turn.
    auto first = std::async(std::launch::async, [&] {
        return post("first", "tally", {{"code", code}, {"wait", true}});
    });
    waitForArrivals(1);
    auto second = std::async(std::launch::async, [&] { return post("second", "tally", {{"code", code}}); });
    server_->waitUntilQueued(1);

    httplib::Client client("127.0.0.1", port_);
    client.set_read_timeout(5s);
    EXPECT_EQ(codeOf(client.Get("/static/images/promotion.png")), 200) << "a thread is left for others";
    open(1000);
    EXPECT_EQ(first.get()["header"]["status"], status::kOk);
    EXPECT_EQ(second.get()["header"]["status"], status::kOk);
}

}  // namespace
}  // namespace server
