#include <gmock/gmock.h>

#include <random>
#include <thread>

#include "engine/render/PreparedPicture.h"
#include "engine/render/TextureAtlas.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Label.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

/// A picture in which every pixel differs from its neighbours, with a transparent corner.
Image* pattern(int width, int height, int seed) {
    Image* image = make<Image>(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image->at(x, y) = {static_cast<std::uint8_t>(x * 37 + seed), static_cast<std::uint8_t>(y * 53 + seed),
                               static_cast<std::uint8_t>((x ^ y) * 11), static_cast<std::uint8_t>(x + y < 3 ? 0 : 255)};
        }
    }
    return image;
}

/// The most that a colour channel of two pictures differs by anywhere.
int mostDifference(const Image& first, const Image& second) {
    int most = 0;
    for (int y = 0; y < first.getHeight(); ++y) {
        for (int x = 0; x < first.getWidth(); ++x) {
            const Color4B a = first.at(x, y), b = second.at(x, y);
            most = std::max({most, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
        }
    }
    return most;
}

class Atlas : public EngineTest {
protected:
    Atlas() { Director::getInstance()->setFrameSize({400, 400}); }

    /// Saves the picture and loads it through the cache, which keeps it only while someone else does, unless
    /// `isCached`, as a screen's pictures are until it has gone.
    RefPtr<Texture> load(const Image& image, const std::string& name, bool isCached = false) {
        const std::string path = FileUtils::getWritablePath() + name;
        image.saveToFile(path);
        const RefPtr<Texture> texture = TextureCache::getInstance()->addImage(path);
        if (!isCached) TextureCache::getInstance()->removeTextureForKey(path);
        return texture;
    }

    using Pictures = std::vector<std::pair<RefPtr<Texture>, RefPtr<Image>>>;
    /// Loads so many pictures of `side` pixels a side, each different, with every other pixel of `alpha`.
    void addSquares(Pictures& pictures, int count, std::uint8_t alpha = 255, int side = 250, bool isCached = false) {
        for (int i = 0; i < count; ++i) {
            Image* image = pattern(side, side, int(pictures.size()));
            for (int y = 0; y < side; ++y) {
                for (int x = y % 2; x < side && alpha < 255; x += 2) image->at(x, y).a = alpha;
            }
            pictures.emplace_back(load(*image, std::to_string(squares_++) + ".png", isCached), image);
        }
    }

    /// With nothing shown or cached any longer, loads so many squares that the cache holds, and returns their page.
    Texture* startWithCachedSquares(Pictures& pictures, int count) {
        scene()->removeAllChildren();
        TextureCache::getInstance()->removeAllTextures();
        step();
        addSquares(pictures, count, 255, 250, true);
        return pictures[0].first->getPage();
    }

    /// The pictures one above another, scaled and turned so that their edges are sampled between pixels, or else as
    /// they are.
    RefPtr<Image> drawn(std::initializer_list<Texture*> textures, bool turned = true) {
        scene()->removeAllChildren();
        float y = 100;
        for (Texture* texture : textures) {
            Sprite* sprite = show(Sprite::createWithTexture(texture), {100, y});
            sprite->setScale(turned ? 2.7f : 1);
            sprite->setRotation(turned ? 13 : 0);
            y += 200;
        }
        return runtime().capture();
    }

    /// The texture, drawn as it is, shows exactly what a texture of `image` alone would.
    void expectDrawnAsAlone(Texture* texture, const Image& image) {
        EXPECT_EQ(mostDifference(*drawn({texture}, false), *drawn({Texture::create(image)}, false)), 0);
    }

    /// Each picture lies on `page` and shows its own pixels.
    void expectAllOn(const Texture* page, const Pictures& pictures) {
        for (const auto& [texture, image] : pictures) {
            EXPECT_EQ(texture->getPage(), page);
            expectDrawnAsAlone(texture.get(), *image);
        }
    }

    /// The squares loaded so far, which name the next.
    int squares_ = 0;
};

TEST_F(Atlas, SmallPicturesShareOneDrawCallAndLookAsTheyWouldAlone) {
    const Image* first = pattern(30, 30, 0);
    const Image* second = pattern(41, 17, 90);
    const RefPtr<Texture> placed = load(*first, "first.png"), next = load(*second, "second.png");
    ASSERT_NE(placed->getPage(), nullptr);
    EXPECT_EQ(next->getPage(), placed->getPage());
    EXPECT_EQ(placed->getPixelsWide(), 30);
    EXPECT_EQ(load(*pattern(4, TextureAtlas::kHighest + 1, 0), "large.png")->getPage(), nullptr);

    const RefPtr<Image> together = drawn({placed.get(), next.get()});
    EXPECT_EQ(runtime().countDrawCalls(), 1);
    // Texture coordinates on a page are finer, which may round a channel the other way.
    EXPECT_LE(mostDifference(*together, *drawn({Texture::create(*first), Texture::create(*second)})), 1);
}

TEST_F(Atlas, PicturesThatComeAndGoTakeTheFreedPlacesAndDrawTheirOwnPixels) {
    std::srand(3);
    const RefPtr<Texture> kept = load(*pattern(200, 200, 0), "kept.png");
    std::vector<std::pair<RefPtr<Texture>, RefPtr<Image>>> live;
    for (int round = 0; round < 200; ++round) {
        Image* image = pattern(5 + std::rand() % 250, 5 + std::rand() % 250, round);
        live.emplace_back(load(*image, std::to_string(round) + ".png"), image);
        if (std::rand() % 10 > 0) live.erase(live.begin() + std::rand() % live.size());
        step();
    }
    // Those that stay fit on a page or two, as the freed places are taken again.
    std::set<Texture*> pages{kept->getPage()};
    for (const auto& [texture, image] : live) {
        pages.insert(texture->getPage());
        expectDrawnAsAlone(texture.get(), *image);
    }
    EXPECT_LE(pages.size(), 2u);
}

TEST_F(Atlas, APictureTooLargeForAPageTakesTheDecodedPixelsOverAndLooksAndHidesAsACopyWould) {
    constexpr int kWidth = TextureAtlas::kHighest + 40;
    const Image* original = pattern(kWidth, 300, 5);
    Image* decoded = pattern(kWidth, 300, 5);
    Texture* texture = TextureCache::getInstance()->addImage(std::move(*decoded), "large");
    EXPECT_TRUE(decoded->isEmpty());
    EXPECT_EQ(texture->getPage(), nullptr);
    const Texture* copy = Texture::create(*original);
    EXPECT_THAT(texture->getOpaqueAreas(), testing::Not(testing::IsEmpty()));
    EXPECT_EQ(texture->getOpaqueAreas(), copy->getOpaqueAreas());
    expectDrawnAsAlone(texture, *original);
}

TEST_F(Atlas, APicturePreparedOnAWorkerTakesAFreedPlaceWithItsOwnPixelsAndAreasOnly) {
    // Half translucent but for an opaque band, with a clear block: premultiplied once, and both kinds of area found.
    const RefPtr<Image> image = pattern(120, 40, 9);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 120; ++x) image->at(x, y).a = y < 20 ? 255 : x < 30 ? 0 : 90;
    }
    TextureCache* cache = TextureCache::getInstance();
    for (const float density : {1.0f, 2.0f}) {
        SCOPED_TRACE(density);
        // An opaque picture larger than it goes first, leaving its place and its opaque areas; another keeps the page.
        const RefPtr<Texture> keeper = cache->addImage(std::move(*pattern(10, 10, 3)), "keeper", density);
        cache->removeTextureForKey("keeper");
        RefPtr<Texture> before = cache->addImage(std::move(*pattern(200, 60, 0)), "before", density);
        cache->removeTextureForKey("before");
        Texture* page = before->getPage();
        const auto inPoints = [&](Vec2 uv) {
            return Vec2(uv.x * page->getContentSize().width, uv.y * page->getContentSize().height);
        };
        const Vec2 origin = inPoints(before->toPage({0, 0}));
        const Rect oldPlace(origin, before->getContentSize());
        // At one density its areas have been looked through, in order of their rows, as those of a page drawn.
        if (density == 2) page->getOpaqueAreasAcross(0, 0);
        before = nullptr;
        step();

        PreparedPicture prepared;
        Image decoded(120, 40);
        std::ranges::copy(image->getPixels(), decoded.getPixels().begin());
        std::thread([&] { prepared = PreparedPicture::of(std::move(decoded)); }).join();
        ASSERT_TRUE(prepared.bordered);
        const RefPtr<Texture> placed = cache->addImage(std::move(prepared), "prepared", density);
        cache->removeTextureForKey("prepared");
        ASSERT_EQ(placed->getPage(), page);
        EXPECT_EQ(inPoints(placed->toPage({0, 0})), origin);
        EXPECT_EQ(placed->getContentSize(), Size(120, 40) / density);

        // Over the place, the page knows only the new picture's areas, in points where it lies.
        Texture* alone = Texture::create(*image);
        const auto onPage = [&](const std::vector<Rect>& areas) {
            std::vector<Rect> moved;
            for (const Rect& area : areas) moved.push_back({area.origin / density + origin, area.size / density});
            return moved;
        };
        const auto over = [&](const std::vector<Rect>& areas) {
            std::vector<Rect> found;
            std::ranges::copy_if(areas, std::back_inserter(found),
                                 [&](const Rect& area) { return area.intersects(oldPlace); });
            return found;
        };
        ASSERT_THAT(alone->getOpaqueAreas(), testing::Not(testing::IsEmpty()));
        ASSERT_THAT(alone->getClearAreas().get(), testing::Not(testing::IsEmpty()));
        EXPECT_THAT(over(page->getOpaqueAreas()), testing::UnorderedElementsAreArray(onPage(alone->getOpaqueAreas())));
        EXPECT_THAT(over(page->getClearAreas().get()),
                    testing::UnorderedElementsAreArray(onPage(alone->getClearAreas().get())));
        // And finds them among those of their rows, sorted or not.
        for (const Rect& area : onPage(alone->getOpaqueAreas()))
            EXPECT_THAT(page->getOpaqueAreasAcross(area.midY(), area.midY()), testing::Contains(area));

        alone->setDensity(density);
        EXPECT_EQ(mostDifference(*drawn({placed.get()}, false), *drawn({alone}, false)), 0);
        // New pixels for it leave none of its old areas behind.
        placed->update(Image(120, 40, Color4B{200, 100, 50, 90}));
        EXPECT_THAT(over(page->getOpaqueAreas()), testing::IsEmpty());
    }
}

