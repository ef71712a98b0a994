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
/// a deadline and a number of bytes, or its connection is closed. Handlers run on a few threads, side by side, and
/// large bodies take turns, so that what requests in flight hold has a bound however many clients send them.
class BoundedServer {
public:
    struct Limits {
        /// For a request's headers and body to arrive, and for its answer to leave; also how long a kept connection
        /// may wait for its next request.
        std::chrono::milliseconds deadline{10'000};
        /// Bytes of a request's body, however it is sent.
        std::size_t body = 1 << 20;
        /// Of the request line and headers; more are answered 431, or 414 when the request line alone is longer.
        std::size_t headers = 64 << 10;
        /// Of the request target, path and query together; a longer one is answered 414 before its body is read.
        std::size_t target = 8 << 10;
        /// Of one header, name and value; more, or more headers than `fields`, are answered 431.
        std::size_t field = 8 << 10;
        std::size_t fields = 100;
        /// A body announced as longer than `largeBody` (a chunked one counts as `body`) waits to be read until the
        /// large bodies read or handled at that moment hold no more than `largeBodies` bytes with it. Smaller ones
        /// never wait.
        std::size_t largeBody = 64 << 10;
        std::size_t largeBodies = 8 << 20;
        /// That run handlers; none means one a core.
        std::size_t threads = 0;
    };

    struct Request {
        std::string method;
        /// Decoded, without its query.
        std::string path;
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
        /// What follows the prefix of a route that ends in '*'.
        std::string rest;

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

    /// Answers requests of `method` whose path is `path`, or, for a path that ends in '*', starts with what comes
    /// before it. A path given whole answers before any prefix, and a longer prefix before a shorter one, so the
    /// choice costs one pass over the path whatever it holds.
    void route(std::string method, const std::string& path, Handler handler);
    void routeLater(std::string method, const std::string& path, LaterHandler handler);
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
