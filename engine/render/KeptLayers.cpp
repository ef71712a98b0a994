#include "engine/render/KeptLayers.h"

#include <algorithm>

namespace engine {

std::size_t KeptLayers::next(const DrawList& shown, const DrawList& list) {
    const std::size_t count = kept_.getBatches().size();
    // Another screen, or nearly all of it changed: watched anew.
    if (count > 0 && list.countSameBatches(kept_) < kFewestBatches) forget();
    same_[next_] = list.countSameBatches(shown);
    next_ = (next_ + 1) % kSteadyFrames;
    watched_ = std::min(watched_ + 1, kSteadyFrames);
    std::size_t wanted = kept_.getBatches().size();
    if (watched_ < kSteadyFrames) return wanted;
    // More are kept once they have changed in fewer frames than it takes to let them go, so that a batch that changes
    // about as often is not drawn into the picture and out of it by turns.
    if (wanted > sameInAllBut(kMostChanges)) wanted = sameInAllBut(kMostChanges);
    wanted = std::max(wanted, sameInAllBut(kFewChanges));
    const std::size_t start = placeToStart(list, wanted);
    if (start >= kFewestBatches) return start;
    kept_.keepFirst(0);
    return 0;
}

void KeptLayers::keep(const DrawList& list, std::size_t count) {
    kept_ = list;
    kept_.keepFirst(count);
}

void KeptLayers::forget() {
    kept_.keepFirst(0);
    watched_ = 0;
}

std::size_t KeptLayers::sameInAllBut(int changes) const {
    std::array<std::size_t, kSteadyFrames> sorted = same_;
    std::ranges::nth_element(sorted, sorted.begin() + changes);
    return sorted[changes];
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
