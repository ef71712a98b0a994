/*
 * Runs popup, cut-in, particle and shader effects on a test scene and checks where the nodes end
 * up, how long they take and what they leave on the screen. The tests start an effect, move time
 * on with step and look at the nodes in between, so the length of a step decides which moment a
 * check sees. Where several effects follow one pattern, a table holds the expected values and a
 * loop plays its rows.
 */
#include "Animations/CommonAction.h"
#include "Animations/GreyScaleSprite.h"
#include "Animations/PopUpAnimation.h"
#include "Animations/SepiaSprite.h"
#include "Animations/StoryAction.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Layer.h"
#include "tests/popups/PopupsTest.h"

using engine::Node;

namespace {

using AnimationTest = PopupsTest;
using CutIn = StoryAction::CutInType;

// The two steps bracket the expected end of the action. For 1.2 seconds the node is looked at
// after 1.15, when one action must still run, and after 1.25, when none may. Changing a duration
// by more than 0.05 seconds therefore fails here.
TEST_F(AnimationTest, FlightsEndWhereAndWhenTheyShould) {
    constexpr Vec2 kStart{50, 60};
    constexpr Rect kArea{0, 100, 640, 500};
    const struct {
        RefPtr<engine::Action> action;
        double seconds;
        Vec2 end;
    } kCases[] = {
        {CommonAction::animationRecoveryTicket({400, 800}, {}), 1.2, {400, 800}},
        {CommonAction::animationCompleteDress1(kStart, kArea, {}), 0.9, {370, 500}},
        {CommonAction::animationCompleteDress2(kArea, {}), 0.9, {270, 500}},
        {CommonAction::slideInFromRight(1), 1.5, kStart},
        {PopUpAnimation::makePresentMovement(), 2.7, kStart},
    };
    for (const auto& c : kCases) {
        Node* node = show(Node::create(), kStart);
        node->runAction(c.action);
        step(c.seconds - 0.05);
        EXPECT_EQ(node->getNumberOfRunningActions(), 1) << c.seconds;
        step(0.1);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0) << c.seconds;
        EXPECT_LT(node->getPosition().distance(c.end), 0.01) << c.seconds;
    }
}

// The popup holds just the still, so the calls that look for other parts have to cope without
// them. The step adds up to 3.3 + 16 + 0.8 = 20.1 seconds, after which the still must rest at its
// final place and scale.
TEST_F(AnimationTest, RewardAnimationsMoveThePartsThatExist) {
    const auto popup = opened(Popup::createEmpty({400, 400}));
    Node* still = Node::create();
    popup->getContentLayer()->addChild(still, 0, PopUpAnimation::kStill);
    PopUpAnimation::animationPresentReceived(popup, 0.2f, 0.8f);
    PopUpAnimation::animationLetterReceived(popup, 1, 0.5f, 1.5f);
    PopUpAnimation::animationSpecialStory(popup, 1, 0.6f);
    PopUpAnimation::animationEventStill(popup, 1, 0.8f, 0.8f);
    step(3.3 + 10 * 1.6 + 0.8);
    EXPECT_LT(still->getPosition().distance({9, 37}), 0.5);
    EXPECT_FLOAT_EQ(still->getScale(), 0.75f);
}

