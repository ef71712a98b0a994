/*
 * Runs a BoundedServer on a loopback port and speaks to it with an HTTP client, to check which
 * route answers a path and how many large bodies are held at once. A test registers its routes
 * first and then calls start(), which binds the port and serves on a thread of its own. The second
 * test keeps the replies of its large requests in a list shared with the handlers under a mutex,
 * so the test itself decides when a body's turn ends.
 */
#include "server/core/BoundedServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

namespace server {
namespace {

using namespace std::chrono_literals;

/// The HTTP side alone on a free loopback port, with the limits it has unless told otherwise.
class BoundedServerTest : public testing::Test {
protected:
    void start() {
        // Port 0 lets the system pick a free port, which client() then uses; value() throws if the
        // port could not be bound.
        port_ = http_.bind("127.0.0.1", 0).value();
        thread_ = std::thread([this] { http_.serve(); });
    }
    ~BoundedServerTest() override {
        // Without stop() first, serve() would not return and the join would wait for ever. A test
        // that ended before start() has no thread to join.
        http_.stop();
        if (thread_.joinable()) thread_.join();
    }

    httplib::Client client() {
        httplib::Client client("127.0.0.1", port_);
        client.set_read_timeout(10s);
        return client;
    }

    BoundedServer http_{{.threads = 2}};
    int port_ = 0;
    std::thread thread_;
};

TEST_F(BoundedServerTest, APathGivenWholeAnswersFirstThenTheLongestPrefix) {
    const auto answering = [](std::string name) {
        return [name](const BoundedServer::Request& request, BoundedServer::Response& response) {
            response.setContent(name + "|" + request.rest, "text/plain");
        };
    };
    // The catch-all is registered first and the exact path after it, so the answers cannot come
    // from the order of registration. For the same pattern the order does count: "second" never
    // answers.
    http_.route("GET", "/*", answering("any"));
    http_.route("GET", "/files/*", answering("files"));
    http_.route("GET", "/files/list", answering("list"));
    http_.route("GET", "/files/*", answering("second"));
    http_.route("POST", "/files/list", answering("posted"));
    start();
    const struct {
        const char* path;
        const char* answer;
    } cases[] = {
        {"/files/list", "list|"},      {"/files/list/", "files|list/"},
        {"/files/a%2Fb", "files|a/b"}, {"/files/", "files|"},
        {"/files", "any|files"},       {"/", "any|"},
        {"/files/list?x=1", "list|"},  {"/.*", "any|.*"},
    };
    for (const auto& [path, answer] : cases) {
        const auto got = client().Get(path);
        ASSERT_TRUE(got) << path;
        EXPECT_EQ(got->body, answer) << path;
    }
    EXPECT_EQ(client().Post("/files/list", "", "text/plain")->body, "posted|");
    EXPECT_EQ(client().Post("/files/other", "", "text/plain")->status, 404);
}

// Fifty clients sending bodies of 1 MB at once would hold fifty bodies, and what their handlers make of them, at once.
TEST_F(BoundedServerTest, LargeBodiesTakeTurnsWhileSmallOnesPass) {
    constexpr std::size_t kLarge = 1 << 20;
    constexpr int kSenders = 20;
    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<BoundedServer::Reply> held;
    std::size_t most = 0;
    http_.routeLater("POST", "/hold", [&](const BoundedServer::Request&, BoundedServer::Reply reply) {
        const std::lock_guard lock(mutex);
        // Nothing is answered here: the request stays open, and its body keeps its share of the
        // limit, until the reply is called.
        held.push_back(std::move(reply));
        most = std::max(most, held.size());
        arrived.notify_all();
    });
    http_.route("POST", "/small", [](const BoundedServer::Request&, BoundedServer::Response&) {});
    start();

    const std::string large(kLarge - 100, 'x');
    std::vector<std::future<int>> senders;
    for (int sender = 0; sender < kSenders; ++sender) {
        senders.push_back(std::async(std::launch::async, [&] {
            const auto answer = client().Post("/hold", large, "text/plain");
            return answer ? answer->status : -1;
        }));
    }
    const std::size_t turns = BoundedServer::Limits().largeBodies / large.size();
    std::unique_lock lock(mutex);
    ASSERT_TRUE(arrived.wait_for(lock, 5s, [&] { return held.size() >= turns; }));
    // The handlers need this mutex: were it held during the small posts, a large body let in too
    // early would block in its handler instead of showing up in held.
    lock.unlock();
    EXPECT_EQ(client().Post("/small", std::string(60 << 10, 'x'), "text/plain")->status, 200);
    EXPECT_EQ(client().Post("/small", "{}", "text/plain")->status, 200);
    lock.lock();
    EXPECT_EQ(held.size(), turns) << "the others wait for their turn";

    // Each answer lets another in.
    for (int answered = 0; answered < kSenders; ++answered) {
        ASSERT_TRUE(arrived.wait_for(lock, 5s, [&] { return !held.empty(); }));
        // Moved out under the lock but called without it, since the answer lets in another body
        // whose handler takes the same mutex.
        BoundedServer::Reply reply = std::move(held.back());
        held.pop_back();
        lock.unlock();
        reply(BoundedServer::Response{});
        lock.lock();
    }
    lock.unlock();
    for (auto& sender : senders) EXPECT_EQ(sender.get(), 200);
    EXPECT_EQ(most, turns);
}

}  // namespace
}  // namespace server
