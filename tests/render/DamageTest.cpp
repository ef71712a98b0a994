#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "engine/render/Damage.h"
#include "engine/render/Image.h"

using namespace engine;

namespace {

constexpr Rect kView{0, 0, 400, 300};
constexpr PixelRect kEverything{0, 0, 400, 300};

Quad square(float x, float y, float side, Color4B color = color::kWhite) {
    return {{{x, y, 1, color, 0, 1},
             {x + side, y, 1, color, 1, 1},
             {x + side, y + side, 1, color, 1, 0},
             {x, y + side, 1, color, 0, 0}}};
}

/// A list of ten squares in a row, with changes to some of them.
DrawList row(const std::map<int, Quad>& changed = {}, Rect view = kView) {
    DrawList list;
    list.reset(view);
    for (int index = 0; index < 10; ++index) {
        const auto change = changed.find(index);
        list.add({.clip = {view}}, change != changed.end() ? change->second : square(index * 40.f, 100, 30));
    }
    return list;
}

long areaOf(const std::vector<PixelRect>& rects) {
    long area = 0;
    for (const PixelRect& rect : rects) area += rect.area();
    return area;
}

bool covers(const std::vector<PixelRect>& rects, const PixelRect& area) {
    return std::ranges::any_of(rects, [&](const PixelRect& rect) { return rect.common(area) == area; });
}

/// Whether rectangles that do not overlap, as the damage is, cover all of `area` between them.
bool coverBetweenThem(const std::vector<PixelRect>& rects, const PixelRect& area) {
    long covered = 0;
    for (const PixelRect& rect : rects) covered += rect.common(area).area();
    return covered == area.area();
}

TEST(Damage, CoversWhatEitherFrameDrawsAloneAndNoMore) {
    const DrawList before = row();
    EXPECT_THAT(Damage::between(before, row(), 1, kEverything), testing::IsEmpty());

    // A square moves right by 5: its old and new places, with the pixel of rounding around them.
    const auto moved = Damage::between(before, row({{3, square(125, 100, 30)}}), 1, kEverything);
    EXPECT_TRUE(covers(moved, {120, 100, 155, 130}));
    EXPECT_LE(areaOf(moved), 37 * 32);

    // At two pixels to the point, the pixels double.
    EXPECT_TRUE(
        covers(Damage::between(before, row({{3, square(125, 100, 30)}}), 2, {0, 0, 800, 600}), {240, 200, 310, 260}));

    // A square that only changes colour, and one that is added in the middle of the order.
    DrawList added = row({{5, square(200, 100, 30, color::kRed)}});
    added.add({.clip = {kView}}, square(10, 10, 10));
    const auto changes = Damage::between(before, added, 1, kEverything);
    EXPECT_TRUE(covers(changes, {200, 100, 230, 130}));
    EXPECT_TRUE(covers(changes, {10, 10, 20, 20}));
    EXPECT_LE(areaOf(changes), 32 * 32 + 12 * 12);
}

TEST(Damage, ManyChangesJoinIntoAFewRectanglesAndAnotherViewChangesEverything) {
    std::map<int, Quad> all;
    for (int index = 0; index < 10; ++index) all[index] = square(index * 40.f, 200, 10);
    const auto scattered = Damage::between(row(), row(all), 1, kEverything);
    EXPECT_LE(scattered.size(), Damage::kMostRects);
    for (int index = 0; index < 10; ++index) {
        EXPECT_TRUE(covers(scattered, {index * 40, 100, index * 40 + 30, 130}));
        EXPECT_TRUE(covers(scattered, {index * 40, 200, index * 40 + 10, 210}));
    }

    EXPECT_THAT(Damage::between(row(), row({}, {10, 0, 400, 300}), 1, kEverything), testing::ElementsAre(kEverything));
}

TEST(Damage, LeavesOutWhatChangesUnderAnUnchangedOpaqueQuad) {
    const auto opaque = RefPtr<Texture>::adopt(new Texture(20, 20));
    opaque->update(Image(20, 20, color::kWhite));
    const auto seeThrough = RefPtr<Texture>::adopt(new Texture(20, 20));
    seeThrough->update(Image(20, 20, {255, 255, 255, 254}));
    // Two opaque pictures in one texture, apart, with nothing opaque in the middle.
    Image pictures(40, 20, color::kWhite);
    for (int y = 0; y < 20; ++y) {
        for (int x = 16; x < 24; ++x) pictures.at(x, y) = {};
    }
    const auto shared = RefPtr<Texture>::adopt(new Texture(40, 20));
    shared->update(pictures);
    struct Case {
        const char* what;
        DrawState cover;
        Color4B color;
        bool isAbove;
        bool shows;
        float textureFrom = 0;
    };
    const DrawState flat{.clip = {kView}};
    const Case cases[] = {
        {"a flat colour", flat, color::kWhite, true, false},
        {"an opaque picture", {.texture = opaque, .clip = {kView}}, color::kWhite, true, false},
        {"a see-through picture", {.texture = seeThrough, .clip = {kView}}, color::kWhite, true, true},
        {"a see-through colour", flat, {255, 255, 255, 254}, true, true},
        {"an added colour", {.blendMode = BlendMode::Add, .clip = {kView}}, color::kWhite, true, true},
        {"a cover that lies below", flat, color::kWhite, false, true},
        {"a picture that shares its texture", {.texture = shared, .clip = {kView}}, color::kWhite, true, false, 0.6f},
        {"the gap between shared pictures", {.texture = shared, .clip = {kView}}, color::kWhite, true, true, 0.3f},
    };
    for (const auto& [what, cover, color, isAbove, shows, textureFrom] : cases) {
        Quad coverQuad = square(100, 100, 100, color);
        coverQuad[0].u = coverQuad[3].u = textureFrom;
        const auto listWith = [&](float x) {
            DrawList list;
            list.reset(kView);
            if (!isAbove) list.add(cover, coverQuad);
            list.add({.clip = {kView}}, square(x, 130, 20, color::kRed));
            if (isAbove) list.add(cover, coverQuad);
            return list;
        };
        EXPECT_EQ(Damage::between(listWith(130), listWith(150), 1, kEverything).empty(), !shows) << what;
    }
}

TEST(Damage, LeavesOutWhatQuadsSideBySideHideAndKeepsWhatShowsBetweenThem) {
    const auto listWith = [](float x, float gap) {
        DrawList list;
        list.reset(kView);
        list.add({.clip = {kView}}, square(x, 140, 20, color::kRed));
        list.add({.clip = {kView}}, square(100, 100, 100));
        list.add({.clip = {kView}}, square(200 + gap, 100, 100));
        return list;
    };
    EXPECT_THAT(Damage::between(listWith(180, 0), listWith(190, 0), 1, kEverything), testing::IsEmpty());
    const auto seen = Damage::between(listWith(180, 10), listWith(190, 10), 1, kEverything);
    EXPECT_TRUE(covers(seen, {200, 140, 210, 160}));
    EXPECT_LE(areaOf(seen), 10 * 22);
    // Half a pixel off the grid, the pixels on the edges are not known to be painted.
    EXPECT_TRUE(
        covers(Damage::between(listWith(180, 0.5f), listWith(190, 0.5f), 1, kEverything), {200, 140, 201, 160}));
}

TEST(Damage, LeavesOutOfTheListOnlyTheQuadsThatLaterOpaqueOnesHideWhole) {
    const auto seeThrough = RefPtr<Texture>::adopt(new Texture(20, 20));
    seeThrough->update(Image(20, 20, {255, 255, 255, 254}));
    // Opaque to its edges, beyond which its texture clamps: a quad along them is hidden too.
    const auto opaque = RefPtr<Texture>::adopt(new Texture(20, 20));
    opaque->update(Image(20, 20, color::kWhite));
    // Opaque but for a rim of one pixel, which the filtering reaches from a texel inside.
    Image rimmed(20, 20, color::kWhite);
    for (int i = 0; i < 20; ++i) rimmed.at(i, 0) = rimmed.at(0, i) = rimmed.at(i, 19) = rimmed.at(19, i) = {};
    const auto withRim = RefPtr<Texture>::adopt(new Texture(20, 20));
    withRim->update(rimmed);
    const DrawState flat{.clip = {kView}};
    DrawState stencil = flat;
    stencil.clip.stencilWrite = StencilWrite::Raise;
    const auto countQuads = [](const DrawList& list) {
        std::size_t quads = 0;
        for (const DrawList::Batch& batch : list.getBatches()) quads += batch.quads.size();
        return quads;
    };
    struct Case {
        const char* what;
        DrawState under;
        float x;
        DrawState cover;
        bool isAbove;
        bool hasNeighbour;
        bool isDropped;
    };
    // A square of 20 under a cover of 100 from (100, 100), and maybe another one beside it, on its right.
    const Case cases[] = {
        {"under an opaque quad", flat, 130, flat, true, false, true},
        {"partly beside it", flat, 190, flat, true, false, false},
        {"under two quads side by side", flat, 190, flat, true, true, true},
        {"under a see-through picture", flat, 130, {.texture = seeThrough, .clip = {kView}}, true, false, false},
        {"over it", flat, 130, flat, false, false, false},
        {"a stencil that it covers", stencil, 130, flat, true, false, false},
        {"along the edge of an opaque picture", flat, 102, {.texture = opaque, .clip = {kView}}, true, false, true},
        {"inside a picture's see-through rim", flat, 102, {.texture = withRim, .clip = {kView}}, true, false, false},
        {"well inside that rim", flat, 130, {.texture = withRim, .clip = {kView}}, true, false, true},
    };
    for (const auto& [what, under, x, cover, isAbove, hasNeighbour, isDropped] : cases) {
        DrawList list;
        list.reset(kView);
        if (!isAbove) list.add(cover, square(100, 100, 100));
        list.add(under, square(x, 130, 20, color::kRed));
        if (isAbove) list.add(cover, square(100, 100, 100));
        if (hasNeighbour) list.add(cover, square(200, 100, 100));
        const std::size_t quads = countQuads(list);
        list.dropQuads(Damage::findHidden(list, 1));
        EXPECT_EQ(countQuads(list), isDropped ? quads - 1 : quads) << what;
    }
}

TEST(Damage, ADriftBesideAChangeIsLeftOutUntilItShowsWhereAsked) {
    const DrawList before = row();
    // The fourth square drifts by a tenth of a pixel, and the sixth by two; the first changes colour.
    const DrawList after =
        row({{0, square(0, 100, 30, color::kRed)}, {3, square(120.1f, 100, 30)}, {5, square(202, 100, 30)}});
    const auto drawn = Damage::between(before, after, 1, kEverything);
    EXPECT_TRUE(covers(drawn, {120, 100, 151, 130}));
    const auto onceItShows = Damage::between(before, after, 1, kEverything, Damage::Drift::DrawnOnceItShows);
    EXPECT_TRUE(covers(onceItShows, {0, 100, 30, 130}));
    EXPECT_TRUE(covers(onceItShows, {200, 100, 232, 130}));
    EXPECT_LE(areaOf(onceItShows), 32 * 32 + 34 * 32);
}

TEST(Damage, AQuadThatOnlyMovesShowsOnceAPixelOfItsWay) {
    // Its bottom edge lies a tenth past a pixel and its top edge four tenths; it rises.
    const auto risen = [](float by) { return row({{3, square(120, 100.1f + by, 10.3f)}}); };
    const auto shows = [&](float from, float to) { return Damage::isVisible(risen(from), risen(to), 1); };
    // The top edge crosses the middle of a pixel first, but the quad is drawn again only with its bottom edge.
    EXPECT_FALSE(shows(0, 0.2f));
    EXPECT_FALSE(shows(0, 0.3f));
    EXPECT_TRUE(shows(0, 0.5f));
    // A quad that grows as it moves is still judged by every corner.
    const DrawList grown = row({{3, square(120, 100.3f, 10.4f)}});
    EXPECT_TRUE(Damage::isVisible(risen(0), grown, 1));
}

/// A frame of nine quads, as a nine-patch draws it: corners and edges so thick around a window, from a picture of 30
/// by 30 whose middle is fully transparent; in the colour `tint`.
DrawList frameOf(Texture* picture, Color4B tint, bool withMover = false, float thickness = 10) {
    DrawList list;
    list.reset(kView);
    const float xs[] = {50, 50 + thickness, 350 - thickness, 350}, ys[] = {100, 100 + thickness, 200 - thickness, 200},
                us[] = {0, 1.f / 3, 2.f / 3, 1};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto corner = [&](int x, int y) {
                return Vertex{xs[column + x], ys[row + y], 1, tint, us[column + x], us[2 - (row + y) + 1]};
            };
            list.add({.texture = picture, .clip = {kView}}, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
        }
    }
    if (withMover) list.add({.clip = {kView}}, square(150, 60, 50, tint));
    return list;
}

