#include "engine/render/KeptLayers.h"

#include <algorithm>

namespace engine {
namespace {

constexpr DrawList::Place kFewest{KeptLayers::kFewestBatches, 0};

}  // namespace

KeptLayers::Place KeptLayers::next(const DrawList& shown, const DrawList& list) {
    // Another screen, or nearly all of it changed: watched anew.
    if (place_ > Place{} && list.samePart(kept_) < kFewest) forget();
    same_[next_] = list.samePart(shown);
    next_ = (next_ + 1) % kSteadyFrames;
    watched_ = std::min(watched_ + 1, kSteadyFrames);
    Place wanted = place_;
    if (watched_ < kSteadyFrames) return wanted;
    // More is kept once it has changed in fewer frames than it takes to let it go, so that a batch that changes about
    // as often is not drawn into the picture and out of it by turns.
    wanted = std::min(wanted, sameInAllBut(kMostChanges));
    wanted = std::max(wanted, sameInAllBut(kFewChanges));
    const Place start = placeToStart(list, wanted);
    if (start >= kFewest) return start;
    kept_.keepFirst(0);
    place_ = {};
    return {};
}

void KeptLayers::keep(const DrawList& list, Place place) {
    kept_ = list;
    kept_.keepBefore(place);
    place_ = place;
}

void KeptLayers::forget() {
    kept_.keepFirst(0);
    place_ = {};
    watched_ = 0;
}

KeptLayers::Place KeptLayers::sameInAllBut(int changes) const {
    std::array<Place, kSteadyFrames> sorted = same_;
    std::ranges::nth_element(sorted, sorted.begin() + changes);
    return sorted[changes];
}

KeptLayers::Place KeptLayers::placeToStart(const DrawList& list, Place place) {
    const auto batches = list.getBatches();
    // Inside a batch that lies in no clip and opens none, the quads before the place are only colours.
    if (place.batch < batches.size() && place.quad > 0 && place.quad < batches[place.batch].quads.size()) {
        const Clip& clip = batches[place.batch].state.clip;
        if (clip.stencilLevel == 0 && clip.stencilWrite == StencilWrite::None) return place;
    }
    for (std::size_t start = std::min(place.batch, batches.size()); start > 0; --start) {
        if (start == batches.size()) continue;
        // Clips by the stencil open at level 0 and close above it, so a batch at level 0 opens a clip or lies in none.
        if (batches[start].state.clip.stencilLevel == 0) return {start, 0};
    }
    return {};
}

}  // namespace engine
