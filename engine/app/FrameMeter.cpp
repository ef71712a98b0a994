#include "engine/app/FrameMeter.h"

#include <algorithm>

namespace engine {
namespace {

std::function<std::string()>& namer() {
    static std::function<std::string()> instance;
    return instance;
}

}  // namespace

void FrameMeter::setNamer(std::function<std::string()> function) {
    namer() = std::move(function);
}

std::string FrameMeter::nameNow() {
    return namer() ? namer()() : std::string();
}

void FrameMeter::add(const std::string& name, float milliseconds, int drawCalls, float megabytes) {
    if (name != front_) framesInFront_ = 0;
    front_ = name;
    if (name.empty()) return;
    Figures& figures = figures_[name];
    if (framesInFront_++ < kBuildingFrames)
        figures.buildMilliseconds = std::max(figures.buildMilliseconds, milliseconds);
    // The frame that brings it to the front is its building, not one of its frames.
    if (framesInFront_ > 1) figures.frameMilliseconds.push_back(milliseconds);
    figures.drawCalls = std::max(figures.drawCalls, drawCalls);
    figures.megabytes = std::max(figures.megabytes, megabytes);
}

VariantList FrameMeter::take() {
    isOn_ = true;
    VariantList list;
    for (auto& [name, figures] : figures_) {
        std::vector<float>& times = figures.frameMilliseconds;
        std::ranges::sort(times);
        list.push_back(VariantMap{
            {"name", name},
            {"build_ms", figures.buildMilliseconds},
            {"frame_ms_p99", times.empty() ? 0.0f : times[times.size() * 99 / 100]},
            {"frames", static_cast<int>(times.size())},
            {"draw_calls", figures.drawCalls},
            {"resident_mb", figures.megabytes},
        });
    }
    figures_.clear();
    return list;
}

}  // namespace engine
