#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <set>

#include "DevelopmentRoutes.h"
#include "server/core/BoundedServer.h"
#include "server/core/Faults.h"
#include "server/core/GameServer.h"
#include "server/core/RequestHistory.h"

namespace server {

/// What a client may cost the server. The defaults lie far beyond what the game sends; tests lower them.
struct FrontLimits {
    /// Bytes of a request's body, however it is sent.
    std::size_t body = 1 << 20;
    /// For a request's headers and body to arrive.
    std::chrono::milliseconds deadline{10'000};
    /// Threads that serve requests; none means one a core. Connections do not hold them while they wait.
    std::size_t workers = 0;
    std::size_t historyCount = 1000;
    /// Of the history, as printed.
    std::size_t historyBytes = 16 << 20;
};

/// Puts a `GameServer` on loopback: the API, the resources, the web pages, and the routes under /dev/. Requests are
/// read, parsed, performed and answered side by side; the routes under /dev/ have the game to themselves.
class HttpFront {
public:
    explicit HttpFront(GameServer& game, FrontLimits limits = {});
    ~HttpFront();

    /// Port 0 picks a free one. Returns the server's address, or nothing when the port cannot be had.
    std::optional<std::string> bind(int port);
    /// Serves until the process ends or `stop` is called.
    void serve();
    void stop();

private:
    using Request = BoundedServer::Request;
    using Response = BoundedServer::Response;
    using Reply = BoundedServer::Reply;

    using BodyHandler = std::function<void(const Request&, Response&, const std::string& body)>;

    /// Routes a POST whose body is read whole first, and refused beyond the limit however it is sent.
    void post(const std::string& path, BodyHandler handler);
    void addDevelopmentRoutes();
    /// The developers' layout server and file server.
    void addDebugServers();
    /// Throws `std::logic_error` for a name that is taken.
    /// Serves one of the table's routes. Throws `std::logic_error` for a route that the table does not give.
    void developmentRoute(const protocol::Route& route, std::function<Json(const Json&)> handler);
    /// Answers once the batch is performed, holding no thread while it waits for a player whom another batch holds.
    void answerBatch(const Request& request, Reply reply);
    void sendFile(const std::string& folder, const Request& request, Response& response);
    /// Gives the body of an answer, or nothing for 404, and may add to the request's record.
    using Producer = std::function<std::optional<std::string>(Json& record)>;
    /// Responds with what `produce` gives unless a fault strikes, and records the request.
    void respond(Json record, Response& response, const char* type, const Producer& produce);
    /// The fault, if any, that strikes the request of this record.
    Fault faultFor(const Json& record);
    /// Records the request and gives the response the body, as the fault shapes it; no body is a 404.
    void conclude(const Json& record, const Fault& fault, std::optional<std::string> body, Response& response,
                  const char* type);

    GameServer& game_;
    FrontLimits limits_;
    std::unique_ptr<BoundedServer> http_;
    /// Over the faults, the announcements and the history, for a moment at a time.
    std::mutex mutex_;
    Faults faults_;
    /// Response headers that announce maintenance or a required version. Under maintenance nothing is performed.
    std::map<std::string, std::string> announcements_;
    RequestHistory history_;
    std::set<std::string> developmentRoutes_;
};

}  // namespace server
