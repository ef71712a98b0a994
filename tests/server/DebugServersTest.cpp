/*
 * Puts an HttpFront before the fixture's game server and checks over HTTP that built layouts,
 * popups and the particle archive are handed out with the developers' credentials and answered
 * with 401 without them. The constructor binds, starts the serving thread and sends a first
 * request, and the destructor stops the front before it joins the thread. Expected bodies are read
 * straight from the build folder.
 */
#include "server/core/HttpFront.h"

#include <httplib.h>

#include <fstream>
#include <thread>

#include "tests/server/ServerTest.h"

namespace server {
namespace {

using namespace std::chrono_literals;

/// The developers' layout and file servers, on the built content, with the credentials of the build settings.
class DebugServersTest : public ServerTest {
protected:
    DebugServersTest() : front_(*server_, {.deadline = 500ms, .workers = 4}) {
        const std::string address = front_.bind(0).value();
        port_ = std::stoi(address.substr(address.rfind(':') + 1));
        thread_ = std::thread([this] { front_.serve(); });
        // Waits for an answer, whatever its status, so that the front is serving before a test
        // begins or stop() is called.
        client("").Get("/");
    }
    ~DebugServersTest() override {
        front_.stop();
        thread_.join();
    }

    httplib::Client client(const std::string& password = "dev") {
        httplib::Client client("127.0.0.1", port_);
        client.set_read_timeout(5s);
        // An empty password sends no credentials at all, which is a different case from a wrong
        // one; both get 401.
        if (!password.empty()) client.set_basic_auth("dev", password);
        return client;
    }

    HttpFront front_;
    int port_ = 0;
    std::thread thread_;
};

std::string builtFile(const std::string& path) {
    std::ifstream file(test::buildFolder() / "content/server" / path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST_F(DebugServersTest, TheLayoutServerHandsOutBuiltLayoutsAndPopupsToTheDevelopersOnly) {
    struct Case {
        const char* password;
        const char* id;
        int status;
        const char* file;
    };
    for (const Case& c :
         {Case{"dev", "debug/friend_top", 200, "masters/layout/debug/friend_top.json"},
          Case{"dev", "popups/debug/todo", 200, "masters/popups/debug/todo.json"},
          Case{"dev", "debug/nothing", 404, nullptr}, Case{"dev", "../masters/layout/debug/friend_top", 404, nullptr},
          Case{"", "debug/friend_top", 401, nullptr}, Case{"guess", "debug/friend_top", 401, nullptr}}) {
        SCOPED_TRACE(std::string(c.id) + " " + c.password);
        const auto result = client(c.password).Post(std::string("/engine/json/") + c.id + ".json", "", "text/plain");
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, c.status);
        if (c.file) {
            EXPECT_EQ(result->body, builtFile(c.file));
        }
    }
}

TEST_F(DebugServersTest, TheFileServerHandsOutTheParticleArchiveToTheDevelopersOnly) {
    const std::string path = "/debug/engine/particle/particle.zip";
    const auto archive = client().Get(path);
    ASSERT_TRUE(archive);
    EXPECT_EQ(archive->status, 200);
    EXPECT_EQ(archive->body, builtFile("debug/engine/particle/particle.zip"));
    // builtFile gives an empty string for a file it cannot open, so the comparison above could
    // also hold between two empty bodies.
    EXPECT_FALSE(archive->body.empty());
    EXPECT_EQ(client("").Get(path)->status, 401);
    // Three steps up from the particle folder and down again lead to a layout: the right
    // credentials do not open it through this path.
    EXPECT_EQ(client().Get("/debug/engine/particle/../../../masters/layout/msm.json")->status, 404);
}

}  // namespace
}  // namespace server