/// A large picture that is transparent but for a patterned block at (left, top).
Image* figure(int left, int top) {
    Image* image = make<Image>(400, 300, Color4B{90, 40, 200, 0});
    const Image* block = pattern(120, 90, 7);
    for (int y = 0; y < block->getHeight(); ++y) {
        for (int x = 0; x < block->getWidth(); ++x) image->at(left + x, top + y) = block->at(x, y);
    }
    image->at(left + 5, top + 5).a = 128;
    return image;
}

TEST_F(Atlas, ALargePictureKeepsOnlyWhatShowsAndLooksAsItWouldWhole) {
    // In the middle, and against either corner, where the edge pixels must stand in beyond the picture as they do.
    for (const auto& [left, top] : {std::pair(140, 100), std::pair(280, 210), std::pair(0, 0)}) {
        SCOPED_TRACE(left);
        const Image* image = figure(left, top);
        const std::size_t before = Texture::getTotalBytes();
        const RefPtr<Texture> trimmed = load(*image, "figure.png");
        EXPECT_EQ(Texture::getTotalBytes() - before, 122u * 92 * sizeof(Color4B));
        EXPECT_EQ(trimmed->getContentSize(), Size(400, 300));
        ASSERT_NE(trimmed->getPage(), nullptr);
        EXPECT_EQ(trimmed->getPage()->getPixelsWide(), 122);
        // Turned and made smaller, so that all of it shows and is sampled between pixels.
        const auto whole = [&](Texture* texture) {
            scene()->removeAllChildren();
            Sprite* sprite = show(Sprite::createWithTexture(texture), {200, 200});
            sprite->setScale(0.8f);
            sprite->setRotation(13);
            return runtime().capture();
        };
        EXPECT_LE(mostDifference(*whole(trimmed.get()), *whole(Texture::create(*image))), 1);
        // Its quad, turned or upright, reaches no further than the part with its border, where all else is margin.
        whole(trimmed.get());
        for (const float rotation : {13.f, 0.f}) {
            scene()->getChildren().back()->setRotation(rotation);
            runtime().record(1, true);
            const std::span<const DrawList::Batch> batches = runtime().getDrawList().getBatches();
            ASSERT_EQ(batches.size(), 1u);
            ASSERT_EQ(batches[0].quads.size(), 1u);
            for (const Vertex& corner : batches[0].quads[0]) {
                EXPECT_THAT(corner.u, testing::AllOf(testing::Ge(0), testing::Le(1)));
                EXPECT_THAT(corner.v, testing::AllOf(testing::Ge(0), testing::Le(1)));
            }
        }
        const DrawList::Bounds bounds = runtime().getDrawList().getBatches()[0].bounds;
        // The block, and the border where it does not meet the picture's edge.
        EXPECT_THAT(bounds.right - bounds.left,
                    testing::AllOf(testing::Gt(120 * 0.8f), testing::Lt(122 * 0.8f + 0.01f)));
        EXPECT_THAT(bounds.top - bounds.bottom, testing::AllOf(testing::Gt(90 * 0.8f), testing::Lt(92 * 0.8f + 0.01f)));
        // Cut and made into its texture ahead, as a worker does, it is placed and drawn the same.
        std::optional<TrimmedImage> ahead = TextureAtlas::trim(*image);
        ASSERT_TRUE(ahead);
        ahead->makeTexture();
        EXPECT_EQ(ahead->part, nullptr);
        const RefPtr<Texture> placed =
            TextureCache::getInstance()->addImage(std::move(*ahead), "ahead" + std::to_string(left));
        ASSERT_NE(placed->getPage(), nullptr);
        EXPECT_EQ(placed->getPage()->getOpaqueAreas(), trimmed->getPage()->getOpaqueAreas());
        EXPECT_EQ(mostDifference(*whole(placed.get()), *whole(trimmed.get())), 0);
        // Decoded from its file a row at a time, never whole, it is cut the same.
        const Bytes file = image->encodePng();
        const std::optional<TrimmedImage> decoded = TrimmedImage::decode(file), cut = TrimmedImage::of(*image);
        ASSERT_TRUE(decoded && cut);
        EXPECT_EQ(std::tuple(decoded->left, decoded->top, decoded->width, decoded->height),
                  std::tuple(cut->left, cut->top, cut->width, cut->height));
        EXPECT_TRUE(std::ranges::equal(decoded->part->getPixels(), cut->part->getPixels()));
        EXPECT_FALSE(TrimmedImage::decode(std::span(file).first(file.size() / 2)));
    }
    // Nor is a picture with too little margin, or none at all, cut from its file.
    EXPECT_FALSE(TrimmedImage::decode(pattern(400, 300, 5)->encodePng()));
    EXPECT_FALSE(TrimmedImage::decode(Image(400, 300, Color4B{}).encodePng()));
    // New pixels of the whole size make it a whole texture again.
    const RefPtr<Texture> trimmed = load(*figure(10, 10), "figure.png");
    const Image* other = pattern(400, 300, 5);
    trimmed->update(*other);
    EXPECT_EQ(trimmed->getPage(), nullptr);
    expectDrawnAsAlone(trimmed.get(), *other);
}

