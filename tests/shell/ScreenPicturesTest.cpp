#include <gmock/gmock.h>

#include "App/ScreenFactory.h"
#include "BaseClasses/UIGenerator.h"
#include "engine/render/TextureCache.h"
#include "layouts/mail/mail.h"
#include "layouts/present/present.h"
#include "tests/shell/ShellTest.h"

namespace {

using testing::AnyOfArray;
using testing::Contains;
using testing::Each;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::Not;

class ScreenPictures : public ShellTest {};

/// Every picture that the layout names is among those that the screen decodes ahead.
void expectDecodedAhead(LayerType screen, const char* layout) {
    SCOPED_TRACE(layout);
    const std::vector<std::string> pictures = UIGenerator::picturesNamedIn(layout);
    ASSERT_THAT(pictures, Not(IsEmpty()));
    EXPECT_THAT(pictures, Each(AnyOfArray(ScreenFactory::pictures(screen, {}))));
}

TEST_F(ScreenPictures, AScreenDecodesAheadThePicturesOfTheLayoutsThatNameIt) {
    expectDecodedAhead(LayerType::Presentbox, layout::presentbox::Buttons::kPath);
    expectDecodedAhead(LayerType::Presentbox, layout::presentbox::Cell::kPath);
    expectDecodedAhead(LayerType::PresentboxHistory, layout::presentbox::HistoryCell::kPath);
    // The history shows rows of its own, and none of the box's buttons.
    EXPECT_THAT(ScreenFactory::pictures(LayerType::PresentboxHistory, {}),
                Not(Contains(UIGenerator::picturesNamedIn(layout::presentbox::Buttons::kPath).front())));
}

TEST_F(ScreenPictures, APictureThatALayoutShowsAndTheScreenDidNotDecodeAheadIsFound) {
    const std::vector<std::string> ahead = ScreenFactory::pictures(LayerType::Mailbox, {});
    const std::string header = layout::mailbox::Header::kPath;
    const std::string boxButtons = layout::presentbox::Buttons::kPath;
    const std::vector<std::string> boxPictures = {
        "presentbox/presentbox_background_3.png", "presentbox/presentbox_button_history.png",
        "presentbox/presentbox_button_receive_2.png", "presentbox/presentbox_button_receive_1.png"};
    const std::string taken = "presentbox/presentbox_background_3.png";
    const struct {
        std::vector<std::string> ahead;
        std::vector<std::string> layouts;
        std::vector<std::string> taken;
        std::vector<std::string> missed;
    } kCases[] = {
        {ahead, {header, header}, {}, {}},
        // Each once, though the box's buttons show one of them twice.
        {ahead, {header, boxButtons}, {}, boxPictures},
        // A screen that decodes nothing ahead decodes all as it is built.
        {{}, {boxButtons}, {taken}, {}},
        // What the code made from a spot's picture counts as a layout's part does, once.
        {ahead, {header}, {taken, taken}, {taken}},
        {ahead, {header, boxButtons}, {taken}, boxPictures},
        {ahead, {}, {ahead.front()}, {}},
        // The loading overlay's pictures, which a screen built out of sight shows, are kept decoded for all.
        {ahead, {}, {"common/loading/normal/common_loading_normal_background.png"}, {}},
    };
    engine::TextureCache::getInstance()->keep("common/loading/normal/common_loading_normal_background.png");
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::PrintToString(c.layouts) + testing::PrintToString(c.taken));
        EXPECT_THAT(ScreenFactory::picturesMissedAhead(c.ahead, c.layouts, c.taken), ElementsAreArray(c.missed));
    }
}

TEST_F(ScreenPictures, AWitnessNotesTheLayoutsBuiltWhileItLives) {
    const UIGenerator::Witness outer;
    {
        const UIGenerator::Witness inner;
        UIGenerator::create(layout::mailbox::Header::kPath);
        EXPECT_THAT(inner.paths(), ElementsAreArray({layout::mailbox::Header::kPath}));
    }
    UIGenerator::create(layout::mailbox::Cell::kPath);
    EXPECT_THAT(outer.paths(), ElementsAreArray({layout::mailbox::Header::kPath, layout::mailbox::Cell::kPath}));
}

}  // namespace