TEST(Damage, AFrameThatFadesIsDrawnAgainOnItsEdgesAloneNotOnItsWindow) {
    Image ring(30, 30, color::kWhite);
    for (int y = 10; y < 20; ++y) {
        for (int x = 10; x < 20; ++x) ring.at(x, y) = {};
    }
    // Its window is larger than the texels left transparent around it by the filtering.
    Image wide(30, 30, color::kWhite);
    for (int y = 2; y < 28; ++y) {
        for (int x = 2; x < 28; ++x) wide.at(x, y) = {};
    }
    const auto picture = RefPtr<Texture>::adopt(new Texture(30, 30));
    picture->update(wide);
    const Color4B light{200, 200, 200, 200}, lighter{180, 180, 180, 180};
    // Its edges, each with the pixel of rounding around it: what lies inside them stays as it was.
    const long edges = 302 * 12 * 2 + 12 * 82 * 2;
    const auto faded = Damage::between(frameOf(picture, light), frameOf(picture, lighter), 1, kEverything);
    EXPECT_TRUE(coverBetweenThem(faded, {50, 100, 350, 110}));
    EXPECT_TRUE(coverBetweenThem(faded, {50, 110, 60, 190}));
    EXPECT_LE(areaOf(faded), edges);
    EXPECT_FALSE(std::ranges::any_of(faded, [](const PixelRect& rect) { return rect.overlaps({100, 130, 300, 170}); }));

    // A motion that crosses an edge is drawn beside it, not with all that the frame holds.
    const auto crossed =
        Damage::between(frameOf(picture, light, true), frameOf(picture, lighter, true), 1, kEverything);
    EXPECT_TRUE(coverBetweenThem(crossed, {150, 60, 200, 100}));
    EXPECT_LE(areaOf(crossed), edges + 52 * 52);

    // Where its edges are drawn large, as four times the picture's, only their outer part, which paints, is drawn
    // again.
    const auto thick =
        Damage::between(frameOf(picture, light, false, 40), frameOf(picture, lighter, false, 40), 1, kEverything);
    EXPECT_TRUE(coverBetweenThem(thick, {90, 192, 310, 200}));
    EXPECT_FALSE(std::ranges::any_of(thick, [](const PixelRect& rect) { return rect.overlaps({100, 120, 300, 180}); }));

    // Where the middle shows, it is drawn again as it fades.
    picture->update(ring);
    EXPECT_TRUE(coverBetweenThem(Damage::between(frameOf(picture, light), frameOf(picture, lighter), 1, kEverything),
                                 {60, 110, 340, 190}));
}

