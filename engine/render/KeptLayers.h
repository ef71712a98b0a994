#pragma once

#include <array>
#include <cstddef>

#include "engine/render/DrawList.h"

namespace engine {

/// Which of the first batches of a window's lists stay the same frame after frame while something drawn over them
/// moves, so that their picture can be kept and what changes drawn on it instead of on all the layers beneath. A screen
/// that waits with sparkles or a bobbing balloon on it then draws each frame only those and what lies over them. A
/// batch beneath that changes now and then, as a figure that blinks, stays in the picture, which is brought up to it
/// where it changed.
class KeptLayers {
public:
    /// How many drawn frames are watched to tell what stays from what moves.
    static constexpr int kSteadyFrames = 30;
    /// In how many of those frames the batches may change and still be kept, and how few changes let more be kept. A
    /// change to what is kept costs the picture a redrawing of where it changed, about what drawing it there in the
    /// window would cost, so only what changes in nearly every frame, as sparkles do, is left out.
    static constexpr int kMostChanges = 24;
    static constexpr int kFewChanges = 15;
    /// Fewer batches than this are cheaper to draw again than to keep.
    static constexpr std::size_t kFewestBatches = 2;

    /// Takes in the list that is about to be drawn over `shown`. Returns how many of its first batches the picture
    /// should show from now on: 0 when none is worth keeping, and then none is kept.
    std::size_t next(const DrawList& shown, const DrawList& list);
    /// The picture shows the first `count` batches of `list` from now on.
    void keep(const DrawList& list, std::size_t count);
    /// The batches whose picture is kept, none when none is.
    const DrawList& getKept() const { return kept_; }
    /// Nothing is kept any longer, and the batches are watched anew.
    void forget();

private:
    /// Where a list can be drawn on a picture of its batches up to there: the last place at or before `count` where no
    /// clip by the stencil is open.
    static std::size_t placeToStart(const DrawList& list, std::size_t count);
    /// How many first batches stayed the same in all but `changes` of the frames watched.
    std::size_t sameInAllBut(int changes) const;

    DrawList kept_;
    /// Of the last frames watched, how many first batches each drew as the frame before, in turn from `next_`.
    std::array<std::size_t, kSteadyFrames> same_{};
    int watched_ = 0;
    int next_ = 0;
};

}  // namespace engine
