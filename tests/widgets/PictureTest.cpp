/*
 * Follows pictures from a file or web address to the screen: deciphering, decoding ahead, caching,
 * reuse and release, and then the small animated widgets built on them. Tests advance frames by
 * hand with step(), because prefetched and downloaded pictures arrive frames after they are asked
 * for, and the counts expected after each frame pin down the pacing. The texture cache is the
 * state they share: a picture is looked up there by its path to learn whether it has been loaded,
 * without loading it. WebPictureTest adds a local server that records which paths were requested,
 * which tells a download from a cache hit.
 */
#include <openssl/evp.h>

#include <filesystem>

#include "Animations/Presentbox.h"
#include "BaseClasses/ASyncSprite.h"
#include "BaseClasses/CascadeOpacityLayer.h"
#include "BaseClasses/FavorableStatusBar.h"
#include "BaseClasses/Mailbox.h"
#include "BaseClasses/NarratorSprite.h"
#include "BaseClasses/Stillbook.h"
#include "BuildSettings.h"
#include "Models/Item/ItemModel.h"
#include "Models/ModelManager.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/StrUtils.h"
#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Redraw.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "tests/support/LocalWebServer.h"
#include "tests/widgets/WidgetTest.h"

namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using PictureTest = WidgetTest;

// Makes the contents of a protected file. The game's own helper returns Base64 text, while the
// files hold the raw cipher, so the text is decoded again.
std::string enciphered(const Bytes& plain) {
    const std::string text = CommonUtility::encryptToBase64ByAES(settings::kResourceKey, settings::kResourceIv,
                                                                 std::string(plain.begin(), plain.end()));
    Bytes cipher(text.size());
    const int length = EVP_DecodeBlock(cipher.data(), Bytes(text.begin(), text.end()).data(), text.size());
    // EVP_DecodeBlock counts the padding as data, so the length can be up to two bytes too long.
    // For example, 32 bytes of cipher become 44 characters and decode to 33; rounding down to
    // whole AES blocks of 16 gives 32 again.
    return {cipher.begin(), cipher.begin() + length / 16 * 16};
}

TEST_F(PictureTest, OnlyProtectedPathsAreDecipheredAndFailuresAreReported) {
    EXPECT_TRUE(
        BaseSprite::getTextureFromFile(writeFile("chara/thumbnail/a.png", enciphered(Image(4, 4).encodePng()))));
    // Looking like a protected path is not enough: "ab" stands where "12" does in the protected
    // path below, and "chara" is not at the start. Both files are plain and must load as they are.
    for (const char* plain : {"story/ab/thumbnail/a.png", "x/chara/thumbnail/a.png"}) {
        EXPECT_TRUE(BaseSprite::getTextureFromFile(writePicture(plain, 4, 4))) << plain;
    }
    // The first is a plain picture at a protected path, so deciphering spoils it. All three give
    // an empty sprite instead of null, but the empty path is not reported, which is why only two
    // events follow.
    for (const auto& path : {writePicture("story/12/thumbnail/a.png", 4, 4), std::string("absent.png"), {}}) {
        EXPECT_EQ(BaseSprite::create(path)->getContentSize(), Size());
    }
    EXPECT_THAT(host_.events, ElementsAre("System/FileNotReadError/story/12/thumbnail/a.png/1",
                                          "System/FileNotFoundError/absent.png/1"));
}

TEST_F(PictureTest, PrefetchedPicturesAreCachedBeforeTheyAreShownAndTheDoneComesAfterAll) {
    const std::string plain = writePicture("x/wide.png", 30, 20);
    const std::string hidden = writeFile("chara/thumbnail/b.png", enciphered(Image(6, 4).encodePng()));
    auto* cache = TextureCache::getInstance();
    int done = 0;
    // A path given twice and one that does not exist must neither hold up the callback nor make it
    // run twice.
    BaseSprite::prefetch({plain, hidden, "absent.png", plain}, [&] {
        ++done;
        EXPECT_TRUE(cache->getTextureForKey(plain) && cache->getTextureForKey(hidden));
    });
    // Even when the work is quick, the callback does not run inside the call to prefetch().
    EXPECT_EQ(done, 0);
    step();
    ASSERT_EQ(done, 1);
    EXPECT_EQ(cache->getTextureForKey(hidden)->getContentSize(), Size(6, 4));
    // Showing the picture later returns the very texture that was prefetched, not a second copy.
    EXPECT_EQ(BaseSprite::getTextureFromFile(plain), cache->getTextureForKey(plain));
    EXPECT_EQ(cache->getTextureForKey("absent.png"), nullptr);
    // A missing picture is reported once it is shown, not while it is fetched ahead.
    EXPECT_THAT(host_.events, testing::IsEmpty());
}

