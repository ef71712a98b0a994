#pragma once

#include <string>
#include <vector>

namespace engine {

/// Carries the console's lines over TCP on loopback, on the main thread.
class ConsoleServer {
public:
    ConsoleServer() = default;
    ~ConsoleServer();
    ConsoleServer(const ConsoleServer&) = delete;
    ConsoleServer& operator=(const ConsoleServer&) = delete;

    /// Port 0 picks a free one. False, with a logged error, when the port cannot be had.
    bool listen(int port);
    int getPort() const;

    /// Takes new clients and answers the lines that have come. With `block`, waits for something to happen first.
    void serve(bool block);

private:
    struct Client {
        int socket;
        std::string unread;
    };

    void acceptClient();
    /// False when the client is to be dropped.
    static bool serveClient(Client& client);

    int listener_ = -1;
    std::vector<Client> clients_;
};

}  // namespace engine