TEST_F(AnimationTest, CutInsSlideThroughTheMiddleAndLeave) {
    const std::string picture = writePicture("cut.png", 10, 10);
    const struct {
        CutIn in, out;
        Vec2 side;
    } kCases[] = {
        {CutIn::InFromRight, CutIn::OutToRight, {960, 568}},  {CutIn::InFromLeft, CutIn::OutToLeft, {-320, 568}},
        {CutIn::InFromAbove, CutIn::OutUpwards, {320, 1704}}, {CutIn::InFromBelow, CutIn::OutDownwards, {320, -568}},
        {CutIn::FadeIn, CutIn::FadeOut, {320, 568}},          {CutIn::Show, CutIn::Hide, {320, 568}},
    };
    Node* layer = show(engine::Layer::create());
    for (const auto& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.in));
        // Leaving with nothing shown must add no node, or the first child read below would not be
        // the picture that comes in.
        StoryAction::cutIn(layer, c.out, picture);
        StoryAction::cutIn(layer, c.in, picture);
        // The reference keeps the picture alive after it has left the layer, so its last position
        // can still be read.
        const RefPtr<Node> shown = layer->getChildren().at(0);
        // A slide starts one whole layer away from the middle at (320, 568): 320 + 640 = 960 on
        // the right, 568 - 1136 = -568 below. Fades and plain showing start in the middle.
        EXPECT_EQ(shown->getPosition(), c.side);
        step(0.45);
        EXPECT_LT(shown->getPosition().distance({320, 568}), 0.01);
        EXPECT_EQ(shown->getOpacity(), 255);
        StoryAction::cutIn(layer, c.out, picture);
        step(0.65);
        EXPECT_LT(shown->getPosition().distance(c.side), 0.01);
        EXPECT_EQ(layer->getChildrenCount(), 0);
    }
    // Slides go by whole points, and from below the middle is found by whole points too.
    layer->setContentSize({641.5f, 1136.5f});
    // With the width taken as 641, the slide from the right starts at 320.5 + 641 = 961.5, while
    // from below x is the whole number 320.
    StoryAction::cutIn(layer, CutIn::InFromBelow, picture);
    StoryAction::cutIn(layer, CutIn::InFromRight, picture);
    EXPECT_EQ(layer->getChildren().at(0)->getPosition(), Vec2(320, -568));
    EXPECT_EQ(layer->getChildren().at(1)->getPosition(), Vec2(961.5f, 568));
}

TEST_F(AnimationTest, EveryParticleTypeComesAndGoes) {
    Node* layer = show(engine::Layer::create());
    for (int type = 0; type <= 7; ++type) {
        StoryAction::addParticle(layer, static_cast<StoryAction::ParticleType>(type));
        // Type 0 adds nothing, types 1 to 5 add one node, 6 and 7 add two. A node left behind by
        // one pass would spoil the count of the next.
        EXPECT_EQ(layer->getChildrenCount(), type == 0 ? 0 : type < 6 ? 1 : 2) << type;
        StoryAction::removeParticle(layer);
    }
    // An ordinary node that merely carries the particle tag has to survive the removal.
    layer->addChild(Node::create(), 0, StoryAction::kParticleTag);
    StoryAction::removeParticle(layer);
    EXPECT_EQ(layer->getChildrenCount(), 1);
}

// The three effects overlap on one layer. The flash is white after 0.1 seconds, and by 0.65 the
// turn and scale must be back at 0 and 1.
TEST_F(AnimationTest, ShakeBounceAndFlashLeaveThePictureAsItWas) {
    Node* layer = show(engine::Layer::create());
    StoryAction::shake(layer);
    StoryAction::bounce(layer);
    StoryAction::flash(layer);
    step(0.1);
    EXPECT_EQ(pixelAt({320, 568}), engine::color::kWhite);
    step(0.55);
    EXPECT_EQ(pixelAt({320, 568}), engine::color::kBlack);
    EXPECT_NEAR(layer->getRotation(), 0, 1e-4);
    EXPECT_NEAR(layer->getScale(), 1, 1e-4);
}

TEST_F(AnimationTest, ShaderSpritesKeepTheirLookAcrossTheBackground) {
    const std::string blue = writePicture("blue.png", 20, 20, Color3B(40, 120, 255));
    show(GreyScaleSprite::createSprite(blue), {50, 50});
    show(SepiaSprite::createSprite(blue), {150, 50});
    scene()->getEventDispatcher()->dispatchCustomEvent(engine::Director::kForegroundEvent);
    const Color3B grey = pixelAt({50, 50});
    const Color3B sepia = pixelAt({150, 50});
    // The picture has more blue than green and more green than red. Sepia must reverse that order
    // and grey must level it, so a sprite drawn without its shader fails both checks.
    EXPECT_TRUE(grey.r > 80 && grey.r == grey.g && grey.g == grey.b);
    EXPECT_TRUE(sepia.r > sepia.g && sepia.g > sepia.b);
}

}  // namespace
