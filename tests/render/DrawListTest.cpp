#include <gmock/gmock.h>

#include "engine/render/DrawList.h"

using namespace engine;

namespace {

constexpr Rect kView{0, 0, 640, 1136};

Quad square(float x, float y, float side) {
    const Color4B color = color::kWhite;
    return {{{x, y, 1, color, 0, 1},
             {x + side, y, 1, color, 1, 1},
             {x + side, y + side, 1, color, 1, 0},
             {x, y + side, 1, color, 0, 0}}};
}

/// A frame of `batches` batches, each of `quads` squares over the last batch's, in blend modes by turns so that no
/// two share a batch.
void record(DrawList& list, int batches, int quads) {
    list.reset(kView);
    for (int batch = 0; batch < batches; ++batch) {
        const DrawState state{.blendMode = batch % 2 ? BlendMode::Add : BlendMode::Normal, .clip = {kView}};
        for (int quad = 0; quad < quads; ++quad) list.add(state, square(float(quad % 600), 100, 30));
    }
}

/// What a list of a few small batches holds at most.
constexpr std::size_t kSmallListBytes = 64 << 10;

}  // namespace

// A long list of one screen, such as the rows of a ranking, is not held for the rest of the run by the frames of
// the next, by the copies made of them, or by frames from which some quads were dropped.
TEST(DrawListMemory, KeepsForTheNextFrameWhatTheLastUsedAndNoMore) {
    // Many batches, and one long one.
    for (const auto& [batches, quads] : {std::pair(300, 20), std::pair(1, 8000)}) {
        SCOPED_TRACE(batches);
        DrawList list;
        record(list, batches, quads);
        const std::size_t longList = list.getKeptBytes();
        EXPECT_GT(longList, 6000 * sizeof(Quad));

        // Frames alike keep their memory from one to the next.
        record(list, batches, quads);
        EXPECT_EQ(list.getKeptBytes(), longList);

        // A copy holds what is in use, also one made into a list that held more.
        record(list, 2, 10);
        const DrawList copied = list;
        EXPECT_LT(copied.getKeptBytes(), kSmallListBytes);
        DrawList assigned;
        record(assigned, batches, quads);
        assigned = list;
        EXPECT_LT(assigned.getKeptBytes(), kSmallListBytes);
        EXPECT_EQ(assigned, list);

        // The next frame of the short list lets go of what only the long one needed.
        record(list, 2, 10);
        EXPECT_LT(list.getKeptBytes(), kSmallListBytes);
    }
}

TEST(DrawListMemory, ABatchThatItsFrameHidWholeKeepsItsMemoryForTheNext) {
    DrawList list;
    const auto recordAndHide = [&] {
        record(list, 2, 4000);
        std::vector<std::size_t> first(4000);
        for (std::size_t index = 0; index < first.size(); ++index) first[index] = index;
        list.dropQuads(first);
        ASSERT_EQ(list.getBatches().size(), 1u);
    };
    recordAndHide();
    const std::size_t kept = list.getKeptBytes();
    recordAndHide();
    EXPECT_EQ(list.getKeptBytes(), kept);
    EXPECT_GT(kept, 8000 * sizeof(Quad));
}
