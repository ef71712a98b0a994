#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/Geometry.h"

namespace engine {

class Application;

/// How to run a game.
struct RunOptions {
    std::string title;
    /// The screen of the device that the game sees, in pixels. A window is scaled from it to fit the desktop.
    Size frameSize{640, 1136};
    /// The shipped files, and the folder for the player's data. Left empty, FileUtils keeps what it has.
    std::string assetsPath;
    std::string dataPath;
    /// No window: time moves only when it is stepped, and frames are drawn only when asked for.
    bool headless = false;
    /// Opens the debug console on loopback; 0 picks a free port.
    std::optional<int> consolePort;
    std::optional<std::uint64_t> seed;
    /// Where the clock starts, in seconds since 1970, rather than now; with `seed`, a run repeats whenever it runs.
    std::optional<double> clock;
};

/// Runs the application until it ends, its window is closed or the console says quit. Returns the exit status.
int run(Application& application, const RunOptions& options);

}  // namespace engine
