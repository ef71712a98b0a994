#pragma once

#include <deque>
#include <functional>
#include <mutex>

#include "server/core/Faults.h"
#include "server/core/GameServer.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace server {

/// Puts a `GameServer` on loopback: the API, the resources, the web pages, and the routes under /dev/.
class HttpFront {
public:
    explicit HttpFront(GameServer& game);
    ~HttpFront();

    /// Port 0 picks a free one. Returns the server's address, or nothing when the port cannot be had.
    std::optional<std::string> bind(int port);
    /// Serves until the process ends.
    void serve();

private:
    using Request = httplib::Request;
    using Response = httplib::Response;

    void addDevelopmentRoutes();
    void developmentRoute(const std::string& name, std::function<Json(const Json&)> handler);
    void answerBatch(const Request& request, Response& response, const std::string& body);
    void sendFile(const std::string& folder, const Request& request, Response& response);
    /// Records the request, and responds with what `produce` gives unless a fault strikes.
    void respond(const Json& record, Response& response, const char* type,
                 const std::function<std::optional<std::string>()>& produce);

    GameServer& game_;
    std::unique_ptr<httplib::Server> http_;
    std::mutex mutex_;
    Faults faults_;
    /// Response headers that announce maintenance or a required version. Under maintenance nothing is performed.
    std::map<std::string, std::string> announcements_;
    std::deque<Json> history_;
};

}  // namespace server
