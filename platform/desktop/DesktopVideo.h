#pragma once

#include <future>
#include <memory>
#include <string>

#include "platform/Host.h"

namespace engine {
class BackgroundQueue;
}

namespace platform {

/// Plays the game's movie files in its own window. The player is a module of its own, which brings FFmpeg's
/// libraries; it is loaded on a thread of its own, on `prepare` or the first `play`, and stays loaded.
class DesktopVideo final : public Video {
public:
    DesktopVideo();
    ~DesktopVideo() override;

    void prepare() override;
    bool play(const std::string& path) override;

private:
    /// The module's way to open a movie, or why it has none.
    struct Player {
        void* open = nullptr;
        std::string error;
    };

    std::unique_ptr<engine::BackgroundQueue> loader_;
    std::shared_future<Player> player_;
};

}  // namespace platform