TEST_F(Atlas, AFullFirstPageOpensASmallerOneBesideItWhichGrowsUpToTheFirstSize) {
    Pictures pictures;
    const auto add = [&](int count) { addSquares(pictures, count); };
    // Drawn once, so that the page is on the graphics card as it fills.
    add(4);
    drawn({pictures[0].first.get()}, false);
    Texture* page = pictures[0].first->getPage();
    ASSERT_EQ(page->getPixelsWide(), TextureAtlas::kFirstSide);
    // Four rows of four fill it.
    add(12);
    step();
    EXPECT_EQ(page->getPixelsWide(), TextureAtlas::kFirstSide);
    expectAllOn(page, pictures);
    // Grown, the page would be held at both sizes while its pictures are copied across.
    Pictures more;
    addSquares(more, 4);
    step();
    EXPECT_EQ(page->getPixelsHigh(), TextureAtlas::kFirstSide);
    Texture* next = more.back().first->getPage();
    EXPECT_NE(next, page);
    // Opened for a few pictures, the page beside costs only what they need, and grows as more come, up to the first
    // page's size.
    const auto pixelsOf = [](const Texture* texture) { return texture->getPixelsWide() * texture->getPixelsHigh(); };
    const int opened = pixelsOf(next);
    EXPECT_LE(opened, TextureAtlas::kFirstSide * TextureAtlas::kFirstSide / 2);
    for (const auto& [texture, image] : more) expectDrawnAsAlone(texture.get(), *image);
    drawn({more.back().first.get()}, false);
    addSquares(more, 8);
    step();
    EXPECT_GT(pixelsOf(next), opened);
    EXPECT_LE(next->getPixelsHigh(), TextureAtlas::kFirstSide);
    for (const auto& [texture, image] : more) expectDrawnAsAlone(texture.get(), *image);
}