TEST_F(PictureTest, PicturesDecodedTogetherAreCachedAtOnceAsEachWouldBeWhereShownAndOnlyOnce) {
    const std::string cached = writePicture("x/cached.png", 4, 4);
    // Kept to prove that decoding a path again leaves its existing texture in place, since sprites
    // may already be using it.
    Texture* before = BaseSprite::getTextureFromFile(cached);
    const std::string red = writePicture("x/red.png", 30, 20, color::kRed);
    const std::string hidden = writeFile("chara/thumbnail/b.png", enciphered(Image(6, 4).encodePng()));
    const std::string large = writePicture("x/large.png", 1100, 300);
    BaseSprite::decodeNow({red, hidden, "absent.png", red, cached, large});

    // No step() comes before these checks: decodeNow() has to have filled the cache by the time it
    // returns.
    auto* cache = TextureCache::getInstance();
    EXPECT_EQ(cache->getTextureForKey(cached), before);
    EXPECT_EQ(cache->getTextureForKey(hidden)->getContentSize(), Size(6, 4));
    EXPECT_EQ(cache->getTextureForKey(large)->getContentSize(), Size(1100, 300));
    EXPECT_EQ(cache->getTextureForKey("absent.png"), nullptr);
    EXPECT_THAT(host_.events, testing::IsEmpty());
    auto* sprite = show(BaseSprite::create(red), {50, 50});
    EXPECT_EQ(sprite->getTexture(), cache->getTextureForKey(red));
    const RefPtr<Image> shot = runtime().capture();
    // Rows of the shot run from the top while the scene counts from the bottom, so y is turned
    // over.
    EXPECT_EQ(shot->at(50, shot->getHeight() - 50), color::kRed);
}

TEST_F(PictureTest, APictureTooLargeForAPageIsPrefetchedIntoATextureOfItsOwnLikeOneLoadedAtOnce) {
    // Opaque all over, so that nothing is trimmed away; one is fetched ahead, the other loaded when shown.
    const std::string ahead = writePicture("x/ahead.png", 1100, 300), late = writePicture("x/late.png", 1100, 300);
    BaseSprite::prefetch({ahead});
    step();
    const Texture* fetched = TextureCache::getInstance()->getTextureForKey(ahead);
    ASSERT_TRUE(fetched);
    const Texture* loaded = BaseSprite::getTextureFromFile(late);
    EXPECT_EQ(fetched->getContentSize(), loaded->getContentSize());
    EXPECT_EQ(fetched->getDensity(), loaded->getDensity());
    // The spans are copied into vectors because std::span has no comparison of its own.
    const auto areas = [](const Texture* texture) {
        const std::span<const Rect> found = texture->getOpaqueAreasAcross(0, 300);
        return std::vector<Rect>(found.begin(), found.end());
    };
    // The areas recorded for the opaque parts have to agree too, not only the size, or the same
    // picture would be treated differently depending on how it was loaded.
    EXPECT_EQ(areas(fetched), areas(loaded));
    EXPECT_THAT(areas(fetched), ElementsAre(Rect(0, 0, 1100, 300)));
}

TEST_F(PictureTest, APrefetchHoldsWhatIsCachedAlreadyUntilItsEndThoughARoundOfRemovalsIsUnderWay) {
    auto* cache = TextureCache::getInstance();
    const std::string cached = writePicture("x/cached.png", 30, 20);
    ASSERT_TRUE(BaseSprite::getTextureFromFile(cached));
    step();
    // The round lets go of it in the next frame, when the prefetch's own picture arrives too.
    cache->removeUnusedTexturesInTurn();
    bool isThere = false;
    // The check runs inside the callback, because the hold on the cached picture is only promised
    // until then.
    BaseSprite::prefetch({cached, writePicture("x/new.png", 4, 4)},
                         [&] { isThere = cache->getTextureForKey(cached) != nullptr; });
    step();
    EXPECT_TRUE(isThere);
}

