/*
 * Drives tutorial overlays by taps and checks which taps count as steps, which end the overlay and
 * which reach the screen beneath. The fixture is itself the delegate, so step numbers and the
 * finish land in its fields, while showOverlay() builds the overlay and puts it on the scene.
 * Tests that end with the overlay still up clear the scene themselves, because the back key has to
 * be on again when the fixture is destroyed.
 */
#include "Layers/Shared/TutorialBaseLayer.h"

#include "engine/input/EventDispatcher.h"
#include "engine/scene/NinePatch.h"
#include "tests/popups/PopupsTest.h"

using engine::Node;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Vec2 kOutside{100, 100};
constexpr Rect kHighlight{200, 500, 240, 100};
constexpr float kWidth = 380;

class TutorialOverlayTest : public PopupsTest, public TutorialDelegate {
protected:
    TutorialOverlayTest() { EventControl::backButtonEnabled = true; }
    ~TutorialOverlayTest() override { EXPECT_TRUE(EventControl::backButtonEnabled); }

    void goNextStep(int step) override { steps.push_back(step); }
    void finishedTutorial() override {
        ++finishes;
        // Read at the moment of the call, since afterwards the overlay is gone and nothing would
        // tell which came first.
        wasOnStageAtFinish = overlay_ && overlay_->getParent();
    }

    /// An overlay of `stepCount` steps with a highlight, and its text typed out unless told otherwise.
    TutorialBaseLayer* showOverlay(int stepCount, const std::string& text = "ようこそ", bool isTypedOut = true) {
        overlay_ = TutorialBaseLayer::createEmpty();
        overlay_->setDelegate(this);
        overlay_->setStepCount(stepCount);
        overlay_->setStencilRect(kHighlight);
        overlay_->showBalloonAndLabel(TutorialBaseLayer::balloonType::Right, {320, 300}, kWidth, text);
        scene()->addChild(overlay_, TutorialBaseLayer::kZOrder);
        // A step of 3 lets the short default text finish typing. A single frame leaves it
        // unfinished, and the next tap then completes the text instead of counting as a step.
        step(isTypedOut ? 3 : kFrame);
        return overlay_;
    }
    bool isShown() const { return overlay_ && overlay_->getParent(); }

    /// Counts the touches that reach the screen beneath inside the highlight.
    void addButtonBeneath() {
        Node* button = show(Node::create(), kHighlight.origin);
        button->setContentSize(kHighlight.size);
        auto* listener = engine::TouchListener::create(true);
        listener->onBegan = [this, button](const engine::Touch& touch) {
            const bool isInside = button->getBoundingBox().contains(touch.getLocation());
            // The bool adds 1 for a touch inside and 0 for one outside; returning it leaves
            // touches outside unclaimed.
            buttonTouches += isInside;
            return isInside;
        };
        scene()->getEventDispatcher()->addListener(listener, button);
    }

    std::vector<int> steps;
    int finishes = 0;
    bool wasOnStageAtFinish = false;
    int buttonTouches = 0;

private:
    // Weak, because the overlay may be destroyed once it leaves the stage; isShown() then finds
    // null and not a dangling pointer.
    WeakPtr<TutorialBaseLayer> overlay_;
};

TEST_F(TutorialOverlayTest, CountsItsStepsAndLeavesOnTheReleaseOfTheLastTap) {
    for (const int stepCount : {1, 3}) {
        steps.clear();
        finishes = 0;
        showOverlay(stepCount);
        EXPECT_FALSE(EventControl::backButtonEnabled);
        // Taps before the last: with three steps, two taps report 2 and 3. With one step the loop
        // does not run, and the delegate must hear of no step at all.
        for (int taps = 1; taps < stepCount; ++taps) {
            tap(kOutside);
            step();
        }
        touchDown(kOutside);
        EXPECT_TRUE(isShown()) << "the last tap ends the overlay only when it is released";
        touchUp(kOutside);
        step();

        std::vector<int> expected;
        for (int next = 2; next <= stepCount; ++next) expected.push_back(next);
        EXPECT_EQ(steps, expected);
        EXPECT_EQ(finishes, 1);
        EXPECT_TRUE(wasOnStageAtFinish) << "the host hears of the end before the overlay goes";
        EXPECT_FALSE(isShown());
        EXPECT_TRUE(EventControl::backButtonEnabled);
    }
}

