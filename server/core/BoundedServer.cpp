#include "server/core/BoundedServer.h"

#include <malloc.h>

#include <atomic>
#include <boost/asio/dispatch.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using Tcp = asio::ip::tcp;
using ErrorCode = beast::error_code;

std::string text(beast::string_view view) {
    return {view.data(), view.size()};
}

std::string lowered(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

/// A request target's path, with its escapes undone and its query left off.
std::string pathOf(beast::string_view whole) {
    std::string_view target(whole.data(), whole.size());
    target = target.substr(0, target.find('?'));
    std::string path;
    for (std::size_t place = 0; place < target.size(); ++place) {
        const auto digit = [&](std::size_t at) { return std::isxdigit(static_cast<unsigned char>(target[at])); };
        if (target[place] == '%' && place + 2 < target.size() && digit(place + 1) && digit(place + 2)) {
            path += static_cast<char>(std::stoi(std::string(target.substr(place + 1, 2)), nullptr, 16));
            place += 2;
        } else {
            path += target[place];
        }
    }
    return path;
}

}  // namespace

std::string BoundedServer::Request::header(std::string_view name) const {
    const std::string wanted = lowered(name);
    for (const auto& [key, value] : headers) {
        if (lowered(key) == wanted) return value;
    }
    return {};
}

bool BoundedServer::Request::hasHeader(std::string_view name) const {
    const std::string wanted = lowered(name);
    return std::ranges::any_of(headers, [&](const auto& header) { return lowered(header.first) == wanted; });
}

namespace {

/// The routes of one method: paths given whole, and prefixes, the longest first.
struct Routes {
    std::map<std::string, BoundedServer::LaterHandler, std::less<>> whole;
    std::vector<std::pair<std::string, BoundedServer::LaterHandler>> prefixes;

    /// The handler for `path`, and what follows the prefix that chose it.
    std::pair<const BoundedServer::LaterHandler*, std::string_view> find(std::string_view path) const {
        if (const auto found = whole.find(path); found != whole.end()) return {&found->second, {}};
        for (const auto& [prefix, handler] : prefixes) {
            if (path.starts_with(prefix)) return {&handler, path.substr(prefix.size())};
        }
        return {nullptr, {}};
    }
};

/// The bytes of large bodies being read or handled, and the requests that wait for their turn to be read. A request
/// larger than the whole budget goes alone.
class Turns {
public:
    /// `emptied` is called whenever the last large body is answered and none waits.
    Turns(std::size_t budget, std::function<void()> emptied) : budget_(budget), emptied_(std::move(emptied)) {}

    /// Calls `go` once `bytes` fit, now or from another request's `give`.
    void take(std::size_t bytes, std::function<void()> go) {
        std::unique_lock lock(mutex_);
        if (!waiting_.empty() || !fits(bytes)) {
            waiting_.emplace_back(bytes, std::move(go));
            return;
        }
        held_ += bytes;
        lock.unlock();
        go();
    }

    void give(std::size_t bytes) {
        std::vector<std::function<void()>> ready;
        std::unique_lock lock(mutex_);
        held_ -= bytes;
        while (!waiting_.empty() && fits(waiting_.front().first)) {
            held_ += waiting_.front().first;
            ready.push_back(std::move(waiting_.front().second));
            waiting_.pop_front();
        }
        const bool isEmpty = held_ == 0;
        lock.unlock();
        for (auto& go : ready) go();
        if (isEmpty) emptied_();
    }

private:
    bool fits(std::size_t bytes) const { return held_ == 0 || held_ + bytes <= budget_; }

    std::mutex mutex_;
    const std::size_t budget_;
    const std::function<void()> emptied_;
    std::size_t held_ = 0;
    std::deque<std::pair<std::size_t, std::function<void()>>> waiting_;
};

}  // namespace

struct BoundedServer::Implementation {
    explicit Implementation(Limits limits)
        : limits(limits), turns(limits.largeBodies, [this] { trimSoon(); }), trimmer(context), acceptor(context) {}

    void accept();
    /// Calls `reply` once, now or later.
    void answer(Request request, Reply reply) const;
    /// Hands back to the system, a moment after a run of large bodies, what their parsing left free: the allocator
    /// keeps it in each thread's arena otherwise.
    void trimSoon();

    Limits limits;
    std::map<std::string, Routes, std::less<>> routes;
    asio::io_context context;
    Turns turns;
    asio::steady_timer trimmer;
    /// Whether the trimmer is set, and so belongs to its handler.
    std::atomic<bool> isTrimming = false;
    Tcp::acceptor acceptor;
};

void BoundedServer::Implementation::trimSoon() {
    if (isTrimming.exchange(true)) return;
    trimmer.expires_after(std::chrono::seconds(1));
    trimmer.async_wait([this](ErrorCode error) {
        isTrimming = false;
        if (!error) malloc_trim(0);
    });
}

namespace {

/// One client's connection, from its first request to its closing. Only one of its operations is under way at a time.
class Session : public std::enable_shared_from_this<Session> {
public:
    Session(Tcp::socket socket, BoundedServer::Implementation& server)
        : stream_(std::move(socket)), server_(server), timer_(stream_.get_executor()) {}
    ~Session() { giveTurn(); }

