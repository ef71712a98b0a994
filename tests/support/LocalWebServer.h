/*
 * Runs an HTTP server on a thread of its own, so that code under test can make real requests. One
 * handler takes GET, POST, PUT and DELETE for any path, notes the request and looks the path up in
 * a map that the test fills. The test's thread and the server's threads share that map and the
 * list of requests, and `mutex_` guards both.
 */
#pragma once

#include <httplib.h>

#include <map>
#include <mutex>
#include <thread>

namespace test {

/// An HTTP server on a free loopback port, whose routes may change while it runs. Other paths give 404.
class LocalWebServer {
public:
    // `server_` is declared before `port_`, so it exists by the time that this initializer binds
    // it.
    LocalWebServer() : port_(server_.bind_to_any_port("127.0.0.1")) {
        const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
            // The lock is held while the route's handler runs too, so a handler must not call
            // `route`, `serve` or the take functions: the mutex is not recursive.
            const std::lock_guard lock(mutex_);
            requests_.push_back(request);
            const auto route = routes_.find(request.path);
            route == routes_.end() ? void(response.status = 404) : route->second(request, response);
        };
        server_.Get(".*", handle).Post(".*", handle).Put(".*", handle).Delete(".*", handle);
        // An idle connection would hold up the end of the test.
        server_.set_keep_alive_max_count(1);
        // The port is bound already, so the thread only has to listen. The wait below means that
        // the server is running once the constructor returns.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~LocalWebServer() {
        // `listen_after_bind` returns only after the stop, so joining first would wait for ever.
        server_.stop();
        thread_.join();
    }

    std::string url(const std::string& path = "") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    // A second handler for the same path replaces the first.
    void route(const std::string& path, httplib::Server::Handler handler) {
        const std::lock_guard lock(mutex_);
        routes_[path] = std::move(handler);
    }
    void serve(const std::string& path, const std::string& body, int status = 200,
               const httplib::Headers& headers = {}) {
        // The lambda keeps copies, as it runs long after the arguments are gone. `headers`
        // replaces the whole set, so a content type is sent only if it is among them.
        route(path, [=](const httplib::Request&, httplib::Response& response) {
            response.status = status;
            response.headers = headers;
            response.body = body;
        });
    }

    /// The requests since the last call.
    std::vector<httplib::Request> takeRequests() {
        const std::lock_guard lock(mutex_);
        return std::exchange(requests_, {});
    }
    // Takes the requests as well, so a `takeRequests` right after it gives only newer ones.
    std::vector<std::string> takePaths() {
        std::vector<std::string> paths;
        for (const auto& request : takeRequests()) paths.push_back(request.path);
        return paths;
    }

private:
    httplib::Server server_;
    int port_;
    std::thread thread_;
    std::mutex mutex_;
    std::map<std::string, httplib::Server::Handler> routes_;
    std::vector<httplib::Request> requests_;
};

}  // namespace test