TEST_F(TutorialOverlayTest, ATapWhileTheTextIsTypedOnlyCompletesIt) {
    // Forty characters are not typed out within one frame, so the first tap arrives in the middle
    // of the text.
    showOverlay(2, std::string(40, 'a'), false);
    tap(kOutside);
    step();
    EXPECT_THAT(steps, IsEmpty());
    tap(kOutside);
    step();
    EXPECT_THAT(steps, ElementsAre(2));
    scene()->removeAllChildren();
}

TEST_F(TutorialOverlayTest, WhenForcedOnlyATapOnTheHighlightEndsItAndReachesTheScreen) {
    addButtonBeneath();
    showOverlay(1)->setForceTouchInEffectiveRect(true);
    // The overlay has a single step, so either of these taps would end it if it counted.
    for (int taps = 0; taps < 2; ++taps) {
        tap(kOutside);
        step();
    }
    EXPECT_TRUE(isShown());
    EXPECT_EQ(buttonTouches, 0);

    tap(kHighlight.center());
    step();
    EXPECT_FALSE(isShown());
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(buttonTouches, 1);
}

TEST_F(TutorialOverlayTest, WithTouchesTurnedOffEveryTapGoesThroughAndNoStepIsCounted) {
    addButtonBeneath();
    showOverlay(2)->changeTouchFlage(false);
    tap(kHighlight.center());
    step();
    EXPECT_EQ(buttonTouches, 1);
    EXPECT_THAT(steps, IsEmpty());
    EXPECT_TRUE(isShown());
    scene()->removeAllChildren();
}

TEST_F(TutorialOverlayTest, TheBackKeyStaysOffUntilTheLastOfTwoOverlaysHasGone) {
    TutorialBaseLayer* first = showOverlay(1);
    const RefPtr<TutorialBaseLayer> second = TutorialBaseLayer::createEmpty();
    scene()->addChild(second, TutorialBaseLayer::kZOrder + 1);
    // The older overlay leaves first. If each one simply turned the key on again as it went, the
    // next check would fail.
    first->removeFromParent();
    EXPECT_FALSE(EventControl::backButtonEnabled);
    second->removeFromParent();
    EXPECT_TRUE(EventControl::backButtonEnabled);
}

TEST_F(TutorialOverlayTest, TheBalloonIsHighEnoughForItsTextAndWhatItShowsBelow) {
    const RefPtr<Node> extra = Node::create();
    extra->setContentSize({100, 50});
    TutorialBaseLayer* overlay = showOverlay(1);
    const auto heightFor = [&](const std::string& text, Node* below) {
        overlay->showBalloonAndLabel(TutorialBaseLayer::balloonType::Right, {320, 300}, kWidth, text, below);
        return overlay->getBalloon()->getContentSize().height;
    };
    EXPECT_EQ(heightFor("ようこそ", nullptr), 124);
    // The node is 50 high and the balloon grows by 55, for the short text as for the long one.
    EXPECT_EQ(heightFor("ようこそ", extra), 124 + 55);
    // Passing no node also takes extra out of the balloon before, so that it can be handed over
    // again afterwards.
    const float fiveLines = heightFor("一\n二\n三\n四\n五", nullptr);
    EXPECT_GT(fiveLines, 124);
    EXPECT_EQ(heightFor("一\n二\n三\n四\n五", extra), fiveLines + 55);
    EXPECT_EQ(extra->getParent(), overlay->getBalloon());
    EXPECT_FALSE(extra->isVisible()) << "what is below the text waits for the text";
    step(3);
    EXPECT_TRUE(extra->isVisible());
    // The RefPtr keeps extra alive when the balloon lets go of it, so its parent can still be
    // asked for.
    heightFor("ようこそ", nullptr);
    EXPECT_FALSE(extra->getParent()) << "the next balloon drops it";
    overlay->removeFromParent();
}

TEST_F(TutorialOverlayTest, AGuideWithoutTextsIsLoggedAndStillShown) {
    const RefPtr<TutorialBaseLayer> overlay =
        TutorialBaseLayer::createWithType(UserConfig::TutorialFirstAccessType::StatusOther);
    ASSERT_TRUE(overlay);
    EXPECT_THAT(takeErrors(), ElementsAre(testing::HasSubstr("マッチするキーがありません / 9")));
    overlay->showBalloonAndLabelByModel(TutorialBaseLayer::balloonType::Right, {320, 300}, kWidth);
    scene()->addChild(overlay, TutorialBaseLayer::kZOrder);
    step(1);
    // No step count was set on this overlay, and one tap is enough to end it.
    tap(kOutside);
    step();
    EXPECT_FALSE(overlay->getParent());
    takeErrors();
}

}  // namespace
