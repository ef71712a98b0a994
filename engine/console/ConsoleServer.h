#pragma once

#include <memory>
#include <string>

namespace engine {

/// Serves the `Console` on loopback, to one client at a time: a new one takes over from the last.
class ConsoleServer {
public:
    static constexpr int kForever = -1;

    /// Prints the address on standard output. Null, with a logged error, when the port cannot be had.
    static std::unique_ptr<ConsoleServer> open(int port);
    explicit ConsoleServer(int listener) : listener_(listener) {}
    ~ConsoleServer();

    /// Waits up to `milliseconds` for something to arrive, and answers every whole line.
    void serve(int milliseconds);

private:
    void receive();
    void dropClient();

    int listener_;
    int client_ = -1;
    std::string received_;
};

}  // namespace engine
