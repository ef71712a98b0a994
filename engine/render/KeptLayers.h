#pragma once

#include <cstddef>

#include "engine/render/DrawList.h"

namespace engine {

/// Which of the first batches of a window's lists stay the same frame after frame while something drawn over them
/// moves, so that their picture can be kept and what changes drawn on it instead of on all the layers beneath. A screen
/// that waits with sparkles or a bobbing balloon on it then draws each frame only those and what lies over them.
class KeptLayers {
public:
    /// How many drawn frames in a row the batches must stay the same before their picture is worth keeping.
    static constexpr int kSteadyFrames = 30;
    /// Fewer batches than this are cheaper to draw again than to keep.
    static constexpr std::size_t kFewestBatches = 2;

    /// Takes in the list that is about to be drawn over `shown`. Returns how many of its first batches to draw into
    /// a new picture to keep, or 0 when the one kept serves or none is worth keeping.
    std::size_t next(const DrawList& shown, const DrawList& list);
    /// The picture of the first `count` batches of `list` is kept from now on.
    void keep(const DrawList& list, std::size_t count);
    /// How many first batches of `list` the kept picture shows, or 0 when it shows none or other ones.
    std::size_t countFor(const DrawList& list) const;
    /// The batches whose picture is kept.
    const DrawList& getKept() const { return kept_; }
    /// Nothing is kept any longer, and the batches are watched anew.
    void forget();

private:
    /// Where a list can be drawn on a picture of its batches up to there: the last place at or before `count` where no
    /// clip by the stencil is open.
    static std::size_t placeToStart(const DrawList& list, std::size_t count);

    DrawList kept_;
    std::size_t count_ = 0;
    /// The fewest batches that have stayed the same since watching started, and for how many frames they have.
    std::size_t steadyBatches_ = 0;
    int steadyFrames_ = -1;
};

}  // namespace engine
