/*
 * Checks how HTTP requests behave over real sockets: redirects, JSON parsing, callback threads,
 * size bounds, stalls and dropped connections. A request is sent to the shared client, and its
 * callback stores the response once step() has let the main thread run. Where a slow, endless or
 * overlong answer is needed, the fixture streams it piece by piece from the server's thread and
 * counts what went out. Response code -1 stands throughout for a request that got no usable
 * answer.
 */
#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "UtilClasses/Network/KRTHttpClient.h"
#include "UtilClasses/Network/VQHttpClient.h"
#include "engine/base/FileUtils.h"
#include "tests/network/NetworkTest.h"

namespace {

using ThreadType = VQHttpRequest::ThreadType;
using Type = VQHttpRequest::Type;
using Seconds = std::chrono::duration<double>;

class TransportTest : public NetworkTest {
protected:
    // A bound of 65536 bytes, which sixteen pieces of 4096 fill exactly.
    static constexpr std::uint64_t kMost = 64 << 10;

    /// Serves `path` in pieces of `piece` bytes, one every `pause`, until `total` bytes or the client hangs up; with
    /// `announced`, the answer says beforehand that it will be that long.
    void stream(const std::string& path, std::size_t piece, std::chrono::milliseconds pause, std::size_t total,
                std::size_t announced = 0) {
        // The settings are captured by value, because the handler runs on the server's side after
        // stream has returned.
        route(path, [=, this](const httplib::Request&, httplib::Response& response) {
            const auto provide = [=, this](httplib::DataSink& sink) {
                const std::string bytes(piece, 'x');
                // Counts whole pieces only, so a total that is no multiple of the piece is
                // overshot by part of one. With one byte every 100 ms, a total of 60 lasts six
                // seconds.
                for (std::size_t sent = 0; sent < total; sent += piece) {
                    if (!sink.write(bytes.data(), bytes.size())) return false;
                    // Counted only after the write was accepted, so a test can see how far the
                    // server got before the client hung up.
                    streamed += piece;
                    std::this_thread::sleep_for(pause);
                }
                return true;
            };
            if (announced) {
                response.set_content_provider(
                    announced, "text/plain",
                    [provide](std::size_t, std::size_t, httplib::DataSink& sink) { return provide(sink); });
            } else {
                response.set_chunked_content_provider("text/plain", [provide](std::size_t, httplib::DataSink& sink) {
                    const bool isWhole = provide(sink);
                    // A chunked answer has no length, so the client learns that it is complete
                    // only from this; without it the provider would be called again.
                    if (isWhole) sink.done();
                    return isWhole;
                });
            }
        });
    }
    void route(const std::string& path, httplib::Server::Handler handler) { server.route(path, std::move(handler)); }

    /// Performs one GET and waits for its response.
    RefPtr<VQHttpResponse> fetch(const std::string& path, std::uint64_t most, const std::string& file = "",
                                 int stallSeconds = VQHttpRequest::kStallSeconds) {
        RefPtr<VQHttpResponse> result;
        auto* request = engine::make<VQHttpRequest>();
        request->setRequestType(Type::Get);
        // A full address is used as it stands, so that a test can reach a port other than the
        // server's.
        request->setUrl(path.starts_with("http:") ? path : server.url(path));
        request->setMostBytes(most);
        request->setBodyFile(file);
        request->setStallSeconds(stallSeconds);
        // Writes to a local by reference, which holds because the loop below does not leave the
        // method before the response is there.
        request->setResponseCallback(nullptr, [&](VQHttpClient*, VQHttpResponse* response) { result = response; });
        VQHttpClient::getInstance()->send(request);
        while (!result) step();
        return result;
    }

