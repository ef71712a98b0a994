#pragma once

#include <vector>

#include "engine/base/Variant.h"

namespace engine {

/// A number that changes over time, from key to key.
class KeyframeTrack {
public:
    /// From a number, or a list of keys `[seconds, value, curve]`. Anything else is `fallback` throughout.
    KeyframeTrack(const Variant& source, float fallback);

    float at(float seconds) const;

private:
    struct Key {
        float time;
        float value;
        float (*curve)(float);
    };

    /// In time order, and never empty.
    std::vector<Key> keys_;
};

}  // namespace engine