TEST_F(Atlas, AFullPageAtItsLargestIsNotPackedAgainAtEveryFrameWhileNothingOnItChanges) {
    Pictures pictures;
    addSquares(pictures, 4);
    drawn({pictures[0].first.get()}, false);
    addSquares(pictures, 12);
    step();
    Texture* page = pictures[0].first->getPage();
    ASSERT_EQ(page->getPixelsWide(), TextureAtlas::kFirstSide);
    int tries = 0;
    std::function<bool()> before;
    before = TextureAtlas::getInstance().setLetGoOfUnused([&] {
        ++tries;
        return before();
    });
    for (int frame = 0; frame < 5; ++frame) drawn({pictures[0].first.get()}, false);
    const int triedWhileWaiting = tries;
    EXPECT_LE(triedWhileWaiting, 1);
    // A picture that goes from it leaves room that packing afresh may find.
    pictures.pop_back();
    drawn({pictures[0].first.get()}, false);
    EXPECT_EQ(tries, triedWhileWaiting + 1);
    TextureAtlas::getInstance().setLetGoOfUnused(before);
}

TEST_F(Atlas, RoomIsMadeOnOnePageAFrameSoThatNoTwoAreHeldAtBothSizesAtOnce) {
    // Sixteen squares fill the first page, and eight more one beside it, in four rows of two.
    Pictures pictures, beside;
    addSquares(pictures, 16);
    addSquares(beside, 8);
    Texture* first = pictures[0].first->getPage();
    Texture* second = beside[0].first->getPage();
    ASSERT_NE(first, second);
    ASSERT_EQ(second->getPixelsHigh(), TextureAtlas::kFirstSide);
    // With a square gone from each row of the first, and two from the other, both are packed afresh at their size.
    for (int row = 3; row >= 0; --row) pictures.erase(pictures.begin() + row * 4);
    beside.erase(beside.begin() + 7);
    beside.erase(beside.begin() + 4);
    step();
    const std::uint64_t firstBefore = first->getRevision(), secondBefore = second->getRevision();
    drawn({pictures[0].first.get()}, false);
    EXPECT_EQ((first->getRevision() != firstBefore) + (second->getRevision() != secondBefore), 1);
    drawn({pictures[0].first.get()}, false);
    EXPECT_NE(first->getRevision(), firstBefore);
    EXPECT_NE(second->getRevision(), secondBefore);
    EXPECT_EQ(second->getPixelsHigh(), TextureAtlas::kFirstSide);
    expectAllOn(first, pictures);
    expectAllOn(second, beside);
}

