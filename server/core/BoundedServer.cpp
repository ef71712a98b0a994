#include "server/core/BoundedServer.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstring>

namespace server {
namespace {

using Clock = std::chrono::steady_clock;

/// Waits up to `wait` for the socket to be ready for `events`.
bool ready(socket_t socket, short events, Clock::duration wait) {
    pollfd entry{.fd = socket, .events = events, .revents = 0};
    const auto milliseconds = std::max<std::int64_t>(std::chrono::ceil<std::chrono::milliseconds>(wait).count(), 0);
    int result;
    do {
        result = ::poll(&entry, 1, static_cast<int>(milliseconds));
    } while (result < 0 && errno == EINTR);
    return result > 0;
}

void addressOf(int (*get)(int, sockaddr*, socklen_t*), socket_t socket, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    char host[NI_MAXHOST], service[NI_MAXSERV];
    if (get(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        getnameinfo(reinterpret_cast<sockaddr*>(&address), length, host, sizeof host, service, sizeof service,
                    NI_NUMERICHOST | NI_NUMERICSERV) != 0) {
        return;
    }
    ip = host;
    port = std::atoi(service);
}

/// One client's connection. Reading fails once the current request is past its deadline or its bytes.
class Connection : public httplib::Stream {
public:
    Connection(socket_t socket, std::chrono::seconds readTimeout, std::chrono::seconds writeTimeout)
        : socket_(socket), readTimeout_(readTimeout), writeTimeout_(writeTimeout) {}

    /// Waits up to `idle` for the next request while `serving` holds.
    bool awaitRequest(std::chrono::seconds idle, const std::function<bool()>& serving) {
        const auto end = Clock::now() + idle;
        constexpr auto kGlance = std::chrono::milliseconds(100);
        while (start_ == end_ && serving()) {
            const auto left = end - Clock::now();
            if (left <= Clock::duration::zero()) return false;
            if (ready(socket_, POLLIN, std::min<Clock::duration>(left, kGlance))) return true;
        }
        return start_ != end_;
    }

    void beginRequest(const BoundedServer::Limits& limits) {
        deadline_ = Clock::now() + limits.deadline;
        bytesLeft_ = limits.bytes;
    }

    /// Whether a request was cut off, which leaves the connection in the middle of something.
    bool cutOff() const { return cutOff_; }
    void closeAfterAnswer() { cutOff_ = true; }

    bool is_readable() const override { return start_ != end_ || ready(socket_, POLLIN, readWait()); }
    bool is_writable() const override { return ready(socket_, POLLOUT, writeTimeout_); }

    ssize_t read(char* bytes, size_t size) override {
        if (start_ == end_ && !fill()) return -1;
        const std::size_t taken = std::min<std::size_t>(size, end_ - start_);
        std::memcpy(bytes, buffer_.data() + start_, taken);
        start_ += taken;
        return static_cast<ssize_t>(taken);
    }

    ssize_t write(const char* bytes, size_t size) override {
        if (!ready(socket_, POLLOUT, writeTimeout_)) return -1;
        ssize_t sent;
        do {
            sent = ::send(socket_, bytes, size, MSG_NOSIGNAL);
        } while (sent < 0 && errno == EINTR);
        return sent;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        addressOf(::getpeername, socket_, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        addressOf(::getsockname, socket_, ip, port);
    }
    socket_t socket() const override { return socket_; }

private:
    Clock::duration readWait() const { return std::min<Clock::duration>(readTimeout_, deadline_ - Clock::now()); }

    bool fill() {
        if (bytesLeft_ == 0 || Clock::now() >= deadline_ || !ready(socket_, POLLIN, readWait())) {
            cutOff_ = true;
            return false;
        }
        ssize_t received;
        do {
            received = ::recv(socket_, buffer_.data(), std::min(buffer_.size(), bytesLeft_), 0);
        } while (received < 0 && errno == EINTR);
        if (received <= 0) return false;
        bytesLeft_ -= received;
        start_ = 0;
        end_ = received;
        return true;
    }

    socket_t socket_;
    Clock::duration readTimeout_, writeTimeout_;
    Clock::time_point deadline_;
    std::size_t bytesLeft_ = 0;
    bool cutOff_ = false;
    // Headers are read a byte at a time.
    std::array<char, 4096> buffer_;
    std::size_t start_ = 0, end_ = 0;
};

thread_local Connection* current = nullptr;

}  // namespace

BoundedServer::BoundedServer(Limits limits) : limits_(limits) {
    new_task_queue = [workers = limits.workers] { return new httplib::ThreadPool(workers); };
}

void BoundedServer::closeAfterAnswer() {
    if (current) current->closeAfterAnswer();
}

bool BoundedServer::process_and_close_socket(socket_t socket) {
    Connection connection(socket, std::chrono::seconds(read_timeout_sec_), std::chrono::seconds(write_timeout_sec_));
    current = &connection;
    const auto serving = [this] { return svr_sock_ != INVALID_SOCKET; };
    bool answered = false;
    for (std::size_t left = keep_alive_max_count_; left > 0; --left) {
        if (!connection.awaitRequest(std::chrono::seconds(keep_alive_timeout_sec_), serving)) break;
        connection.beginRequest(limits_);
        bool closed = false;
        answered = process_request(connection, left == 1, closed, nullptr);
        if (!answered || closed || connection.cutOff()) break;
    }
    current = nullptr;
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
    return answered;
}

}  // namespace server
