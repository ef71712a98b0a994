#pragma once

#include <nlohmann/json.hpp>

#include "DevelopmentRoutes.h"
#include "tests/journeys/harness/Process.h"
#include "tests/support/Paths.h"

namespace journey {

using Json = nlohmann::json;

/// A real development server of a journey's own, steered through its /dev/ routes.
class Server {
public:
    /// `preset` is "new" or "regular".
    explicit Server(std::string preset);

    const std::string& address() const { return address_; }
    void stop() { process_.reset(); }
    /// Asks it to end, as a system that shuts down does, and returns its exit status once it has.
    int terminate();
    const std::filesystem::path& dataFolder() const { return data_.path(); }
    /// On the same port and data as before.
    void start();

    /// The player's state: a section for each of the server's features.
    Json account() { return post(protocol::route::kAccount, Json::object()); }
    /// Merges `changes` into that state. Before the first launch it prepares the account.
    void patch(const Json& changes) { post(protocol::route::kAccount, changes); }
    /// The server's clock, which stands still from a fixed moment on, whenever the test runs, and moves only by
    /// `advance`: what a screen shows of the time repeats, and so do the draws that the time would key.
    std::int64_t now() const { return clock_; }
    void advance(double seconds);
    /// Fails the next requests whose path or body contains `match`. The kinds are in server/core/Faults.h.
    void fail(const std::string& match, const std::string& kind = "http", int count = 1);
    void stopFailing() { post(protocol::route::kFail, Json::object()); }
    Json post(const protocol::Route& route, const Json& body);

    /// The parameters of every request for `action` so far, failed attempts included.
    std::vector<Json> sent(const std::string& action);
    /// The paths asked for so far that contain `text`.
    std::vector<std::string> fetched(const std::string& text);
    const std::vector<Json>& history();
    void forgetHistory();

private:
    test::TempFolder data_;
    std::string preset_;
    std::string address_;
    std::optional<Process> process_;
    std::vector<Json> history_;
    std::int64_t clock_;
};

}  // namespace journey
