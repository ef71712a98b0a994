/*
 * Checks how text is broken into lines, cut to a number of lines and typed out over time. Four
 * full-width characters fill a line in most cases, so the expected breaks can be counted by hand.
 * The typing tests advance the clock and then compare the visible text with the words in the
 * journal, after setting speed or debug mode in the shared UserConfig.
 */
#include "BaseClasses/AutoTypingLabel.h"
#include "BaseClasses/AutoTypingLayer.h"
#include "BaseClasses/BaseLabel.h"
#include "UtilClasses/UserConfig.h"
#include "tests/widgets/WidgetTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;

/// Room for four full-width characters of 20 points.
constexpr int kWidth = 85;

class TextTest : public WidgetTest {
protected:
    /// The lines that `text` breaks into, each followed by "|", or by ">" when its closing mark hangs.
    static std::string brokenLines(const std::string& text, int width) {
        std::string lines;
        for (const auto& line : AutoTypingText::breakIntoLines(text, font(20), width)) {
            lines += line.getLineText() + (line.getWrapMode() == AutoTypingText::WrapMode::Normal ? "|" : ">");
        }
        return lines;
    }
};

TEST_F(TextTest, ALabelConvertsBreaksAndCutsBetweenCharacters) {
    // Two lines hold eight characters, so ten are cut to seven and the mark, while eight stay
    // whole. A limit of 0 leaves just the mark, or nothing if the text was empty.
    const struct {
        const char* text;
        int lines;
        const char* expected;
    } cases[] = {{"a<br>b<BR>c<br />d", 9, "a\nb\nc\nd"},
                 {"あいうえおかきくけこ", 2, "あいうえおかき…"},
                 {"あいうえおかきく", 2, "あいうえおかきく"},
                 {"あ<br>い<br>う", 2, "あ\nい…"},
                 {"あ", 0, "…"},
                 {"", 0, ""}};
    for (const auto& each : cases) {
        auto* label = BaseLabel::createWithTTF(font(20), each.text, TextHAlignment::Left, kWidth);
        label->setAbbrForLine(each.lines, "…");
        EXPECT_EQ(label->getString(), each.expected);
    }
    EXPECT_FALSE(BaseLabel::createWithTTF({"absent.ttf"}, "a"));
}

TEST_F(TextTest, OnlyClosingMarksHangAndNoCharacterIsDropped) {
    // After four characters 5 points are left, too few for a fifth. A full stop or closing bracket
    // hangs there, but an exclamation mark moves down. Line breaks leave no empty lines, and a
    // width of 5, less than one character, still takes one per line.
    const struct {
        const char* text;
        int width;
        const char* expected;
    } cases[] = {{"あいうえ。お", kWidth, "あいうえ。>お|"},
                 {"あいうえ！", kWidth, "あいうえ|！|"},
                 {"あいうえ」", kWidth, "あいうえ」>"},
                 {"\nあ\n\nい\n", kWidth, "あ|い|"},
                 {"あい", 5, "あ|い|"},
                 {"\n", kWidth, ""}};
    for (const auto& each : cases) EXPECT_EQ(brokenLines(each.text, each.width), each.expected) << each.text;
}

TEST_F(TextTest, ARunOfClosingMarksTakesTheCharacterBeforeItToTheNextLine) {
    // Only a single mark may hang. With two, the line gives up its last character, え, which opens
    // the next line so that no mark has to.
    const struct {
        const char* text;
        int width;
        const char* expected;
    } cases[] = {{"あいうえ」。お", kWidth, "あいう|え」。お|"},
                 {"あいうえ）、", kWidth, "あいう|え）、|"},
                 {"あいうえ…」", kWidth, "あいう|え…」|"},
                 {"あいうえ……」か", kWidth, "あいう|え……」|か|"},
                 // A mark already on the line belongs to the run.
                 {"あいう」」。", kWidth, "あい|う」」。|"},
                 // The first mark fits, so only the second hangs.
                 {"あいう」。お", kWidth, "あいう」。>お|"},
                 // Nothing is left to go down with the run, so all of it stays.
                 {"あ」。い", 25, "あ」。>い|"},
                 {"」。あ", 25, "」。>あ|"}};
    for (const auto& each : cases) EXPECT_EQ(brokenLines(each.text, each.width), each.expected) << each.text;
}

TEST_F(TextTest, TheLayerTypesAtThePlayersSpeedAndATapHurriesIt) {
    auto* layer = show(AutoTypingLayer::create(font(20)));
    layer->setContentSize({kWidth, 100});
    layer->setAutoTypingFinishedCallback(note("finished"));
    // A higher setting types faster: the same two characters take 9, 6 or 3 frames.
    for (const auto& [speed, frames] : {std::pair{0, 9}, {1, 6}, {2, 3}}) {
        UserConfig::getInstance()->setTypingInterval(speed);
        layer->showText("あいうえおかきくけ");
        stepFrames(frames);
        EXPECT_THAT(shown(layer), ElementsAre("あい"));
    }
    layer->stopTyping();
    step(1);
    EXPECT_THAT(shown(layer), ElementsAre("あい"));
    // Made while typing is stopped, the tap shows its effect after the resume, when all nine
    // characters are out within three frames.
    tap({600, 1000});
    layer->resumeTyping();
    stepFrames(3);
    EXPECT_THAT(shown(layer), ElementsAre("あいうえ", "おかきく", "け"));
    EXPECT_LE(layer->getChildren()[1]->getBoundingBox().maxY(), layer->getChildren()[0]->getBoundingBox().minY());
    EXPECT_TRUE(layer->typingFinished);
    // The flag is already set here, but the callback follows only after a short wait.
    EXPECT_EQ(heard(), "");
    step(0.35);
    EXPECT_EQ(heard(), "finished");

    // This breaks into no lines at all, yet the end must still be reported.
    layer->showText("\n");
    step(0.4);
    EXPECT_EQ(heard(), "finished");
}

TEST_F(TextTest, TheLabelFinishesOnceByItselfOrWhenAsked) {
    auto* label = show(AutoTypingLabel::create(font(), ""));
    label->setTypingFinishedCallback(note("finished"));
    label->text = "あいう";
    label->startTyping(false);
    step(0.11);
    EXPECT_EQ(label->getString(), "あい");
    // Asking completes the text at once: this call still answers false, the next one true.
    EXPECT_FALSE(label->isTypingFinished(false));
    EXPECT_EQ(label->getString(), "あいう");
    EXPECT_TRUE(label->isTypingFinished(false));
    step(1);
    EXPECT_EQ(heard(), "finished");

    label->resetStatus();
    label->startTyping(false);
    step(1);
    EXPECT_EQ(heard(), "finished");
}

TEST_F(TextTest, StoryModeEndsAlsoUnderDebugAutoPlay) {
    struct Screen : Node, AutoTypingStoryScreen {
        void setTapIconVisibility(bool) override { events += "icon "; }
        void scriptTypingFinished() override { events += "next "; }
        std::string events;
    };
    auto* screen = show(make<Screen>());
    auto* label = AutoTypingLabel::create(font(), "");
    screen->addChild(Node::create());
    // A plain node lies between, so the label has to look further up than its parent to find the
    // screen.
    screen->getChildren().front()->addChild(label);
    label->text = "あいう";
    for (bool isDebugAutoPlay : {false, true}) {
        UserConfig::getInstance()->setDebugAutoPlayFlag(isDebugAutoPlay);
        // Without the reset the second pass would start from a label that has already finished.
        label->resetStatus();
        label->startTyping(true);
        step(0.2);
    }
    EXPECT_EQ(screen->events, "icon next ");
}

}  // namespace