    void readNext() {
        answeringHead_ = false;
        parser_.emplace();
        parser_->header_limit(static_cast<std::uint32_t>(server_.limits.headers));
        parser_->body_limit(server_.limits.body);
        // One deadline for the wait, the headers and the body together: a byte now and then does not extend it.
        stream_.expires_after(server_.limits.deadline);
        http::async_read_header(stream_, buffer_, *parser_,
                                [self = shared_from_this()](ErrorCode error, std::size_t) { self->onHeader(error); });
    }

private:
    using Answer = http::response<http::string_body>;

    void onHeader(ErrorCode error) {
        if (error) return refuse(error);
        const auto& message = parser_->get();
        answeringHead_ = message.method() == http::verb::head;
        if (const int status = statusOfHeader(); status != 0) return answerAndClose(status, message.version());
        waitForTurn([self = shared_from_this()] { self->continueOrReadBody(); });
    }

    /// 414 or 431 for a request whose target or headers are past their limits, before its body is read; else 0.
    int statusOfHeader() const {
        const auto& limits = server_.limits;
        const auto& message = parser_->get();
        if (message.target().size() > limits.target) return 414;
        std::size_t fields = 0;
        for (const auto& field : message) {
            if (++fields > limits.fields || field.name_string().size() + field.value().size() > limits.field)
                return 431;
        }
        return 0;
    }

    /// A large body is read only in its turn, which it keeps until it is answered.
    void waitForTurn(std::function<void()> go) {
        const std::size_t largest = server_.limits.body;
        const std::size_t announced =
            parser_->chunked() ? largest : std::min<std::size_t>(parser_->content_length().value_or(0), largest);
        if (announced <= server_.limits.largeBody) return go();
        turn_ = announced;
        server_.turns.take(announced, [self = shared_from_this(), go = std::move(go)] {
            asio::dispatch(self->stream_.get_executor(), go);
        });
    }

    void giveTurn() {
        if (turn_ > 0) server_.turns.give(std::exchange(turn_, 0));
    }

    void continueOrReadBody() {
        const auto& message = parser_->get();
        if (lowered(text(message[http::field::expect])) != "100-continue") return readBody();
        auto going = std::make_shared<Answer>(http::status::continue_, message.version());
        http::async_write(stream_, *going, [self = shared_from_this(), going](ErrorCode error, std::size_t) {
            if (error) return self->close();
            self->readBody();
        });
    }

    void readBody() {
        http::async_read(stream_, buffer_, *parser_,
                         [self = shared_from_this()](ErrorCode error, std::size_t) { self->onRequest(error); });
    }

    /// A request that could not be read: one too long is answered as such, the rest are closed.
    void refuse(ErrorCode error) {
        giveTurn();
        if (error == http::error::body_limit) return answerAndClose(413, 11);
        if (error != http::error::header_limit) return close();
        // The request line is known once it has arrived whole.
        answerAndClose(parser_->get().target().empty() ? 414 : 431, 11);
    }

    void answerAndClose(int status, unsigned version) {
        write(BoundedServer::Response{.status = status, .close = true}, version);
    }

    void onRequest(ErrorCode error) {
        if (error) return refuse(error);
        http::request<http::string_body> message = parser_->release();
        BoundedServer::Request request{.method = text(message.method_string()), .path = pathOf(message.target())};
        for (const auto& field : message) request.headers.emplace_back(text(field.name_string()), text(field.value()));
        request.body = std::move(message.body());
        // A HEAD is answered as its GET would be, less the body.
        if (answeringHead_) request.method = "GET";

        const bool keepAlive = message.keep_alive();
        const unsigned version = message.version();
        server_.answer(
            std::move(request), [self = shared_from_this(), keepAlive, version](BoundedServer::Response response) {
                response.close |= !keepAlive;
                // The reply may come from any thread; the connection's own operations stay on its strand.
                asio::dispatch(self->stream_.get_executor(), [self, response = std::move(response), version]() mutable {
                    self->deliver(std::move(response), version);
                });
            });
    }

    void deliver(BoundedServer::Response response, unsigned version) {
        // What the request held is gone with its handler.
        giveTurn();
        if (response.delay <= std::chrono::duration<double>::zero()) return write(std::move(response), version);
        timer_.expires_after(std::chrono::duration_cast<asio::steady_timer::duration>(response.delay));
        timer_.async_wait([self = shared_from_this(), response = std::move(response), version](ErrorCode) mutable {
            self->write(std::move(response), version);
        });
    }

