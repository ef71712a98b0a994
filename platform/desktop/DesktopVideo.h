#pragma once

#include "platform/Host.h"

namespace platform {

/// Plays the game's movie files in its own window.
class DesktopVideo final : public Video {
public:
    bool play(const std::string& path) override;
};

}  // namespace platform
