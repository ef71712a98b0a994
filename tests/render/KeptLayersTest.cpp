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

/// Batches of one quad each: those before `moving` stay where they
/// are, and that one and those after it are moved by `shift`. Batches from `clipFrom` to `clipTo` are drawn inside a
/// clip by the stencil, which the first of them opens and the last closes.
DrawList stack(int count, int moving, float shift, int clipFrom = -1, int clipTo = -1) {
    DrawList list;
    list.reset(kView);
    for (int index = 0; index < count; ++index) {
        // Each with a clip of its own, so that none joins another's batch.
        Clip clip{Rect(0, 0, kView.size.width + index, kView.size.height)};
        if (index == clipFrom) clip.stencilWrite = StencilWrite::Raise;
        if (index == clipTo) clip.stencilWrite = StencilWrite::Lower;
        if (index > clipFrom && index <= clipTo) clip.stencilLevel = 1;
        list.add({.clip = clip}, square(10 + index + (index >= moving ? shift : 0), 10, 100));
    }
    return list;
}

/// Plays frames in which the batches from `moving` on move, and returns what the last one asked to keep.
std::size_t playSteadily(KeptLayers& layers, int frames, int count, int moving, int clipFrom = -1, int clipTo = -1) {
    std::size_t asked = 0;
    for (int frame = 0; frame < frames; ++frame) {
        const DrawList shown = stack(count, moving, float(frame), clipFrom, clipTo);
        const DrawList list = stack(count, moving, float(frame + 1), clipFrom, clipTo);
        asked = layers.next(shown, list);
        if (asked > 0) layers.keep(list, asked);
    }
    return asked;
}

TEST(KeptLayers, KeepsWhatStaysUnderWhatMovesOnceItHasStayedLongEnough) {
    KeptLayers layers;
    EXPECT_EQ(playSteadily(layers, KeptLayers::kSteadyFrames - 1, 8, 5), 0u);
    EXPECT_EQ(playSteadily(layers, 1, 8, 5), 5u);
    EXPECT_EQ(layers.countFor(stack(8, 5, 40)), 5u);

    // Once something beneath moves, the picture shows other batches, and what stays is watched anew.
    EXPECT_EQ(layers.countFor(stack(8, 3, 40)), 0u);
    EXPECT_EQ(playSteadily(layers, KeptLayers::kSteadyFrames - 1, 8, 3), 0u);
    EXPECT_EQ(playSteadily(layers, 1, 8, 3), 3u);
    EXPECT_EQ(layers.countFor(stack(8, 3, 2)), 3u);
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
        EXPECT_EQ(playSteadily(layers, KeptLayers::kSteadyFrames, 8, moving, clipFrom, clipTo), kept)
            << moving << " " << clipFrom << " " << clipTo;
    }
}

}  // namespace
