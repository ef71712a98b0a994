#pragma once

#include <httplib.h>

#include <chrono>

namespace server {

/// An HTTP server on which no one connection can hold a worker for long: each request must arrive, headers and
/// body, within a deadline and a number of bytes, or its connection is closed.
class BoundedServer : public httplib::Server {
public:
    struct Limits {
        std::chrono::milliseconds deadline;
        /// Bytes that a request may take on the wire, headers included.
        std::size_t bytes;
        std::size_t workers;
    };

    explicit BoundedServer(Limits limits);

    /// Closes the connection of the request that this thread is handling once it has been answered, for a
    /// request whose body was left unread.
    static void closeAfterAnswer();

private:
    bool process_and_close_socket(socket_t socket) override;

    Limits limits_;
};

}  // namespace server
