#include "engine/console/ConsoleServer.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/console/Console.h"

namespace engine {
namespace {

constexpr std::size_t kLongestLine = 1 << 20;
constexpr int kOn = 1;

}  // namespace

std::unique_ptr<ConsoleServer> ConsoleServer::open(int port) {
    auto server = std::make_unique<ConsoleServer>(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const int listener = server->listener_;
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &kOn, sizeof kOn);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener, generic, length) != 0 || listen(listener, 1) != 0 ||
        getsockname(listener, generic, &length) != 0) {
        logError("The console cannot listen on port %d", port);
        return nullptr;
    }
    std::printf("console 127.0.0.1:%d\n", ntohs(address.sin_port));
    std::fflush(stdout);
    return server;
}

ConsoleServer::~ConsoleServer() {
    dropClient();
    close(listener_);
}

void ConsoleServer::serve(int milliseconds) {
    pollfd sockets[] = {{client_, POLLIN}, {listener_, POLLIN}};
    if (poll(sockets, std::size(sockets), milliseconds) <= 0) return;
    if (sockets[0].revents) return receive();
    dropClient();
    client_ = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    setsockopt(client_, IPPROTO_TCP, TCP_NODELAY, &kOn, sizeof kOn);
}

void ConsoleServer::receive() {
    char chunk[4096];
    const ssize_t length = read(client_, chunk, sizeof chunk);
    if (length <= 0 || received_.size() > kLongestLine) return dropClient();
    received_.append(chunk, length);

    for (std::size_t end; (end = received_.find('\n')) != std::string::npos;) {
        std::string line = received_.substr(0, end);
        received_.erase(0, end + 1);
        if (line.ends_with('\r')) line.pop_back();
        // A web page can make a browser post to this port, with commands for a body.
        if (line.ends_with(" HTTP/1.1")) return dropClient();
        const std::string answer = Console::getInstance()->answer(line) + "\n";
        send(client_, answer.data(), answer.size(), MSG_NOSIGNAL);
    }
}

void ConsoleServer::dropClient() {
    if (client_ >= 0) close(std::exchange(client_, -1));
    received_.clear();
}

}  // namespace engine
