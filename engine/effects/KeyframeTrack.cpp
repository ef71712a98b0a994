/*
 * Turns a list of timed keys into a value that can be read at any time. The constructor sorts the
 * keys and ensures that there is at least one, which at relies on.
 */
#include "engine/effects/KeyframeTrack.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Easing.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

using Curve = float (*)(float);

constexpr float kEaseRate = 2;
constexpr float kElasticPeriod = 0.35f;

// The first entry has to stay linear, as curveNamed falls back to it. "step" stays at 0, which
// holds the earlier value until the next key's time.
constexpr std::pair<std::string_view, Curve> kCurves[] = {
    {"linear", [](float t) { return t; }},
    {"in", [](float t) { return easing::in(t, kEaseRate); }},
    {"out", [](float t) { return easing::out(t, kEaseRate); }},
    {"inOut", [](float t) { return easing::inOut(t, kEaseRate); }},
    {"back", easing::backOut},
    {"bounce", easing::bounceOut},
    {"elastic", [](float t) { return easing::elasticOut(t, kElasticPeriod); }},
    {"step", [](float) { return 0.0f; }},
};

Curve curveNamed(const std::string& wanted) {
    for (const auto& [name, curve] : kCurves) {
        if (name == wanted) return curve;
    }
    logError("An effect names the unknown curve \"%s\"", wanted.c_str());
    return kCurves[0].second;
}

}  // namespace

KeyframeTrack::KeyframeTrack(const Variant& source, float fallback) {
    for (const Variant& element : source.asList()) {
        const VariantList& key = element.asList();
        if (!verify(key.size() >= 2, "A key of an effect needs a time and a value")) continue;
        keys_.push_back(
            {key[0].asFloat(), key[1].asFloat(), curveNamed(key.size() > 2 ? key[2].asString() : "linear")});
    }
    // Keys of equal time keep their order in the source, so the later one wins from that moment
    // on, which makes a jump.
    std::ranges::stable_sort(keys_, {}, &Key::time);
    // A plain number becomes a single constant key. Its null curve is not called, because at
    // blends only between two keys.
    if (keys_.empty()) keys_.push_back({0, source.isNumber() ? source.asFloat() : fallback, nullptr});
}

float KeyframeTrack::at(float seconds) const {
    const auto next = std::ranges::upper_bound(keys_, seconds, {}, &Key::time);
    if (next == keys_.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys_.end()) return last.value;
    // The curve belongs to the key being approached. From 10 at 0 to 20 at 2 seconds, linear, 0.5
    // gives a quarter of the way, 12.5. upper_bound makes next strictly later than last, so the
    // divisor is not zero.
    return std::lerp(last.value, next->value, next->curve((seconds - last.time) / (next->time - last.time)));
}

}  // namespace engine
