/*
 * Checks how an item's icon and frame are composed into one thumbnail, by reading pixels from the
 * screen and by looking the result up in the texture cache. The composed texture is stored under a
 * key made from both names, so equal pairs share it, and a prefetch can prepare it under the same
 * key before a sprite asks for it. Pictures are written by each test, which makes missing files
 * and late arrivals easy to stage.
 */
#include "BaseClasses/BaseSprite.h"
#include "Models/Item/BaseItemModel.h"
#include "engine/render/TextureCache.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine::color;
using ItemIconTest = EngineTest;
constexpr Color3B kBlue{0, 0, 255};

TEST_F(ItemIconTest, TheIconIsCentredOnItsFrameAndEitherMayBeAbsent) {
    const std::string icon = writePicture("icon.png", 20, 20, kRed);
    const std::string frame = writePicture("frame.png", 60, 40, kWhite);

    // Centred on (100, 100), the frame spans 70 to 130 across and the icon 90 to 110, so x = 120
    // shows bare frame.
    EXPECT_EQ(show(BaseItemModel::createThumbnailImage(icon, frame), {100, 100})->getContentSize(), Size(60, 40));
    EXPECT_EQ(pixelAt({100, 100}), kRed);
    EXPECT_EQ(pixelAt({120, 100}), kWhite);

    EXPECT_EQ(BaseItemModel::createThumbnailImage(icon, "")->getContentSize(), Size(20, 20));
    // With neither picture there is still a sprite, only without a size, so callers need not check
    // for null here.
    EXPECT_EQ(BaseItemModel::createThumbnailImage("", "")->getContentSize(), Size());
    EXPECT_EQ(BaseItemModel::createThumbnailImage("", frame)->getContentSize(), Size(60, 40));
    EXPECT_EQ(BaseItemModel::createThumbnailImage(icon, "missing_frame.png")->getContentSize(), Size(20, 20));
}

TEST_F(ItemIconTest, ASoftIconBlendsWithItsFrameAndAWiderOneIsCutToIt) {
    const std::string frame = writePicture("frame.png", 40, 40, kBlue);
    // An alpha of 128 leaves 127 parts of 255 for the blue beneath, which gives (128, 0, 127).
    show(BaseItemModel::createThumbnailImage(writePicture("soft.png", 10, 10, {255, 0, 0, 128}), frame), {100, 100});
    show(BaseItemModel::createThumbnailImage(writePicture("wide.png", 80, 10, kRed), frame), {300, 100});

    EXPECT_EQ(pixelAt({100, 100}), Color3B(128, 0, 127));
    EXPECT_EQ(pixelAt({110, 110}), kBlue);
    // The icon is 80 wide but the frame only 40, so the thumbnail ends at 320: 319 is red, and 321
    // is already background.
    EXPECT_EQ(pixelAt({319, 100}), kRed);
    EXPECT_EQ(pixelAt({321, 100}), kBlack);
}

TEST_F(ItemIconTest, OneComposedPictureServesEveryUseUntilNoneShowsIt) {
    const std::string icon = writePicture("icon.png", 20, 20, kRed);
    const std::string frame = writePicture("frame.png", 60, 40, kWhite);
    auto* cache = engine::TextureCache::getInstance();

    RefPtr<BaseSprite> first = BaseItemModel::createThumbnailImage(icon, frame);
    RefPtr<BaseSprite> second = BaseItemModel::createThumbnailImage(icon, frame);
    EXPECT_EQ(first->getTexture(), second->getTexture());
    // The same frame with another icon must not hit the cached picture.
    EXPECT_NE(BaseItemModel::createThumbnailImage(frame, frame)->getTexture(), first->getTexture());
    // The key is copied now because it is needed after the texture itself may be gone.
    const std::string key = first->getTexture()->getName();
    EXPECT_NE(key.find(icon), std::string::npos) << "a journey finds a thumbnail by its icon";

    // The second sprite still uses the texture, so the first sweep has to spare it.
    first = nullptr;
    cache->removeUnusedTextures();
    EXPECT_NE(cache->getTextureForKey(key), nullptr);
    second = nullptr;
    step();
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->getTextureForKey(key), nullptr);
}

