#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Variant.h"

namespace engine {

/// What the main thread's frames cost, sorted by what the screen showed in them, so that each screen can be held to
/// its budgets. A frame carries the name that the application gives it as it ends. For each name: the longest of the
/// frames in which it came to the front and the few after (its building), the 99th percentile of its frames after the
/// first, the few after it included, the most draw calls of any of them, and the most memory that the program held in
/// one. A frame in which the application built a screen or popup is that one's building wherever it shows, even under
/// another that is still in front, such as a popup closing over the screen to come. It is off until first asked.
class FrameMeter {
public:
    /// The frames after a name comes to the front that count as its building.
    static constexpr int kBuildingFrames = 10;

    /// What the screen shows, as the application names it; nothing is counted under an empty name.
    static void setNamer(std::function<std::string()> namer);
    static std::string nameNow();
    /// What the frame built, by the same names, if it built anything: a screen or popup made since the last frame.
    static void setBuildNamer(std::function<std::string()> namer);
    static std::string builtNow();

    bool isOn() const { return isOn_; }
    /// Counts one frame under `name`, with the resident memory that it came to; `built` names what it built, if any.
    void add(const std::string& name, float milliseconds, int drawCalls, float megabytes = 0,
             const std::string& built = {});
    /// Switches it on, and returns what it has counted since the last time, forgetting it: a list of
    /// `{"name", "build_ms", "frame_ms_p99", "frames", "draw_calls", "resident_mb"}`.
    VariantList take();

private:
    struct Figures {
        float buildMilliseconds = 0;
        std::vector<float> frameMilliseconds;
        int drawCalls = 0;
        float megabytes = 0;
    };

    bool isOn_ = false;
    std::map<std::string, Figures> figures_;
    std::string front_;
    int framesInFront_ = 0;
};

}  // namespace engine
