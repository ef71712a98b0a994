#pragma once

#include <memory>
#include <string>

#include "platform/Host.h"

namespace platform {

class MovieProcess;

/// Plays the game's movie files in its own window. Each movie is decoded by a process of its own, which brings
/// FFmpeg's libraries and takes them away again as the movie ends; `prepare` starts the next one ahead of `play`, so
/// that it has loaded them by then.
class DesktopVideo final : public Video {
public:
    DesktopVideo();
    ~DesktopVideo() override;

    void prepare() override;
    bool play(const std::string& path) override;

private:
    std::unique_ptr<MovieProcess> next_;
};

}  // namespace platform
