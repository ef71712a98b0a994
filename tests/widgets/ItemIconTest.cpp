#include "BaseClasses/BaseSprite.h"
#include "Models/Item/BaseItemModel.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine::color;
using ItemIconTest = EngineTest;

TEST_F(ItemIconTest, TheIconIsCentredOnItsFrameAndEitherMayBeAbsent) {
    const std::string icon = writePicture("icon.png", 20, 20, kRed);
    const std::string frame = writePicture("frame.png", 60, 40, kWhite);

    EXPECT_EQ(show(BaseItemModel::createThumbnailImage(icon, frame), {100, 100})->getContentSize(), Size(60, 40));
    EXPECT_EQ(pixelAt({100, 100}), kRed);
    EXPECT_EQ(pixelAt({120, 100}), kWhite);

    EXPECT_EQ(BaseItemModel::createThumbnailImage(icon, "")->getContentSize(), Size(20, 20));
    EXPECT_EQ(BaseItemModel::createThumbnailImage("", "")->getContentSize(), Size());
}

}  // namespace
