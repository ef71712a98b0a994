#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace server {

/// An HTTP/1.1 server on which no client can hold up the others: connections wait on events, not on threads, so an
/// idle or slow one costs a little memory and nothing more, and each request must arrive, headers and body, within
/// a deadline and a number of bytes, or its connection is closed. Handlers run on a few threads, side by side.
class BoundedServer {
public:
    struct Limits {
        /// For a request's headers and body to arrive, and for its answer to leave; also how long a kept connection
        /// may wait for its next request.
        std::chrono::milliseconds deadline{10'000};
        /// Bytes of a request's body, however it is sent.
        std::size_t body = 1 << 20;
        /// Of the request line and headers.
        std::size_t headers = 64 << 10;
        /// That run handlers; none means one a core.
        std::size_t threads = 0;
    };

    struct Request {
        std::string method;
        /// Decoded, without its query.
        std::string path;
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
        /// What the route's pattern matched: the whole path, then each group.
        std::vector<std::string> matches;

        /// The value of a header, by its name in any case; empty when there is none.
        std::string header(std::string_view name) const;
        bool hasHeader(std::string_view name) const;
    };

    struct Response {
        int status = 200;
        std::string type;
        std::string body;
        std::vector<std::pair<std::string, std::string>> headers;
        /// Waits this long before answering, without holding a thread.
        std::chrono::duration<double> delay{};
        /// Announces the whole body but sends only its first half, then closes, as a connection lost on the way
        /// would.
        bool cut = false;
        /// Closes the connection once answered.
        bool close = false;

        void setHeader(std::string_view name, std::string_view value) { headers.emplace_back(name, value); }
        void setContent(std::string content, std::string contentType) {
            body = std::move(content);
            type = std::move(contentType);
        }
    };

    using Handler = std::function<void(const Request&, Response&)>;
    /// Hands a request's response to its connection, from any thread, once.
    using Reply = std::function<void(Response)>;
    /// A handler that may answer later, from another thread, holding no thread while it waits.
    using LaterHandler = std::function<void(const Request&, Reply)>;

    explicit BoundedServer(Limits limits);
    ~BoundedServer();

    /// Answers requests of `method` whose whole path matches `pattern`; the first route that matches answers.
    void route(std::string method, const std::string& pattern, Handler handler);
    void routeLater(std::string method, const std::string& pattern, LaterHandler handler);
    /// Runs `work` on one of the threads that serve, soon.
    void post(std::function<void()> work);
    /// Port 0 picks a free one. Returns the port, or nothing when it cannot be had.
    std::optional<int> bind(const std::string& address, int port);
    /// Serves until `stop` is called.
    void serve();
    void stop();

    /// The connections' side, which only the server's own source sees.
    struct Implementation;

private:
    std::unique_ptr<Implementation> implementation_;
};

}  // namespace server