TEST_F(Atlas, ANearlyFullPageIsNotGrownBetweenFramesButForAPictureThatFindsNoRoom) {
    // Sixteen squares fill the first page, and four more one beside it, in two rows of two with a few rows below.
    Pictures pictures, beside;
    addSquares(pictures, 16);
    addSquares(beside, 4);
    Texture* second = beside[0].first->getPage();
    const int wide = second->getPixelsWide(), high = second->getPixelsHigh();
    // Grown, it would be held at both sizes for the frame, for pictures that may never come.
    for (int frame = 0; frame < 3; ++frame) drawn({beside[0].first.get()}, false);
    EXPECT_EQ(second->getPixelsWide(), wide);
    EXPECT_EQ(second->getPixelsHigh(), high);
    addSquares(beside, 1);
    EXPECT_GT(second->getPixelsWide() * second->getPixelsHigh(), wide * high);
    expectAllOn(second, beside);
}

TEST_F(Atlas, PicturesOfManySizesLieCloselyEnoughThatAFirstPageHoldsThemWithRoomToSpare) {
    // Rows each as high as their tallest picture would take nearly all of the page, and packed afresh still too much
    // to leave room: the page would grow between frames.
    constexpr int kWidths[] = {250, 60, 120, 90, 200, 40, 150, 30}, kHeights[] = {250, 40, 120, 60, 180, 30, 90};
    Pictures pictures;
    for (int index = 0; index < 52; ++index) {
        Image* image = pattern(kWidths[index % std::size(kWidths)], kHeights[index % std::size(kHeights)], index);
        pictures.emplace_back(load(*image, std::to_string(index) + ".png"), image);
    }
    Texture* page = pictures[0].first->getPage();
    drawn({pictures[0].first.get()}, false);
    step();
    EXPECT_EQ(page->getPixelsWide(), TextureAtlas::kFirstSide);
    EXPECT_EQ(page->getPixelsHigh(), TextureAtlas::kFirstSide);
    expectAllOn(page, pictures);
}

