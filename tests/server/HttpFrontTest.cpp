#include "server/core/HttpFront.h"

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "tests/server/ServerTest.h"

namespace server {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t kLargestBody = 1 << 20;

/// The game server behind its HTTP front on a free loopback port, with limits small enough for a test.
class HttpFrontTest : public ServerTest {
protected:
    HttpFrontTest() : front_(*server_, {.deadline = 500ms, .workers = 4, .historyBytes = 20 << 10}) {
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

int codeOf(const httplib::Result& result) {
    return result ? result->status : -1;
}

TEST_F(HttpFrontTest, EveryBodyIsCappedHoweverItIsSent) {
    const std::string tooLong(kLargestBody + 1, ' ');
    for (const char* path : {"/api/get/data", "/dev/account", "/help"}) {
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
    EXPECT_EQ(codeOf(client().Post("/dev/account", std::string(kLargestBody - 2, ' ') + "{}", "text/json")), 200);
}

TEST_F(HttpFrontTest, TheDevelopmentRoutesRefuseDeepNesting) {
    const std::string arrays = std::string(100000, '[') + std::string(100000, ']');
    std::string objects;
    for (int level = 0; level < 100000; ++level) objects += R"({"a":)";
    objects += "1" + std::string(100000, '}');
    for (const char* path : {"/dev/account", "/dev/fail"}) {
        for (const std::string& body : {arrays, objects}) {
            EXPECT_EQ(codeOf(client().Post(path, body, "application/json")), 400) << path;
        }
    }
    EXPECT_EQ(codeOf(client().Post("/dev/account", "{}", "application/json")), 200);
}

TEST_F(HttpFrontTest, TheHistoryKeepsTheNewestRequestsWithinItsBytes) {
    constexpr int kSent = 10;
    for (int index = 0; index < kSent; ++index) {
        client().Post("/api/get/data", batch("status", {{"filler", std::string(4000, 'x')}, {"index", index}}),
                      "application/x-www-form-urlencoded");
    }
    const auto answer = client().Post("/dev/history", "{}", "application/json");
    ASSERT_EQ(codeOf(answer), 200);
    const Json history = Json::parse(answer->body);
    EXPECT_GE(history.size(), 3);
    EXPECT_LE(history.size(), 5);
    EXPECT_EQ(history.back()["requests"][0]["data"]["index"], kSent - 1);
    EXPECT_EQ(history.back()["status"], status::kOk);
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

TEST_F(HttpFrontTest, SlowClientsAreCutOffAndTheOthersAreServed) {
    // More of them than there are workers, each sending a byte of its headers now and then.
    std::vector<int> slow(6);
    for (int& socket : slow) socket = connection();
    std::atomic<bool> done = false;
    std::thread trickle([&] {
        for (auto end = std::chrono::steady_clock::now() + 10s; !done && std::chrono::steady_clock::now() < end;) {
            for (const int socket : slow) ::send(socket, "G", 1, MSG_NOSIGNAL);
            std::this_thread::sleep_for(100ms);
        }
    });
    std::this_thread::sleep_for(200ms);

    const auto start = std::chrono::steady_clock::now();
    const auto answer = client().Post("/api/get/data", batch("status"), "application/x-www-form-urlencoded");
    const auto waited = std::chrono::steady_clock::now() - start;
    done = true;
    trickle.join();

    ASSERT_EQ(codeOf(answer), 200);
    EXPECT_EQ(Json::parse(answer->body)["header"]["status"], status::kOk);
    EXPECT_LT(waited, 3s);
    for (const int socket : slow) {
        char byte;
        EXPECT_EQ(::recv(socket, &byte, 1, 0), 0) << "the server has closed it";
        ::close(socket);
    }
}

}  // namespace
}  // namespace server
