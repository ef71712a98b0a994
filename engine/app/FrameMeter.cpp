#include "engine/app/FrameMeter.h"

#include <algorithm>

namespace engine {
namespace {

std::function<std::string()>& namer() {
    static std::function<std::string()> instance;
    return instance;
}

std::function<std::string()>& buildNamer() {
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

void FrameMeter::setBuildNamer(std::function<std::string()> function) {
    buildNamer() = std::move(function);
}

std::string FrameMeter::builtNow() {
    return buildNamer() ? buildNamer()() : std::string();
}

void FrameMeter::add(const std::string& name, float milliseconds, int drawCalls, float megabytes,
                     const std::string& built) {
    if (!built.empty() && !name.empty() && built != name) {
        // Built under what is in front: its building, and for what shows a frame that only its drawing counts in.
        Figures& building = figures_[built];
        building.buildMilliseconds = std::max(building.buildMilliseconds, milliseconds);
        Figures& shown = figures_[name];
        shown.drawCalls = std::max(shown.drawCalls, drawCalls);
        shown.megabytes = std::max(shown.megabytes, megabytes);
        return;
    }
    // A new one of the name in front, such as a popup that follows one of its kind, comes to the front anew.
    if (name != front_ || (!built.empty() && built == name)) framesInFront_ = 0;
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
