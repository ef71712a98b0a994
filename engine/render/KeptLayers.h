#pragma once

#include <array>
#include <cstddef>

#include "engine/render/DrawList.h"

namespace engine {

/// How much of a window's lists, from the first quad, stays the same frame after frame while something drawn over it
/// moves, so that its picture can be kept and what changes drawn on it instead of on all the layers beneath. A screen
/// that waits with sparkles or a bobbing balloon on it then draws each frame only those and what lies over them. A
/// batch beneath that changes now and then, as a figure that blinks, stays in the picture, which is brought up to it
/// where it changed. What moves may share a batch with what lies beneath it, as petals drawn from the same page as
/// the panels under them do, so the picture may end inside a batch.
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

    using Place = DrawList::Place;

    /// Takes in the list that is about to be drawn over `shown`. Returns the place in it up to which the picture
    /// should show it from now on: the start when nothing is worth keeping, and then nothing is kept.
    Place next(const DrawList& shown, const DrawList& list);
    /// The picture shows `list` up to `place` from now on.
    void keep(const DrawList& list, Place place);
    /// What the picture shows, nothing when none is kept.
    const DrawList& getKept() const { return kept_; }
    /// Up to where in its list the picture shows it, the start when none is kept.
    Place getKeptPlace() const { return place_; }
    /// Nothing is kept any longer, and the batches are watched anew.
    void forget();

private:
    /// Where a list can be drawn on a picture of it up to there: the last place at or before `place` where no clip by
    /// the stencil is open.
    static Place placeToStart(const DrawList& list, Place place);
    /// How far from the first quad the lists stayed the same in all but `changes` of the frames watched.
    Place sameInAllBut(int changes) const;

    DrawList kept_;
    Place place_;
    /// Of the last frames watched, how far each drew as the frame before, in turn from `next_`.
    std::array<Place, kSteadyFrames> same_{};
    int watched_ = 0;
    int next_ = 0;
};

}  // namespace engine