    // Atomic, since the server's thread adds to it while the test reads it.
    std::atomic<std::size_t> streamed = 0;
};

/// A loopback port whose listener never accepts and whose backlog is full, so that a connection to it is never made:
/// what an address that does not answer looks like.
class UnansweringPort {
public:
    UnansweringPort() {
        // Port 0 lets the system choose a free one; getsockname then reads back which it was, for
        // the fillers and for url().
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        bind(listener_, reinterpret_cast<sockaddr*>(&address), length);
        // A backlog of 0 leaves room for hardly any waiting connection, so the few fillers are
        // enough to use it up.
        listen(listener_, 0);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        for (int& filler : fillers_) {
            // Non-blocking, because the connections that find the queue full would otherwise hold
            // up the constructor.
            filler = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            connect(filler, reinterpret_cast<sockaddr*>(&address), length);
        }
        // The fillers connect in the background; a test that started sooner might still get a
        // place in the queue.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    ~UnansweringPort() {
        for (const int filler : fillers_) close(filler);
        close(listener_);
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    // Opened by its initializer, so it exists before the constructor's body binds it.
    int listener_ = socket(AF_INET, SOCK_STREAM, 0);
    int fillers_[4] = {};
    int port_ = 0;
};

TEST_F(TransportTest, OnlyGetAndDeleteFollowRedirects) {
    // Status 307 keeps the request's method, so a followed DELETE arrives at "/new" as a DELETE.
    server.serve("/old", "", 307, {{"Location", "/new"}});
    server.serve("/new", "here");
    // The last three cases fail with -1 for different reasons: a request type that was never set,
    // a scheme other than HTTP, and an empty address.
    const std::tuple<Type, std::string, long> cases[] = {
        {Type::Get, server.url("/old"), 200},  {Type::Delete, server.url("/old"), 200},
        {Type::Post, server.url("/old"), 307}, {Type::Put, server.url("/old"), 307},
        {Type::Get, server.url("/none"), 404}, {Type::Unknown, server.url("/new"), -1},
        {Type::Get, "file:///etc/passwd", -1}, {Type::Get, "", -1},
    };
    for (const auto& [type, url, code] : cases) {
        RefPtr<VQHttpResponse> result;
        auto* request = engine::make<VQHttpRequest>();
        request->setRequestType(type);
        request->setUrl(url);
        request->setResponseCallback(nullptr, [&](VQHttpClient*, VQHttpResponse* response) { result = response; });
        VQHttpClient::getInstance()->send(request);
        step();
        ASSERT_TRUE(result) << url;
        EXPECT_EQ(result->getResponseCode(), code) << url;
        EXPECT_EQ(result->isSucceed(), code == 200) << url;
        // Only the followed redirects carry a body, the four bytes of "here".
        EXPECT_EQ(result->getResponseData()->size(), code == 200 ? 4u : 0u) << url;
    }
}

TEST_F(TransportTest, AJsonResponseArrivesParsedButOnlyWhenAskedForAndOfStatus200) {
    server.serve("/ok", R"({"answer": 42})");
    server.serve("/missing", R"({"answer": 42})", 404);
    // An answer of 0 means that nothing was parsed: the map is then empty, and the lookup falls
    // back to 0.
    const std::tuple<std::string, bool, int> cases[] = {
        {"/ok", true, 42},
        {"/ok", false, 0},
        {"/missing", true, 0},
    };
    for (const auto& [path, parsesJson, answer] : cases) {
        RefPtr<VQHttpResponse> result;
        auto* request = engine::make<VQHttpRequest>();
        request->setRequestType(Type::Get);
        request->setUrl(server.url(path));
        request->setParsesJson(parsesJson);
        request->setResponseCallback(nullptr, [&](VQHttpClient*, VQHttpResponse* response) { result = response; });
        VQHttpClient::getInstance()->send(request);
        step();
        ASSERT_TRUE(result) << path;
        EXPECT_EQ(getInt(result->getResponseJson(), "answer"), answer) << path << parsesJson;
        EXPECT_EQ(result->getResponseJson().empty(), answer == 0) << path << parsesJson;
    }
}

TEST_F(TransportTest, PlainClientSendsItsQueryAndCountsOnly200) {
    server.serve("/page", "body", 201);
    std::vector<std::string> results;
    const RefPtr client = KRTHttpClient::create();
    client->get(server.url("/page"), "a=1", ThreadType::Main, [&](const auto& url, long code, auto* body) {
        EXPECT_EQ(url, server.url("/page"));
        // A 201 reaches the callback with its code but without its text, so the first result is
        // "201" and not "201body".
        results.push_back(std::to_string(code) + (body ? std::string(body->begin(), body->end()) : ""));
    });
    step();
    server.serve("/page", "body");
    // Repeats the same request, query and callback included; the path answers with 200 by now.
    client->retry();
    step();

    EXPECT_THAT(results, testing::ElementsAre("201", "200body"));
    const auto request = server.takeRequests().at(1);
    EXPECT_EQ(request.get_param_value("a"), "1");
    EXPECT_EQ(request.get_header_value("User-Agent"), "Google/1.0.0 (Recorder 9)");
}

TEST_F(TransportTest, KeepsOrderAndReleasesEverythingOnTheMainThread) {
    constexpr int kCount = 100;
    const auto mainThread = std::this_thread::get_id();
    int released = 0;
    std::atomic<int> answered = 0;
    for (int i = 0; i < kCount; ++i) {
        // A shared_ptr runs its deleter even when it holds null. The count goes up when the last
        // copy, held by the callback, is destroyed, and only if that happens on the main thread.
        const std::shared_ptr<void> held(nullptr, [&](void*) { released += std::this_thread::get_id() == mainThread; });
        const auto threadType = i % 2 ? ThreadType::Network : ThreadType::Main;
        // The test keeps no reference to the client, so the request itself has to keep it alive
        // until the answer.
        KRTHttpClient::create()->post(server.url("/"), std::to_string(i), threadType, [&, held, threadType](auto&&...) {
            // Adds one only if the callback ran where it was asked to: on the main thread for
            // Main, off it for Network.
            answered += (std::this_thread::get_id() == mainThread) == (threadType == ThreadType::Main);
        });
        runtime().tick(kFrame);
    }
    settle();

    EXPECT_EQ(answered, kCount);
    EXPECT_EQ(released, kCount);
    const auto requests = server.takeRequests();
    // Both thread types share one order: the bodies arrive as "0" to "99", just as they were sent.
    for (int i = 0; i < kCount; ++i) ASSERT_EQ(requests.at(i).body, std::to_string(i));
}

TEST_F(TransportTest, AnAnswerOverItsBoundStopsAtOnceAndLeavesNothingOnDisk) {
    const std::string file = engine::FileUtils::getWritablePath() + "body";
    const std::string partial = VQHttpRequest::partialPath(file);
    // 256 times the bound is 16 MiB, far more than gets sent before a client that stops at the
    // bound has hung up.
    const std::size_t endless = 256 * kMost;
    stream("/endless", 4096, std::chrono::milliseconds(0), endless);
    // Says beforehand that it is twice the bound, so it can be refused before its body is read.
    stream("/announced", 4096, std::chrono::milliseconds(0), 2 * kMost, 2 * kMost);
    // Exactly the bound is still allowed; only what goes beyond it fails.
    stream("/exact", 4096, std::chrono::milliseconds(0), kMost);
    const std::tuple<const char*, std::string, long, std::uint64_t> cases[] = {
        {"/endless", "", -1, 0},     {"/endless", file, -1, 0},  {"/announced", "", -1, 0},
        {"/announced", file, -1, 0}, {"/exact", "", 200, kMost}, {"/exact", file, 200, kMost},
    };
    for (const auto& [path, bodyFile, code, length] : cases) {
        streamed = 0;
        const auto response = fetch(path, kMost, bodyFile);
        EXPECT_EQ(response->getResponseCode(), code) << path << bodyFile;
        EXPECT_LT(streamed, endless) << path << " went on after the bound";
        // A body written to a file is not kept in memory as well, so the response's own data is
        // empty then.
        EXPECT_EQ(response->getResponseData()->size(), bodyFile.empty() ? length : 0) << path << bodyFile;
        EXPECT_FALSE(std::filesystem::exists(partial)) << path;
        const bool isWritten = !bodyFile.empty() && code == 200;
        // The file appears under its final name only after a whole answer with status 200.
        EXPECT_EQ(std::filesystem::exists(file), isWritten) << path << bodyFile;
        if (isWritten) {
            EXPECT_EQ(std::filesystem::file_size(file), length);
        }
        // Removed so that the next case does not find this one's file.
        std::filesystem::remove(file);
    }
}

TEST_F(TransportTest, ATransferThatStallsFailsWhileOneThatMovesGoesOn) {
    // A byte every tenth of a second is no progress; a few kilobytes a third of a second are, for longer than it.
    stream("/drip", 1, std::chrono::milliseconds(100), 60);
    // Each piece is twice what counts as progress and comes well within the one second allowed, so
    // the transfer may take as long as it needs.
    stream("/slow", 2 * VQHttpRequest::kProgressBytes, std::chrono::milliseconds(300), 10 * 8192);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(fetch("/drip", kMost, "", 1)->getResponseCode(), -1);
    EXPECT_LT(Seconds(std::chrono::steady_clock::now() - start).count(), 3);
    // The 81920 bytes sent here are more than kMost, so this fetch needs a larger bound.
    EXPECT_EQ(fetch("/slow", 1 << 20, "", 1)->getResponseCode(), 200);
}

TEST_F(TransportTest, AnAddressThatNeverAnswersFailsAsWaitedOutWhileARefusalFailsAtOnce) {
    const UnansweringPort silent;
    const auto start = std::chrono::steady_clock::now();
    // The one-second limit covers connecting too, not just a transfer that has begun.
    const RefPtr<VQHttpResponse> unanswered = fetch(silent.url(), kMost, "", 1);
    EXPECT_EQ(unanswered->getResponseCode(), -1);
    EXPECT_TRUE(unanswered->isWaitedOut());
    EXPECT_LT(Seconds(std::chrono::steady_clock::now() - start).count(), 3);

    // A connection dropped or refused is worth trying again unasked; a stalled one is not.
    server.route("/cut", [](const httplib::Request&, httplib::Response& response) {
        // Promises 1000 bytes, sends one and gives up, so the client sees the connection drop in
        // the middle of the body.
        response.set_content_provider(1000, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
            sink.write("x", 1);
            return false;
        });
    });
    const RefPtr<VQHttpResponse> cut = fetch("/cut", kMost, "", 1);
    EXPECT_EQ(cut->getResponseCode(), -1);
    EXPECT_FALSE(cut->isWaitedOut());
    stream("/drip", 1, std::chrono::milliseconds(100), 60);
    EXPECT_TRUE(fetch("/drip", kMost, "", 1)->isWaitedOut());
}

}  // namespace
