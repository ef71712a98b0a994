/*
 * Accepts TCP clients on loopback and answers their lines through the console, all on the calling
 * thread. serve polls the clients and the listener together and reads once from each client that
 * is ready. Bytes gather in Client::unread until a line break completes a line. A client is closed
 * and forgotten when serveClient returns false. listen has to succeed before getPort or serve is
 * of use.
 */
#include "engine/console/ConsoleServer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/console/Console.h"

namespace engine {
namespace {

constexpr std::size_t kLongestLine = 1 << 20;
/// A client that stops reading must not hold the game up for ever.
constexpr timeval kSendTimeout{.tv_sec = 10, .tv_usec = 0};

template <class T>
void setOption(int socket, int level, int name, const T& value) {
    setsockopt(socket, level, name, &value, sizeof value);
}

bool sendLine(int socket, const std::string& text) {
    const std::string line = text + '\n';
    // A partly sent line counts as failure. MSG_NOSIGNAL turns a write to a closed connection into
    // an error instead of a SIGPIPE that could end the process.
    return send(socket, line.data(), line.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(line.size());
}

/// Any web page can make a browser post lines to a local port; they come after such a request line.
bool isHttpRequest(const std::string& line) {
    return line.ends_with(" HTTP/1.1");
}

}  // namespace

ConsoleServer::~ConsoleServer() {
    for (const Client& client : clients_) close(client.socket);
    if (listener_ >= 0) close(listener_);
}

bool ConsoleServer::listen(int port) {
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    setOption(listener_, SOL_SOCKET, SO_REUSEADDR, 1);
    if (bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        ::listen(listener_, SOMAXCONN) == 0) {
        return true;
    }
    // Logged before close, which may change errno.
    logError("The console cannot listen on port %d: %s", port, std::strerror(errno));
    close(listener_);
    listener_ = -1;
    return false;
}

// Asks the socket itself, so after listen(0) it tells the port that the system picked.
int ConsoleServer::getPort() const {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

void ConsoleServer::serve(bool block) {
    std::vector<pollfd> sockets;
    // The order matters below: sockets[i] belongs to clients_[i], and the listener is last.
    for (const Client& client : clients_) sockets.push_back({client.socket, POLLIN, 0});
    sockets.push_back({listener_, POLLIN, 0});
    if (poll(sockets.data(), sockets.size(), block ? -1 : 0) <= 0) return;

    // Goes backwards, so that erasing a client shifts only those already handled and the indices
    // of both vectors still match.
    for (std::size_t i = clients_.size(); i-- > 0;) {
        if (sockets[i].revents == 0 || serveClient(clients_[i])) continue;
        close(clients_[i].socket);
        clients_.erase(clients_.begin() + i);
    }
    // Comes after the loop, since a new client has no entry in sockets.
    if (sockets.back().revents != 0) acceptClient();
}

void ConsoleServer::acceptClient() {
    const int socket = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (socket < 0) return;
    setOption(socket, IPPROTO_TCP, TCP_NODELAY, 1);
    setOption(socket, SOL_SOCKET, SO_SNDTIMEO, kSendTimeout);
    clients_.push_back({socket, {}});
}

bool ConsoleServer::serveClient(Client& client) {
    char buffer[1 << 16];
    const ssize_t length = recv(client.socket, buffer, sizeof buffer, 0);
    // Zero means that the client closed its side, a negative length that the read failed.
    if (length <= 0) return false;
    client.unread.append(buffer, length);

    for (std::size_t end; (end = client.unread.find('\n')) != std::string::npos;) {
        std::string line = client.unread.substr(0, end);
        if (line.ends_with('\r')) line.pop_back();
        client.unread.erase(0, end + 1);
        if (isHttpRequest(line) || !sendLine(client.socket, Console::getInstance()->answer(line))) return false;
    }
    // Only the unfinished rest is measured, after the whole lines have been taken out.
    if (client.unread.size() <= kLongestLine) return true;
    sendLine(client.socket, R"({"error":"the line is too long"})");
    return false;
}

}  // namespace engine