TEST_F(PictureTest, PicturesKeptForLaterComeAScreenfulAFrameUnlessOneIsWantedOrAPrefetchWaits) {
    std::vector<std::string> screenfuls;
    for (const char* name : {"a", "b", "c", "d", "e"})
        screenfuls.push_back(writePicture(std::string("kept/") + name + ".png", 640, 1136));
    auto* cache = TextureCache::getInstance();
    // Counts how many are in the cache by now without loading any, so it can be asked between
    // frames without disturbing the pacing.
    const auto cached = [&] {
        return std::ranges::count_if(screenfuls, [&](const auto& path) { return cache->getTextureForKey(path); });
    };
    BaseSprite::keepDecoded(screenfuls);
    step();
    // Each picture fills a screen, so only one is taken per frame.
    EXPECT_EQ(cached(), 1);
    step();
    EXPECT_EQ(cached(), 2);
    // One that is shown now, by the game's loader or the engine's, is taken at once as it was decoded, not read again.
    for (const int waiting : {3, 4}) std::filesystem::remove(FileUtils::fullPathForFilename(screenfuls[waiting]));
    EXPECT_TRUE(BaseSprite::getTextureFromFile(screenfuls[3]));
    EXPECT_TRUE(Sprite::create(screenfuls[4]));
    // Two came in their turn and two were asked for directly. Their files are gone, so the latter
    // can only have come from what was decoded earlier.
    EXPECT_EQ(cached(), 4);
    // What is waited for may be among them.
    int done = 0;
    BaseSprite::prefetch({writePicture("x/small.png", 4, 4)}, [&] { done = static_cast<int>(cached()); });
    step();
    // The prefetch names just one small picture, yet the kept one that remained is finished with
    // it: 4 + 1 = 5.
    EXPECT_EQ(done, 5);
}

TEST_F(PictureTest, AnUnhurriedPrefetchTakesAScreenfulAFrameUntilOneInAHurryComes) {
    auto* cache = TextureCache::getInstance();
    // Each part of the test writes to a folder of its own, so its pictures start out uncached.
    const auto screenfuls = [&](const std::string& folder) {
        std::vector<std::string> paths;
        for (const char* name : {"a", "b", "c"}) paths.push_back(writePicture(folder + name + ".png", 640, 1136));
        return paths;
    };
    const auto cached = [&](const std::vector<std::string>& paths) {
        return std::ranges::count_if(paths, [&](const auto& path) { return cache->getTextureForKey(path); });
    };

    // Left alone, it ends once the last has been taken in its turn.
    const std::vector<std::string> alone = screenfuls("alone/");
    int done = 0;
    // Stores the count at the moment of the callback: 0 means that it has not run, and 3 that all
    // were cached when it did.
    BaseSprite::prefetchUnhurried(alone, [&] { done = static_cast<int>(cached(alone)); });
    for (const int expected : {1, 2}) {
        step();
        EXPECT_EQ(cached(alone), expected);
        EXPECT_EQ(done, 0);
    }
    step();
    EXPECT_EQ(done, 3);

    // However small, no more than four a frame.
    std::vector<std::string> small;
    for (const char* name : {"1", "2", "3", "4", "5", "6"})
        small.push_back(writePicture(std::string("small/") + name + ".png", 8, 8));
    BaseSprite::prefetchUnhurried(small, [] {});
    // Six small pictures take two frames, four in the first and the remaining two in the second.
    for (const int expected : {4, 6}) {
        step();
        EXPECT_EQ(cached(small), expected);
    }

    // A prefetch that is waited for in a hurry takes them at once, and both end in its frame, the first first.
    const std::vector<std::string> hurried = screenfuls("hurried/");
    std::vector<std::string> ends;
    // The count goes into the text, so the order of the two callbacks and the state at the first
    // are checked together.
    BaseSprite::prefetchUnhurried(hurried, [&] { ends.push_back("unhurried " + std::to_string(cached(hurried))); });
    step();
    EXPECT_EQ(cached(hurried), 1);
    BaseSprite::prefetch({writePicture("hurried/small.png", 4, 4)}, [&] { ends.push_back("hurried"); });
    step();
    // One was cached a frame earlier, and the other two come in this single frame instead of one
    // by one.
    EXPECT_THAT(ends, ElementsAre("unhurried 3", "hurried"));
}