TEST_F(Atlas, APageWhosePicturesHaveMostlyGoneShrinksAndThoseLeftKeepTheirPixels) {
    // On the graphics card, but for a last picture whose pixels still wait to be uploaded, or all of them.
    for (const bool oneWaits : {true, false}) {
        SCOPED_TRACE(oneWaits);
        scene()->removeAllChildren();
        step();
        // Half translucent, so that pixels read back from the graphics card must not be premultiplied again.
        Pictures full, pictures;
        const auto add = [&](int count) { addSquares(pictures, count, 90); };
        // Sixteen squares fill the first page, and twelve more one beside it up to the same size.
        addSquares(full, 16, 90);
        add(12);
        Texture* page = pictures[0].first->getPage();
        ASSERT_NE(page, full[0].first->getPage());
        ASSERT_EQ(page->getPixelsWide() * page->getPixelsHigh(), TextureAtlas::kFirstSide * TextureAtlas::kFirstSide);
        drawn({pictures[0].first.get()}, false);
        pictures.resize(2);
        if (oneWaits) add(1);
        step();

        TextureAtlas::getInstance().shrink();
        EXPECT_LE(page->getPixelsWide() * page->getPixelsHigh(),
                  TextureAtlas::kFirstSide * TextureAtlas::kFirstSide / 2);
        expectAllOn(page, pictures);
        // A picture placed afterwards finds a place of its own beside them.
        add(1);
        expectAllOn(page, pictures);
    }
}

TEST_F(Atlas, APageShrinksOnlyToASizeWhereItsPicturesFitWithRoomToSpare) {
    // Sixteen squares fill the first page, and fourteen more one beside it up to the same size. Of those, one lies on
    // a page of a quarter of a square's height more than its own, with room below, and two side by side on one twice
    // as wide; three take two rows of a page twice as high, and eight, in four rows, leave too little room on any page
    // small enough to be worth the copy.
    struct Case {
        int left, wide, high;
    };
    const Case cases[] = {{1, 256, 512}, {2, 512, 512}, {3, 512, 1024}, {8, 1024, 1024}};
    for (const auto& [left, wide, high] : cases) {
        SCOPED_TRACE(left);
        Pictures pictures;
        Texture* first = startWithCachedSquares(pictures, 30);
        Texture* page = pictures[16].first->getPage();
        ASSERT_NE(page, first);
        ASSERT_EQ(page->getPixelsWide(), TextureAtlas::kFirstSide);
        ASSERT_EQ(page->getPixelsHigh(), TextureAtlas::kFirstSide);
        pictures.resize(16 + left);
        step();
        TextureCache::getInstance()->removeUnusedTextures();
        EXPECT_EQ(page->getPixelsWide(), wide);
        EXPECT_EQ(page->getPixelsHigh(), high);
        EXPECT_EQ(first->getPixelsWide(), TextureAtlas::kFirstSide);
        expectAllOn(first, Pictures(pictures.begin(), pictures.begin() + 16));
        expectAllOn(page, Pictures(pictures.begin() + 16, pictures.end()));
    }
}

TEST_F(Atlas, AFullPageWithGapsIsPackedAfreshAtItsSizeRatherThanGrown) {
    Pictures pictures;
    // A low shelf first, then four shelves of four, fill the first page to its last rows.
    addSquares(pictures, 1, 255, 60);
    addSquares(pictures, 16, 255, 230);
    Texture* page = pictures[0].first->getPage();
    for (int index = int(pictures.size()) - 1; index > 0; index -= 2) pictures.erase(pictures.begin() + index);
    step();
    // Its opaque areas are looked through once, so that they are in order of their rows as they lay.
    page->getOpaqueAreasAcross(0, TextureAtlas::kFirstSide);

    // Drawing makes room before it records.
    drawn({pictures[0].first.get()}, false);
    EXPECT_EQ(page->getPixelsWide(), TextureAtlas::kFirstSide);
    EXPECT_EQ(page->getPixelsHigh(), TextureAtlas::kFirstSide);
    for (const auto& [texture, image] : pictures) {
        EXPECT_EQ(texture->getPage(), page);
        // Its opaque middle has moved with it.
        const Vec2 middle = texture->toPage({0.5f, 0.5f}) * TextureAtlas::kFirstSide;
        EXPECT_TRUE(std::ranges::any_of(page->getOpaqueAreasAcross(middle.y, middle.y),
                                        [&](const Rect& area) { return area.contains(middle); }));
        expectDrawnAsAlone(texture.get(), *image);
    }
}