/// A picture of 40 by 80 drawn at twice its size about `middle`, turned by `degrees`, as an arrow that points.
Quad turned(float degrees, Vec2 middle, Color4B tint) {
    const float angle = degrees * std::numbers::pi_v<float> / 180, cos = std::cos(angle), sin = std::sin(angle);
    const auto corner = [&](float x, float y, float u, float v) {
        return Vertex{middle.x + x * cos - y * sin, middle.y + x * sin + y * cos, 1, tint, u, v};
    };
    return {corner(-40, -80, 0, 1), corner(40, -80, 1, 1), corner(40, 80, 1, 0), corner(-40, 80, 0, 0)};
}

TEST(Damage, APictureUprightOrTurnedIsDrawnAgainWhereItPaintsNotOnItsClearMargin) {
    // Its upper half is transparent, as an arrow's above its head: the margin reaches its edge, beyond which it
    // samples its edge pixels.
    Image arrow(40, 80, color::kWhite);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) arrow.at(x, y) = {};
    }
    const auto picture = RefPtr<Texture>::adopt(new Texture(40, 80));
    picture->update(arrow);
    const auto listOf = [&](const Quad& quad) {
        DrawList list;
        list.reset(kView);
        list.add({.texture = picture, .clip = {kView}}, quad);
        return list;
    };
    const Color4B light{200, 200, 200, 200}, lighter{180, 180, 180, 180};
    for (const float degrees : {0.f, 135.f, 30.f, -60.f}) {
        SCOPED_TRACE(degrees);
        const Quad before = turned(degrees, {200, 150}, light);
        for (const Quad& after : {turned(degrees, {200, 150}, lighter), turned(degrees, {201.5f, 149}, light)}) {
            const auto damage = Damage::between(listOf(before), listOf(after), 1, kEverything);
            // Every pixel that it paints, where it was and where it is, is drawn again.
            for (const Quad* quad : {&before, &after}) {
                for (float s = 0; s <= 1; s += 1.f / 16) {
                    for (float t = 0; t <= 0.5f; t += 1.f / 32) {
                        const float x = (*quad)[0].x + s * ((*quad)[1].x - (*quad)[0].x) +
                                        t * ((*quad)[3].x - (*quad)[0].x),
                                    y = (*quad)[0].y + s * ((*quad)[1].y - (*quad)[0].y) +
                                        t * ((*quad)[3].y - (*quad)[0].y);
                        const PixelRect pixel{int(std::floor(x)), int(std::floor(y)), int(std::floor(x)) + 1,
                                              int(std::floor(y)) + 1};
                        EXPECT_TRUE(covers(damage, pixel)) << x << ", " << y;
                    }
                }
            }
            // Its box holds its transparent half, and turned, the corners that the rest does not reach.
            const DrawList::Bounds box = DrawList::visibleBounds(before, kView);
            EXPECT_LT(areaOf(damage), (box.right - box.left) * (box.top - box.bottom) * 0.6f);
        }
    }
}

