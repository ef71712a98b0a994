#pragma once

#include <sys/socket.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>

namespace platform::movie_channel {

/// What the game and the movie's decoding process say to each other, over a stream socket. The game opens one movie,
/// then asks for pictures and the sound; the pictures are written to memory that both map. The process ends when the
/// game closes its end, or when the game ends.
enum class Ask : std::uint8_t {
    /// Followed by the path's length (std::uint32_t) and the path. Answered by a `Header`.
    Open = 'o',
    /// Followed by the time (double). Answered by one byte, 1 when a new picture has been written to the shared memory,
    /// and the time (double) at which the picture after it is shown, infinity after the last.
    Picture = 'p',
    /// Answered by the count of samples (std::uint64_t) and the samples, interleaved std::int16_t.
    Sound = 's',
};

/// A width of 0 means the file is not a movie. Otherwise the shared memory is width * height * 4 bytes long.
struct Header {
    std::int32_t width = 0;
    std::int32_t height = 0;
    double duration = 0;
};

/// The process finds its end of the socket and the picture memory at these descriptors.
constexpr int kSocket = 3;
constexpr int kPictureMemory = 4;

inline bool sendAll(int socket, const void* data, std::size_t size) {
    for (auto* bytes = static_cast<const char*>(data); size > 0;) {
        const ssize_t sent = send(socket, bytes, size, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return false;
        bytes += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

/// False at the end of the stream or on an error.
inline bool receiveAll(int socket, void* data, std::size_t size) {
    for (auto* bytes = static_cast<char*>(data); size > 0;) {
        const ssize_t received = recv(socket, bytes, size, 0);
        if (received < 0 && errno == EINTR) continue;
        if (received <= 0) return false;
        bytes += received;
        size -= static_cast<std::size_t>(received);
    }
    return true;
}

template <class T>
bool sendValue(int socket, const T& value) {
    return sendAll(socket, &value, sizeof value);
}

template <class T>
bool receiveValue(int socket, T& value) {
    return receiveAll(socket, &value, sizeof value);
}

}  // namespace platform::movie_channel