TEST_F(PictureTest, ASheetsFrameComesBeforeTheFileAndAFailedChangeKeepsThePicture) {
    // The frame is registered by its bare file name, and the sprite below finds it although its
    // path has a folder. The sizes, 8 and 20, tell which of the two was used.
    SpriteFrameCache::getInstance()->addSpriteFrame(Sprite::create(writePicture("sheet.png", 8, 8))->getSpriteFrame(),
                                                    "framed.png");
    const std::string path = writePicture("x/framed.png", 20, 20);
    EXPECT_EQ(BaseSprite::create(path, true)->getContentSize(), Size(8, 8));
    auto* sprite = BaseSprite::create(path, false);
    // A failed change must leave the old picture standing rather than an empty sprite.
    sprite->changeTo("absent.png");
    EXPECT_EQ(sprite->getContentSize(), Size(20, 20));
    // The frame cache is shared, and a leftover frame could stand in for a file in a later test.
    SpriteFrameCache::getInstance()->removeSpriteFrames();
}

// The fixture is the delegate of the sprites it loads, so heard() lists the pictures that were
// reported as loaded.
class WebPictureTest : public WidgetTest, public AsyncSpriteDelegate {
protected:
    // Keeps the last part of the address with its slash, as in "/old", because the server's
    // address in front of it is of no interest. note() returns a callback, which is called at
    // once.
    void didLoadImage(std::string url) override { note(url.substr(url.rfind('/')))(); }

    void serve(const std::string& path, Color3B color) {
        const Bytes png = Image(100, 50, color).encodePng();
        server_.serve(path, std::string(png.begin(), png.end()));
    }
    ASyncSprite* load(const std::string& path) {
        // A box of 80 by 80 centred on (100, 100) spans 60 to 140, which is the rectangle the
        // tests compare.
        auto* sprite = show(ASyncSprite::create(server_.url(path), {80, 80}, true), kPlace);
        sprite->setDelegate(this);
        return sprite;
    }

    static constexpr Vec2 kPlace{100, 100};
    test::LocalWebServer server_;
};

TEST_F(WebPictureTest, IsCachedForTenMinutesAndThenReplaced) {
    // The second round serves another colour at the same address, so grey can only appear if the
    // picture was really fetched again.
    for (Color3B color : {color::kRed, color::kGray}) {
        serve("/a", color);
        auto* sprite = load("/a");
        // The answer comes in one frame and its picture, decoded on a worker, in the next.
        stepFrames(2);
        // The picture is 100 by 50 but fills the square it was asked to fill.
        EXPECT_EQ(sprite->getBoundingBox(), Rect(60, 60, 80, 80));
        EXPECT_EQ(pixelAt(kPlace), color);

        // A host that names no cache folder keeps the picture in the game's own one.
        EXPECT_TRUE(std::filesystem::exists(FileUtils::getCachePath() + StrUtils::urlEncode(server_.url("/a"))));

        // 598 seconds are just within the ten minutes, so this load must come from the file; a
        // single request is recorded for both loads.
        Clock::advance(598);
        load("/a");
        EXPECT_EQ(pixelAt(kPlace), color);
        EXPECT_THAT(server_.takePaths(), ElementsAre("/a"));
        // The file's age counts from when it was really written, which a busy machine leaves some seconds after the
        // moment the test's clock stands at.
        Clock::advance(60);
    }
}

TEST_F(WebPictureTest, ALateAnswerIsCachedUnderItsOwnAddressAndNotShown) {
    serve("/old", color::kRed);
    auto* sprite = load("/old");
    // The sprite turns to another address before the first answer is in. That answer may still be
    // stored, but must neither replace the picture nor reach the delegate.
    sprite->loadImage(server_.url("/absent"), {80, 80});
    step(0.2);
    EXPECT_EQ(heard(), "");
    // The second address has no picture, so the loading icon, made of three pictures, stays up.
    EXPECT_THAT(shown(sprite), Contains(testing::StartsWith("common_loading_icon_")).Times(3));

    // Read from its file on a worker, it shows a frame later, and nothing shows meanwhile.
    sprite->loadImage(server_.url("/old"), {80, 80});
    EXPECT_THAT(shown(sprite), testing::IsEmpty());
    step();
    EXPECT_EQ(heard(), "/old");
    EXPECT_EQ(pixelAt(kPlace), color::kRed);
    // "/old" was requested only once, though it was shown after a second call: its late answer had
    // been cached.
    EXPECT_THAT(server_.takePaths(), ElementsAre("/old", "/absent"));
}

