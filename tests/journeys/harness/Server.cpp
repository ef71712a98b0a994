/*
 * Runs the development server as a child process and steers it by JSON posts, keeping on the
 * test's side what must outlast a restart: address, clock and request history. `start` has to
 * succeed before anything is posted, since it learns the address from the line the server prints.
 * `sent` and `fetched` both search what `history` has gathered.
 */
#include "tests/journeys/harness/Server.h"

#include <csignal>

#include <httplib.h>

#include <chrono>
#include <thread>

namespace journey {

namespace {
constexpr int kRestartAttempts = 25;
/// Noon on a day well inside the masters' periods.
constexpr std::int64_t kStartOfEveryRun = 1781524800;
}  // namespace

Server::Server(std::string preset) : preset_(std::move(preset)), clock_(kStartOfEveryRun) {
    start();
}

void Server::start() {
    // Port 0 lets the system choose a free port; a restart reuses the digits after the last colon
    // of the old address.
    const bool restart = !address_.empty();
    const std::string port = restart ? address_.substr(address_.rfind(':') + 1) : "0";
    // The game knows the old port, which another program's connection may hold for a moment meanwhile.
    for (int attempt = 1;; ++attempt) {
        // Passing `clock_` lets a restarted server go on from the time that `advance` had reached.
        process_.emplace("revuda-server",
                         std::vector<std::string>{"--port", port, "--data", data_.path(), "--preset", preset_, "--seed",
                                                  "1", "--clock", std::to_string(clock_)});
        try {
            address_ = process_->waitForLine("listening ");
            return;
        } catch (const std::runtime_error&) {
            process_.reset();
            // A first start fails at once. A restart pauses after each of 24 failures, 4.8 seconds
            // in all, and throws at the 25th.
            if (!restart || attempt == kRestartAttempts) throw;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    }
}

int Server::terminate() {
    process_->signal(SIGTERM);
    const int status = process_->exitStatus();
    process_.reset();
    return status;
}

void Server::advance(double seconds) {
    clock_ = post(protocol::route::kClock, {{"advance", seconds}})["now"];
}

Json Server::post(const protocol::Route& route, const Json& body) {
    const auto result = httplib::Client(address_).Post(route.path, body.dump(), "application/json");
    // An empty result means that no answer came, so its status and body may be read only after
    // that check.
    if (!result || result->status != 200) {
        throw std::runtime_error(std::string(route.path) + " failed: " + (result ? result->body : "no answer"));
    }
    return Json::parse(result->body);
}

void Server::fail(const std::string& match, const std::string& kind, int count) {
    post(protocol::route::kFail, {{"match", match}, {"kind", kind}, {"count", count}});
}

const std::vector<Json>& Server::history() {
    if (process_) {
        // Answers are appended, which relies on each one holding only requests not handed over
        // before. Without a running server, the ones gathered earlier still count.
        for (const Json& request : post(protocol::route::kHistory, Json::object())) history_.push_back(request);
    }
    return history_;
}

void Server::forgetHistory() {
    // Fetches what the server still holds first, or the next call would bring those older requests
    // back.
    history();
    history_.clear();
}

std::vector<Json> Server::sent(const std::string& action) {
    std::vector<Json> found;
    for (const Json& request : history()) {
        for (const Json& entry : request.value("requests", Json::array())) {
            if (entry["action"] == action) found.push_back(entry["data"]);
        }
    }
    return found;
}

std::vector<std::string> Server::fetched(const std::string& text) {
    std::vector<std::string> found;
    for (const Json& request : history()) {
        const std::string path = request["path"];
        if (path.find(text) != std::string::npos) found.push_back(path);
    }
    return found;
}

}  // namespace journey
