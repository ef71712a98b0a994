#include <gmock/gmock.h>

#include "engine/render/KeptLayers.h"

using namespace engine;

namespace {

constexpr Rect kView{0, 0, 400, 300};

Quad square(float x, float y, float side) {
    return {{{x, y, 1, color::kWhite, 0, 1},
             {x + side, y, 1, color::kWhite, 1, 1},
             {x + side, y + side, 1, color::kWhite, 1, 0},
             {x, y + side, 1, color::kWhite, 0, 0}}};
}

/// What a frame shows.
struct Scene {
    int count = 8;
    /// This batch and those after it move on every frame.
    int moving = 5;
    /// This batch moves in that share of the frames, as a figure beneath that blinks.
    int blinking = -1;
    float blinks = 0;
    /// Batches from `clipFrom` to `clipTo` are drawn inside a clip by the stencil, which the first of them opens and
    /// the last closes.
    int clipFrom = -1, clipTo = -1;

    /// Batches of one quad each, in the places of that frame.
    DrawList at(int frame) const {
        DrawList list;
        list.reset(kView);
        for (int index = 0; index < count; ++index) {
            // Each with a clip of its own, so that none joins another's batch.
            Clip clip{Rect(0, 0, kView.size.width + index, kView.size.height)};
            if (index == clipFrom) clip.stencilWrite = StencilWrite::Raise;
            if (index == clipTo) clip.stencilWrite = StencilWrite::Lower;
            if (index > clipFrom && index <= clipTo) clip.stencilLevel = 1;
            // Within the view, where the quads are not left out.
            float shift = index >= moving ? float(frame % 50) : 0;
            if (index == blinking) shift = float(int(float(frame) * blinks) % 50);
            list.add({.clip = clip}, square(10 + index + shift, 10, 100));
        }
        return list;
    }
};

/// Plays frames from `first` on, keeping what is asked for as a window does, and returns what each asked for.
template <typename Frames>
std::vector<KeptLayers::Place> playPlaces(KeptLayers& layers, const Frames& scene, int frames, int first = 0) {
    std::vector<KeptLayers::Place> asked;
    for (int frame = first; frame < first + frames; ++frame) {
        const DrawList list = scene.at(frame + 1);
        asked.push_back(layers.next(scene.at(frame), list));
        if (asked.back() > KeptLayers::Place{}) layers.keep(list, asked.back());
    }
    return asked;
}

/// The same, for scenes of a quad a batch: how many batches each frame asked for.
std::vector<std::size_t> play(KeptLayers& layers, const Scene& scene, int frames, int first = 0) {
    std::vector<std::size_t> batches;
    for (const KeptLayers::Place place : playPlaces(layers, scene, frames, first)) {
        EXPECT_EQ(place.quad, 0u);
        batches.push_back(place.batch);
    }
    return batches;
}

TEST(KeptLayers, KeepsWhatStaysUnderWhatMovesOnceItHasStayedLongEnoughAndWatchesAnotherScreenAnew) {
    KeptLayers layers;
    const Scene scene;
    EXPECT_THAT(play(layers, scene, KeptLayers::kSteadyFrames - 1), testing::Each(0u));
    EXPECT_THAT(play(layers, scene, 20, KeptLayers::kSteadyFrames), testing::Each(5u));
    EXPECT_EQ(layers.getKept().getBatches().size(), 5u);

    // Another screen, on which only the first batch is the same.
    const Scene other{.moving = 1};
    EXPECT_THAT(play(layers, other, KeptLayers::kSteadyFrames + 5, 100), testing::Each(0u));
    EXPECT_EQ(layers.getKept().getBatches().size(), 0u);
}

TEST(KeptLayers, ABatchBeneathThatChangesNowAndThenStaysKeptAndOneThatChangesInNearlyEveryFrameIsLetGo) {
    const struct {
        float blinks;
        std::size_t kept;
    } cases[] = {
        // Twice in the frames watched, as a figure that blinks: all beneath what moves is kept.
        {1 / 15.f, 5},
        // In most of them, as a page arrow that nudges: not enough to let go of what is kept.
        {0.7f, 5},
        // In every one: what lies beneath it is kept, and no more.
        {1, 2},
    };
    for (const auto& [blinks, kept] : cases) {
        KeptLayers layers;
        const Scene steady, blinking{.blinking = 2, .blinks = blinks};
        play(layers, steady, KeptLayers::kSteadyFrames);
        EXPECT_THAT(play(layers, blinking, 3 * KeptLayers::kSteadyFrames, KeptLayers::kSteadyFrames),
                    testing::Contains(kept))
            << blinks;
        EXPECT_EQ(layers.getKept().getBatches().size(), kept) << blinks;
    }
    // Having let go of them, it keeps them again only once they change in no more than half the frames.
    KeptLayers layers;
    play(layers, {.blinking = 2, .blinks = 1}, 2 * KeptLayers::kSteadyFrames);
    EXPECT_THAT(play(layers, {.blinking = 2, .blinks = 0.7f}, 2 * KeptLayers::kSteadyFrames, 1000), testing::Each(2u));
    EXPECT_EQ(play(layers, {.blinking = 2, .blinks = 0.4f}, 2 * KeptLayers::kSteadyFrames, 2000).back(), 5u);
}

TEST(KeptLayers, KeepsNothingInsideAClipByTheStencilNorTooLittleToBeWorthIt) {
    const struct {
        int moving, clipFrom, clipTo;
        std::size_t kept;
    } cases[] = {
        // What moves lies inside a clip that opens at the third batch: what lies before the clip is kept.
        {5, 2, 6, 2},
        // What moves is the clip itself, opening at the fourth.
        {3, 3, 6, 3},
        // Only the first batch stays.
        {1, -1, -1, 0},
        // Of a clip that the fourth batch closes, everything up to the fifth.
        {5, 1, 3, 5},
    };
    for (const auto& [moving, clipFrom, clipTo, kept] : cases) {
        KeptLayers layers;
        const Scene scene{.moving = moving, .clipFrom = clipFrom, .clipTo = clipTo};
        EXPECT_EQ(play(layers, scene, KeptLayers::kSteadyFrames).back(), kept) << moving << " " << clipFrom;
    }
}

/// Three batches of a background, then one of a page's pictures, of which the fourth moves, as petals drawn from the
/// page of the panels beneath them and of those over them.
struct SharedBatch {
    /// Whether the page's batch lies in a clip by the stencil, which the batch before it opens: what lies before the
    /// clip is kept.
    bool isClipped = false;