TEST_F(WebPictureTest, ALargePictureIsDecodedNearTheSizeItIsDrawnAtFromTheWebAndFromItsFile) {
    const Bytes png = Image(1600, 1600, Color4B(color::kRed)).encodePng();
    server_.serve("/large", std::string(png.begin(), png.end()));
    // The square is 80 points wide, so this is its width in real pixels. At one pixel to the
    // point, 1600 reduced by 20 gives 80, the lower end of the range allowed below.
    const float drawnPixels = 80 * Director::getInstance()->getPixelScale();
    for (const char* from : {"the web", "its file"}) {
        SCOPED_TRACE(from);
        std::vector<ASyncSprite*> sprites;
        // Many sprites ask for one address at the same time, and each has to end up with its
        // picture. In the second round the file answers instead of the server.
        for (int i = 0; i < 20; ++i) sprites.push_back(load("/large"));
        stepFrames(3);
        for (const ASyncSprite* sprite : sprites) {
            ASSERT_TRUE(sprite->getTexture());
            // Reduced by a whole factor to no less than the pixels it is drawn on, and to no more than twice them.
            EXPECT_GE(sprite->getTexture()->getPixelsWide(), drawnPixels);
            EXPECT_LE(sprite->getTexture()->getPixelsWide(), 2 * drawnPixels);
            EXPECT_EQ(sprite->getBoundingBox(), Rect(60, 60, 80, 80));
        }
        EXPECT_EQ(pixelAt(kPlace), color::kRed);
    }
    // Says nothing about how many requests were made, only that no other address was asked for.
    EXPECT_THAT(server_.takePaths(), testing::Each(testing::Eq("/large")));
}

TEST_F(PictureTest, TheGaugeCountsToThePlayersValuesAndStopsAtFull) {
    UserModel* user = ModelManager::getInstance()->getUserModel();
    user->setLovePA(95);
    user->setLovePB(40);
    // The gauge is created after the first values are set and starts from them, so the changes
    // below have something to count from.
    auto* gauge = show(FavorableStatusBar::create());
    user->setLovePA(120);
    user->setLovePB(30);
    gauge->update(true);
    step(0.11);
    // Both counts are under way, 95 going up to 97 and 40 going down to 38, and the sum follows
    // them: 97 + 38 = 135.
    EXPECT_THAT(shown(gauge), IsSupersetOf({"97", "38", "135"}));
    step(1);
    // A value of 120 counts as the full 100 in the sum as well, hence 100 + 30 = 130.
    EXPECT_THAT(shown(gauge), IsSupersetOf({"MAX", "30", "130", "common_favorable_status_bar_a_radius_left.png"}));

    user->setLovePB(100);
    step(1);
    // A change in the user model does not reach the gauge by itself; it shows the old value until
    // update() is called.
    EXPECT_THAT(shown(gauge), Contains("30"));
    // With false the new values appear without counting. Both gauges and their sum are then full,
    // which makes three.
    gauge->update(false);
    EXPECT_THAT(shown(gauge), Contains("MAX").Times(3));
}