TEST_F(Atlas, APageThatFillsLetsGoOfThePicturesThatOnlyTheCacheHoldsRatherThanGrow) {
    // Whether the pictures that make it fill come while a frame is not recorded, and take room at once, or while one
    // is, and have room made before the next.
    for (const bool duringAFrame : {false, true}) {
        SCOPED_TRACE(duringAFrame);
        Pictures pictures;
        // Four rows of four fill the first page to its last rows; half of them are of an earlier view that has gone.
        Texture* page = startWithCachedSquares(pictures, 16);
        std::vector<std::string> earlier;
        for (int index = int(pictures.size()) - 1; index >= 0; index -= 2) {
            earlier.push_back(pictures[index].first->getName());
            pictures.erase(pictures.begin() + index);
        }
        step();
        if (duringAFrame) {
            drawn({pictures[0].first.get()}, false);
        } else {
            addSquares(pictures, 4, 255, 250, true);
        }
        EXPECT_EQ(page->getPixelsWide(), TextureAtlas::kFirstSide);
        EXPECT_EQ(page->getPixelsHigh(), TextureAtlas::kFirstSide);
        for (const std::string& name : earlier) EXPECT_EQ(TextureCache::getInstance()->getTextureForKey(name), nullptr);
        expectAllOn(page, pictures);
    }
}

TEST_F(Atlas, PicturesThatGoInTurnShrinkThePagesUnlessOnlyAScreenThatGoesOnAsked) {
    using enum TextureCache::PageSizes;
    // The calls that start the round, or start it again in the same frame, and whether the page then shrinks.
    const std::vector<std::pair<std::vector<TextureCache::PageSizes>, bool>> cases = {
        {{Keep}, false}, {{Shrink}, true}, {{Keep, Shrink}, true}, {{Shrink, Keep}, true}};
    for (std::size_t index = 0; index < cases.size(); ++index) {
        SCOPED_TRACE(index);
        const auto& [calls, shrinks] = cases[index];
        // A full first page, and one beside it as large, of which one picture stays.
        Pictures pictures;
        startWithCachedSquares(pictures, 30);
        Texture* page = pictures[16].first->getPage();
        ASSERT_EQ(page->getPixelsHigh(), TextureAtlas::kFirstSide);
        pictures.resize(17);
        step();
        for (const TextureCache::PageSizes call : calls) TextureCache::getInstance()->removeUnusedTexturesInTurn(call);
        stepFrames(3);
        EXPECT_EQ(page->getPixelsHigh() < TextureAtlas::kFirstSide, shrinks);
        expectAllOn(page, Pictures(pictures.begin() + 16, pictures.end()));
    }
}

TEST_F(Atlas, PicturesRemovedAtOnceForAChangeKeepThePagesSizeForTheRoundThatEndsItWhichShrinksThemIfNothingIsLeft) {
    // A full first page, and one beside it as large, of which one picture stays.
    Pictures pictures;
    startWithCachedSquares(pictures, 30);
    Texture* page = pictures[16].first->getPage();
    ASSERT_EQ(page->getPixelsHigh(), TextureAtlas::kFirstSide);
    pictures.resize(17);
    step();
    TextureCache::getInstance()->removeUnusedTextures(TextureCache::PageSizes::Keep);
    EXPECT_EQ(page->getPixelsHigh(), TextureAtlas::kFirstSide);
    TextureCache::getInstance()->removeUnusedTexturesInTurn();
    stepFrames(3);
    EXPECT_LT(page->getPixelsHigh(), TextureAtlas::kFirstSide);
    expectAllOn(page, Pictures(pictures.begin() + 16, pictures.end()));
}

