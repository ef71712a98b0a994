#pragma once

#include <string>

namespace server {

namespace status {
inline constexpr int kOk = 200;
inline constexpr int kBadRequest = 400;
inline constexpr int kUnknownDevice = 401;
inline constexpr int kRefused = 403;
}  // namespace status

/// Thrown by an action to fail its whole batch: nothing is stored, and the player sees the message.
struct GameError {
    int status;
    std::string message;

    static GameError badRequest() { return {status::kBadRequest, "リクエストが正しくありません。"}; }
};

/// Fails the batch unless `condition` holds.
inline void require(bool condition, const char* message, int code = status::kRefused) {
    if (!condition) throw GameError{code, message};
}

}  // namespace server