    void write(BoundedServer::Response response, unsigned version) {
        auto answer = std::make_shared<Answer>(static_cast<http::status>(response.status), version);
        for (auto& [name, value] : response.headers) answer->insert(name, value);
        if (!response.type.empty()) answer->set(http::field::content_type, response.type);
        answer->keep_alive(!response.close && !response.cut);
        const std::size_t length = response.body.size();
        answer->body() = std::move(response.body);
        answer->prepare_payload();
        if (response.cut) answer->body().resize(length / 2);
        if (answeringHead_) answer->body().clear();
        const bool closing = response.close || response.cut;
        stream_.expires_after(server_.limits.deadline);
        http::async_write(stream_, *answer, [self = shared_from_this(), answer, closing](ErrorCode error, std::size_t) {
            if (error) return self->close();
            if (closing) return self->finish();
            self->readNext();
        });
    }

    /// Closes after an answer. What the client is still sending is read and dropped for a while first, since closing
    /// on unread bytes would reset the connection and could lose the answer on its way.
    void finish() {
        ErrorCode ignored;
        stream_.socket().shutdown(Tcp::socket::shutdown_send, ignored);
        stream_.expires_after(server_.limits.deadline);
        drain();
    }

    void drain() {
        stream_.async_read_some(asio::buffer(dropped_), [self = shared_from_this()](ErrorCode error, std::size_t) {
            if (error) return self->close();
            self->drain();
        });
    }

    void close() {
        ErrorCode ignored;
        stream_.socket().shutdown(Tcp::socket::shutdown_both, ignored);
        stream_.socket().close(ignored);
    }

    beast::tcp_stream stream_;
    BoundedServer::Implementation& server_;
    asio::steady_timer timer_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    std::array<char, 16 << 10> dropped_;
    bool answeringHead_ = false;
    /// The bytes of the large bodies' budget that this request holds.
    std::size_t turn_ = 0;
};

}  // namespace

void BoundedServer::Implementation::accept() {
    acceptor.async_accept(asio::make_strand(context), [this](ErrorCode error, Tcp::socket socket) {
        if (error == asio::error::operation_aborted) return;
        if (error) {
            // Out of files, most likely: the waiting connections stay queued until some close.
            auto pause = std::make_shared<asio::steady_timer>(context, std::chrono::milliseconds(50));
            return pause->async_wait([this, pause](ErrorCode) { accept(); });
        }
        socket.set_option(Tcp::no_delay(true), error);
        std::make_shared<Session>(std::move(socket), *this)->readNext();
        accept();
    });
}

void BoundedServer::Implementation::answer(Request request, Reply reply) const {
    const auto method = routes.find(request.method);
    const auto [handler, rest] =
        method == routes.end() ? std::pair<const LaterHandler*, std::string_view>() : method->second.find(request.path);
    if (!handler) return reply(Response{.status = 404});
    request.rest = rest;
    // A handler that fails after it replied must not reply again.
    auto replied = std::make_shared<std::atomic<bool>>(false);
    const auto once = [reply = std::move(reply), replied](Response response) {
        if (!replied->exchange(true)) reply(std::move(response));
    };
    try {
        (*handler)(request, once);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "server: %s %s failed: %s\n", request.method.c_str(), request.path.c_str(), error.what());
        once(Response{.status = 500});
    }
}

BoundedServer::BoundedServer(Limits limits) : implementation_(std::make_unique<Implementation>(limits)) {}

BoundedServer::~BoundedServer() = default;

void BoundedServer::route(std::string method, const std::string& path, Handler handler) {
    routeLater(std::move(method), path, [handler = std::move(handler)](const Request& request, Reply reply) {
        Response response;
        handler(request, response);
        reply(std::move(response));
    });
}

void BoundedServer::routeLater(std::string method, const std::string& path, LaterHandler handler) {
    Routes& routes = implementation_->routes[method];
    if (!path.ends_with('*')) {
        routes.whole.try_emplace(path, std::move(handler));
        return;
    }
    std::string prefix = path.substr(0, path.size() - 1);
    // After those as long or longer, so that of two alike the first answers.
    const auto place =
        std::ranges::find_if(routes.prefixes, [&](const auto& route) { return route.first.size() < prefix.size(); });
    routes.prefixes.emplace(place, std::move(prefix), std::move(handler));
}

void BoundedServer::post(std::function<void()> work) {
    asio::post(implementation_->context, std::move(work));
}

std::optional<int> BoundedServer::bind(const std::string& address, int port) {
    Tcp::acceptor& acceptor = implementation_->acceptor;
    ErrorCode error;
    const Tcp::endpoint endpoint(asio::ip::make_address(address), static_cast<unsigned short>(port));
    acceptor.open(endpoint.protocol(), error);
    // Not SO_REUSEPORT, under which two servers would share one port unnoticed.
    if (!error) acceptor.set_option(asio::socket_base::reuse_address(true), error);
    if (!error) acceptor.bind(endpoint, error);
    if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
    if (error) {
        acceptor.close(error);
        return std::nullopt;
    }
    return acceptor.local_endpoint().port();
}

void BoundedServer::serve() {
    implementation_->accept();
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t count = implementation_->limits.threads ? implementation_->limits.threads : cores;
    std::vector<std::jthread> others;
    for (std::size_t other = 1; other < count; ++other) others.emplace_back([this] { implementation_->context.run(); });
    implementation_->context.run();
}

void BoundedServer::stop() {
    implementation_->context.stop();
}

}  // namespace server