TEST_F(ItemIconTest, AThumbnailComposedAheadIsTheOneShownAndOneWithoutItsIconIsLeftToTheScreen) {
    const std::string frame = writePicture("frame.png", 60, 40, kWhite);
    const std::string ahead = BaseItemModel::thumbnailKey(writePicture("icon.png", 20, 20, kRed), frame);
    // "late.png" is not written in this test. Its key must stay empty in the cache, because a bare
    // frame stored there would be taken for the finished thumbnail.
    const std::string lacking = BaseItemModel::thumbnailKey("late.png", frame);
    auto* cache = engine::TextureCache::getInstance();
    bool done = false;
    BaseSprite::prefetch({ahead, lacking}, [&] { done = true; });
    step();
    ASSERT_TRUE(done);
    ASSERT_NE(cache->getTextureForKey(ahead), nullptr);
    EXPECT_EQ(cache->getTextureForKey(lacking), nullptr);

    // Asks by plain names, not by key, to prove that both ways lead to the same cached texture.
    BaseSprite* thumbnail = BaseItemModel::createThumbnailImage("icon.png", frame);
    EXPECT_EQ(thumbnail->getTexture(), cache->getTextureForKey(ahead));
    EXPECT_EQ(show(thumbnail, {100, 100})->getContentSize(), Size(60, 40));
    EXPECT_EQ(pixelAt({100, 100}), kRed);
    EXPECT_EQ(pixelAt({120, 100}), kWhite);
}

TEST_F(ItemIconTest, AnIconThatWasMissingIsLookedForAgain) {
    const std::string frame = writePicture("frame.png", 40, 40, kWhite);
    show(BaseItemModel::createThumbnailImage("late.png", frame), {100, 100});
    // Without its icon the frame is shown alone, but that result must not be reused once the file
    // exists.
    EXPECT_EQ(pixelAt({100, 100}), kWhite);

    writePicture("late.png", 10, 10, kRed);
    show(BaseItemModel::createThumbnailImage("late.png", frame), {300, 100});
    EXPECT_EQ(pixelAt({300, 100}), kRed);
}

TEST_F(ItemIconTest, OnADenserScreenTheThumbnailHasThePixelsOfItsPicturesAndTheirSizeInPoints) {
    // 1280 pixels across a design width of 640 make two pixels to the point.
    engine::Director::getInstance()->setFrameSize({1280, 2272});
    engine::Director::getInstance()->setDesignResolutionSize({640, 1136}, engine::ResolutionPolicy::FixedWidth);
    const test::TempFolder dense;
    engine::FileUtils::setDensePicturesPath(dense.path(), 2);
    const std::string frame = writePicture("frame.png", 40, 40, kWhite);
    const std::string sharp = writePicture("sharp.png", 10, 10, kRed);
    const std::string soft = writePicture("soft.png", 10, 10, kRed);
    // Frame and sharp icon get pictures of twice the pixels under the same relative names; the
    // soft icon has only its ordinary one.
    writePicture(dense.path() / frame, 80, 80, kWhite);
    writePicture(dense.path() / sharp, 20, 20, kRed);

    // The icon's density decides that of the thumbnail, even where the frame has a denser picture.
    // Either way it measures 40 points, with the icon from 95 to 105.
    const struct {
        std::string icon;
        float density;
    } cases[] = {{sharp, 2}, {soft, 1}};
    for (const auto& [icon, density] : cases) {
        BaseSprite* thumbnail = BaseItemModel::createThumbnailImage(icon, frame);
        EXPECT_EQ(thumbnail->getContentSize(), Size(40, 40)) << icon;
        EXPECT_EQ(thumbnail->getTexture()->getDensity(), density) << icon;
        show(thumbnail, {100, 100});
        EXPECT_EQ(pixelAt({100, 100}), kRed) << icon;
        EXPECT_EQ(pixelAt({110, 100}), kWhite) << icon;
    }
    // The dense folder is a static setting and its directory is removed with this test, so it is
    // reset for the next.
    engine::FileUtils::setDensePicturesPath("", 1);
}

}  // namespace