TEST_F(Atlas, TextSharesThePagesAndDrawCallsOfThePicturesAroundItAndGoesOnceNoLongerDrawn) {
    const RefPtr<Texture> first = load(*pattern(30, 30, 0), "first.png"),
                          second = load(*pattern(20, 20, 5), "second.png");
    show(Sprite::createWithTexture(first.get()), {100, 100});
    Label* label = show(Label::createWithTTF(font(30), "薔薇"), {100, 100});
    show(Sprite::createWithTexture(second.get()), {110, 100});
    EXPECT_EQ(runtime().countDrawCalls(), 1);

    // Only the glyphs that no frame has drawn since the last time are forgotten.
    GlyphAtlas& glyphs = GlyphAtlas::getInstance();
    glyphs.forgetUndrawn();
    runtime().countDrawCalls();
    EXPECT_EQ(glyphs.forgetUndrawn(), 0u);
    label->removeFromParent();
    runtime().countDrawCalls();
    EXPECT_EQ(glyphs.forgetUndrawn(), 2u);
}

TEST(PageAreas, AddedAndForgottenOneAtATimeAreFoundAmongTheirRowsAsAfterAFreshSort) {
    std::mt19937 random(7);
    const auto anyRect = [&](int tallest = 120) {
        return Rect(float(random() % 1000), float(random() % 1000), float(8 + random() % 120),
                    float(8 + random() % tallest));
    };
    const auto reachingInto = [](std::span<const Rect> areas, const Rect& rect) {
        std::vector<Rect> found;
        std::ranges::copy_if(areas, std::back_inserter(found), [&](const Rect& area) { return area.intersects(rect); });
        std::ranges::sort(found, std::less(), [](const Rect& area) {
            return std::tuple(area.minX(), area.minY(), area.size.width, area.size.height);
        });
        return found;
    };
    // Sorted once, as a page's are when it is drawn; then pictures come and go between looks.
    TextureAreas areas;
    for (int index = 0; index < 300; ++index) areas.change().push_back(anyRect());
    for (int round = 0; round < 400; ++round) {
        const Rect probe = anyRect();
        ASSERT_EQ(reachingInto(areas.across(probe.minY(), probe.maxY()), probe), reachingInto(areas.get(), probe))
            << round;
        if (round % 3 > 0) {
            // Some taller than any before them.
            areas.add(anyRect(240));
            continue;
        }
        // Only those that reach into it go.
        const Rect gone = anyRect();
        const std::size_t kept = areas.get().size() - reachingInto(areas.get(), gone).size();
        areas.eraseOver(gone);
        EXPECT_THAT(reachingInto(areas.get(), gone), testing::IsEmpty());
        EXPECT_EQ(areas.get().size(), kept) << round;
    }
}

}  // namespace

TEST_F(Atlas, APageLeftWithAFewPicturesHandsThemToAnotherWithRoomAndGoes) {
    // Its pictures on the graphics card like those of the page that takes them, or still waiting to be uploaded.
    for (const bool drawnBefore : {true, false}) {
        SCOPED_TRACE(drawnBefore);
        Pictures pictures;
        // Sixteen squares fill the first page, and the next ones open another beside it.
        Texture* first = startWithCachedSquares(pictures, 16);
        ASSERT_EQ(first->getPixelsWide(), TextureAtlas::kFirstSide);
        drawn({pictures[0].first.get()}, false);
        Pictures next;
        addSquares(next, 4, 90, 250, true);
        const Texture* second = next.back().first->getPage();
        ASSERT_NE(second, first);
        std::erase_if(next, [&](const auto& picture) { return picture.first->getPage() != second; });
        if (drawnBefore) drawn({next[0].first.get()}, false);
        // The pictures of the screen before go from the first page, leaving places where the others fit.
        pictures.resize(12);
        step();
        const std::size_t secondBytes = std::size_t(second->getPixelsWide()) * second->getPixelsHigh() * 4;
        const std::size_t bytes = Texture::getTotalBytes();
        TextureCache::getInstance()->removeUnusedTextures();

        EXPECT_EQ(bytes - Texture::getTotalBytes(), secondBytes);
        EXPECT_EQ(first->getPixelsWide(), TextureAtlas::kFirstSide);
        pictures.insert(pictures.end(), next.begin(), next.end());
        expectAllOn(first, pictures);
    }
}
