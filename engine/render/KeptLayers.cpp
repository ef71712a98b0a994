#include "engine/render/KeptLayers.h"

namespace engine {

std::size_t KeptLayers::next(const DrawList& shown, const DrawList& list) {
    if (count_ > 0 && countFor(list) == 0) forget();
    const std::size_t same = list.countSameBatches(shown);
    if (steadyFrames_ < 0 || same < steadyBatches_) {
        steadyBatches_ = same;
        steadyFrames_ = 1;
        return 0;
    }
    if (count_ > 0 || ++steadyFrames_ < kSteadyFrames) return 0;
    const std::size_t start = placeToStart(list, steadyBatches_);
    if (start < kFewestBatches) {
        // Nothing worth keeping has lain under what changed: watch again from the next frame on.
        steadyFrames_ = -1;
        return 0;
    }
    return start;
}

void KeptLayers::keep(const DrawList& list, std::size_t count) {
    kept_ = list;
    kept_.keepFirst(count);
    count_ = count;
}

std::size_t KeptLayers::countFor(const DrawList& list) const {
    if (count_ == 0 || list.getBatches().size() < count_ || list.countSameBatches(kept_) < count_) return 0;
    return count_;
}

void KeptLayers::forget() {
    count_ = 0;
    steadyFrames_ = -1;
}

std::size_t KeptLayers::placeToStart(const DrawList& list, std::size_t count) {
    const auto batches = list.getBatches();
    for (std::size_t start = std::min(count, batches.size()); start > 0; --start) {
        if (start == batches.size()) continue;
        // Clips by the stencil open at level 0 and close above it, so a batch at level 0 opens a clip or lies in none.
        if (batches[start].state.clip.stencilLevel == 0) return start;
    }
    return 0;
}

}  // namespace engine