TEST(Damage, JoinsRectanglesThatOverlapOrCostLittleMoreTogether) {
    const std::vector<PixelRect> rects{{0, 0, 10, 10}, {5, 5, 15, 15}, {20, 0, 30, 10}, {300, 200, 310, 210}};
    // The first two overlap, and a rectangle around them and the third has 125 pixels that none of them has.
    EXPECT_THAT(Damage::joined(rects, 125, kEverything),
                testing::UnorderedElementsAre(PixelRect{0, 0, 30, 15}, PixelRect{300, 200, 310, 210}));
    EXPECT_THAT(Damage::joined(rects, 124, kEverything),
                testing::UnorderedElementsAre(PixelRect{0, 0, 15, 15}, PixelRect{20, 0, 30, 10},
                                              PixelRect{300, 200, 310, 210}));
    EXPECT_THAT(Damage::joined(std::vector<PixelRect>{{390, 290, 410, 310}}, 0, kEverything),
                testing::ElementsAre(PixelRect{390, 290, 400, 300}));
}

}  // namespace

TEST(Damage, CoversTakenFromTheLastListAnswerAsThoseFoundAfresh) {
    const auto picture = RefPtr<Texture>::adopt(new Texture(20, 20));
    picture->update(Image(20, 20, color::kWhite));
    const DrawState flat{.clip = {kView}}, pictured{.texture = picture, .clip = {kView}};
    // A flat square, a picture, and a small square that moves over them.
    const auto listWith = [&](std::vector<std::pair<DrawState, Quad>> quads) {
        DrawList list;
        list.reset(kView);
        for (const auto& [state, quad] : quads) list.add(state, quad);
        return list;
    };
    DrawList last;
    struct Case {
        const char* what;
        std::function<DrawList()> next;
        float pixelScale = 1;
    };
    const Case cases[] = {
        {"only the small square moved",
         [&] {
             return listWith(
                 {{flat, square(0, 0, 100)}, {pictured, square(150, 0, 100)}, {flat, square(50, 40, 10, color::kRed)}});
         }},
        {"the picture moved",
         [&] {
             return listWith(
                 {{flat, square(0, 0, 100)}, {pictured, square(160, 0, 100)}, {flat, square(40, 40, 10, color::kRed)}});
         }},
        {"a quad more at the start, so that every other comes a place later",
         [&] {
             return listWith({{flat, square(300, 200, 50)},
                              {flat, square(0, 0, 100)},
                              {pictured, square(150, 0, 100)},
                              {flat, square(40, 40, 10, color::kRed)}});
         }},
        {"the picture turned see-through",
         [&] {
             picture->update(Image(20, 20, {255, 255, 255, 128}));
             return listWith(
                 {{flat, square(0, 0, 100)}, {pictured, square(150, 0, 100)}, {flat, square(40, 40, 10, color::kRed)}});
         }},
        {"another pixel scale", [&] { return last; }, 2},
    };
    const PixelRect asked[] = {{10, 10, 90, 90},     {160, 10, 240, 90}, {170, 10, 250, 90},
                               {300, 200, 350, 250}, {20, 20, 180, 180}, {45, 45, 48, 48}};
    for (const Case& c : cases) {
        picture->update(Image(20, 20, color::kWhite));
        last = listWith(
            {{flat, square(0, 0, 100)}, {pictured, square(150, 0, 100)}, {flat, square(40, 40, 10, color::kRed)}});
        const Damage::Covers lastCovers(last, 1);
        const DrawList next = c.next();
        const Damage::Covers fresh(next, c.pixelScale), taken(next, c.pixelScale, lastCovers, last);
        for (const PixelRect& pixels : asked) {
            const auto expected = fresh.of(pixels), found = taken.of(pixels);
            EXPECT_EQ(found, expected) << c.what;
        }
    }
}