    DrawList at(int frame) const {
        DrawList list;
        list.reset(kView);
        list.add({.clip = {Rect(0, 0, 401, 300)}}, square(0, 0, 300));
        list.add({.clip = {Rect(0, 0, 402, 300)}}, square(1, 1, 298));
        list.add({.clip = {Rect(0, 0, 403, 300), 0, isClipped ? StencilWrite::Raise : StencilWrite::None}},
                 square(5, 5, 290));
        const DrawState page{.clip = {kView, isClipped ? 1 : 0}};
        for (int quad = 0; quad < 6; ++quad) {
            list.add(page, square(10 + quad * 20 + (quad == 3 ? float(frame % 50) : 0), 10, 40));
        }
        if (isClipped) list.add({.clip = {kView, 1, StencilWrite::Lower}}, square(5, 5, 290));
        return list;
    }
};

TEST(KeptLayers, KeepsWhatLiesBeneathWhatMovesInItsOwnBatchUnlessTheBatchLiesInAClip) {
    for (const bool isClipped : {false, true}) {
        KeptLayers layers;
        const SharedBatch scene{isClipped};
        const std::vector<KeptLayers::Place> asked = playPlaces(layers, scene, KeptLayers::kSteadyFrames + 2);
        const KeptLayers::Place expected = isClipped ? KeptLayers::Place{2, 0} : KeptLayers::Place{3, 3};
        EXPECT_EQ(asked.back().batch, expected.batch) << isClipped;
        EXPECT_EQ(asked.back().quad, expected.quad) << isClipped;
        const auto kept = layers.getKept().getBatches();
        ASSERT_EQ(kept.size(), isClipped ? 2u : 4u);
        if (!isClipped) {
            EXPECT_EQ(kept[3].quads.size(), 3u);
        }
    }
}

}  // namespace
