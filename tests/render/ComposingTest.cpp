/*
 * Checks the pixel arithmetic of Image on pictures small enough to work out by hand. The tests
 * fill an image or set single pixels, then change it in place with drawOver or reduce. Results are
 * compared exactly, so the rounding counts as well as the formula.
 */
#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kClear{};

struct Over {
    Color4B below, above, result;
};

TEST(Composing, APictureLaidOverBlendsByAlphaAsTheGraphicsCardDoes) {
    // In the last case the upper colour weighs 128 and the lower 128 * 127 / 255 = 63.75, so alpha
    // rounds to 192, red is 255 * 128 / 191.75 = 170 and blue is 85.
    const Over cases[] = {
        {kBlue, kRed, kRed},
        {kBlue, kClear, kBlue},
        {kBlue, {255, 0, 0, 128}, {128, 0, 127, 255}},
        // Over nothing, a half-transparent colour keeps its own colour rather than darkening.
        {kClear, {255, 0, 0, 128}, {255, 0, 0, 128}},
        {{0, 0, 255, 128}, {255, 0, 0, 128}, {170, 0, 85, 192}},
    };
    for (const Over& each : cases) {
        Image image(1, 1, each.below);
        image.drawOver(Image(1, 1, each.above), 0, 0);
        EXPECT_EQ(image.at(0, 0), each.result)
            << "below " << testing::PrintToString(each.below) << ", above " << testing::PrintToString(each.above);
    }
}

TEST(Composing, WhatFallsOutsideIsCutOffOnEverySide) {
    // The offset (5, 0) misses the 4-pixel image entirely, so nothing may change; (-2, 2) covers
    // only a 2 x 2 corner.
    for (const auto& [left, top] : {std::pair(-2, -2), std::pair(2, 2), std::pair(-2, 2), std::pair(5, 0)}) {
        Image image(4, 4, kBlue);
        image.drawOver(Image(4, 4, kRed), left, top);
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) {
                const bool covered = x >= left && x < left + 4 && y >= top && y < top + 4;
                EXPECT_EQ(image.at(x, y), covered ? kRed : kBlue)
                    << "at " << x << ", " << y << " from " << left << ", " << top;
            }
        }
    }
}

TEST(Composing, AReducedPictureAveragesEachSquareWithoutTheColourOfWhatIsClear) {
    Image image(4, 2, kClear);
    image.at(0, 0) = kRed;
    image.at(1, 0) = kRed;
    image.at(0, 1) = kBlue;
    image.at(1, 1) = kBlue;
    image.at(2, 0) = kRed;  // beside three clear pixels whose colour is black
    image.reduce(2);

    ASSERT_EQ(image.getWidth(), 2);
    ASSERT_EQ(image.getHeight(), 1);
    EXPECT_EQ(image.at(0, 0), Color4B(128, 0, 128, 255));
    // Alpha is 255 / 4, rounded to 64, but red stays 255 because each colour counts by its alpha.
    EXPECT_EQ(image.at(1, 0), Color4B(255, 0, 0, 64));
}

}  // namespace