TEST_F(PictureTest, TheLetterLoopsAndTheAlbumOpensOnce) {
    auto* letter = show(Mailbox::create(0.5f));
    auto* album = show(Stillbook::create(1));
    // The letter is started twice on purpose: a second start while it runs must not disturb its
    // timing.
    for (AnimatedIcon* icon : std::initializer_list<AnimatedIcon*>{letter, letter, album}) icon->startAnimation();
    step(1.7);
    EXPECT_THAT(shown(letter), ElementsAre("common_icon_mailbox_2.png"));
    EXPECT_THAT(shown(album), ElementsAre("still_received_book_3.png"));
    EXPECT_FALSE(album->isAnimation());
    // Its flips come with the frames of the slow motions beside it, a frame late at most, rather than in frames of
    // their own.
    const std::uint64_t changes = Redraw::count(), paced = Redraw::pacedCount();
    // The letter flips during this time, yet only the paced count may rise, so it causes no
    // drawing of its own.
    step(1.1);
    EXPECT_EQ(Redraw::count(), changes);
    EXPECT_GT(Redraw::pacedCount(), paced);
    // A running letter keeps its pictures past the end of a change of screen, which lets go of those not on show.
    TextureCache::getInstance()->removeUnusedTextures();
    EXPECT_TRUE(TextureCache::getInstance()->getTextureForKey("common/icon/mailbox/common_icon_mailbox_1.png"));
    letter->stopAnimation();
    EXPECT_FALSE(letter->isAnimation());
    // Stopped while its pictures are still being decoded, it does not start once they are in.
    auto* waiting = show(Mailbox::create(0.5f));
    // Without this the pictures would still be cached, and there would be no decoding to wait for.
    TextureCache::getInstance()->removeAllTextures();
    waiting->startAnimation();
    // It counts as running from the call on, even before its first picture can change.
    EXPECT_TRUE(waiting->isAnimation());
    waiting->stopAnimation();
    step(0.5);
    EXPECT_FALSE(waiting->isAnimation());
    EXPECT_THAT(shown(waiting), ElementsAre("common_icon_mailbox_4.png"));
    // Stopping calls off the animation, not the decoding, so the pictures still arrive in the
    // cache.
    EXPECT_TRUE(TextureCache::getInstance()->getTextureForKey("common/icon/mailbox/common_icon_mailbox_1.png"));
}

TEST_F(PictureTest, PresentsFlyOutOneAfterAnother) {
    // Writes "i" when a present starts and "." when an end is reported, so one string shows both
    // number and order.
    struct Watcher : PresentboxDelegate {
        void startItemAnimation(BaseItemModel*) override { events += "i"; }
        void didFinishItemAnimation() override { events += "."; }
        std::string events;
    } watcher;
    auto* box = show(Presentbox::create(0.5f));
    box->setDelegate(&watcher);
    box->startItemAnimation({make<ItemModel>(), make<ItemModel>()});
    // The first present starts within the call itself, while the second has to wait its turn.
    EXPECT_EQ(watcher.events, "i");
    step(10);
    // An empty list starts no present, so the record still holds just two "i".
    box->startItemAnimation({});
    EXPECT_EQ(watcher.events, "ii..");
}

TEST_F(PictureTest, ALongSpeechGetsTheTallPanel) {
    // One line fits the low panel of 174, and five lines need the one of 292.
    for (const auto& [serif, height] : {std::pair{"一行", 174}, {"1\n2\n3\n4\n5", 292}}) {
        const Node* panel = NarratorSprite::createWithSerif(serif, 11)->getChildren().front();
        // The panel hangs down from the narrator's origin: its top stays at 0 and only the lower
        // edge moves with the height.
        EXPECT_EQ(panel->getBoundingBox(), Rect(-240, -height, 500, height));
    }
}

TEST_F(PictureTest, ANarratorWithAShortLineShowsThePicturesItNamesForPrefetching) {
    // The files have to exist before the narrator is built, since only pictures that load can be
    // found in the cache afterwards.
    const std::vector<std::string> paths = NarratorSprite::picturesOf(11);
    // The character's pictures are enciphered.
    for (const std::string& path : paths)
        path.starts_with("chara/") ? writeFile(path, enciphered(Image(4, 4).encodePng())) : writePicture(path, 4, 4);
    // The node itself is not needed; building it loads its pictures, and each path named for
    // prefetching must be among them, or a prefetch would fetch something that is not shown.
    NarratorSprite::createWithSerif("一行", 11);
    for (const std::string& path : paths) EXPECT_TRUE(TextureCache::getInstance()->getTextureForKey(path)) << path;
}

TEST_F(PictureTest, ACascadingLayerForcesItsOpacityOnAllBelow) {
    auto* layer = CascadeOpacityLayer::create();
    Node *child = Node::create(), *grandchild = Node::create();
    layer->addChild(child);
    child->addChild(grandchild);
    // Ordinary cascading would multiply the two, 128 * 64 / 255, or about 32. This layer overrides
    // what its descendants set for themselves, grandchildren included, so 128 is expected.
    grandchild->setOpacity(64);
    layer->setOpacity(128);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 128);
}

}  // namespace
