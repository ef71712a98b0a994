#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/KeptLayers.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ClippingRectNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/LayerGradient.h"
#include "engine/scene/NinePatch.h"
#include "engine/scene/RenderTarget.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using color::kBlack, color::kRed, color::kWhite;

namespace {

constexpr Color3B kGreen{0, 255, 0}, kBlue{0, 0, 255};

Node* box(Color4B color, Rect area) {
    Node* node = LayerColor::create(color, area.size.width, area.size.height);
    node->setPosition(area.origin);
    return node;
}

/// A square with a border of another colour.
Image* framed(int side, int border, Color4B edge, Color4B middle) {
    Image* image = make<Image>(side, side, edge);
    for (int y = border; y < side - border; ++y) std::fill_n(&image->at(border, y), side - 2 * border, middle);
    return image;
}

/// 20 x 20: red and green above, blue and white below.
Image* quarters() {
    Image* image = make<Image>(20, 20);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) image->at(x, y) = y < 10 ? (x < 10 ? kRed : kGreen) : (x < 10 ? kBlue : kWhite);
    }
    return image;
}

Sprite* spriteOf(const Image* image) {
    return Sprite::createWithTexture(Texture::create(*image));
}

class Drawing : public EngineTest {
protected:
    Drawing() { Director::getInstance()->setFrameSize({200, 200}); }

    /// Draws the first frame into a texture that keeps it, as a window does.
    void drawFirstFrame() {
        const Size frame = Director::getInstance()->getFrameSize();
        kept_ = RefPtr<Texture>::adopt(new Texture(frame.width, frame.height));
        runtime().record(scale());
        graphics::drawToTexture(runtime().getDrawList(), *kept_, kBlack);
        runtime().markShown();
    }

    /// Brings the kept texture up to this frame, drawing only what has changed, and expects the pixels that drawing all
    /// of it gives, with what the window leaves out as hidden.
    void expectRedrawnAsDrawn(const std::string& what) {
        runtime().record(scale());
        graphics::redrawTexture(runtime().getDrawList(), runtime().getShownList(), *kept_, kBlack);
        runtime().markShown();
        const RefPtr<Image> redrawn = graphics::readDrawnTexture(*kept_), drawn = runtime().capture();
        EXPECT_TRUE(std::ranges::equal(redrawn->getPixels(), drawn->getPixels())) << what;
    }

    static float scale() {
        return Director::getInstance()->getFrameSize().width / Director::getInstance()->getVisibleSize().width;
    }

    RefPtr<Texture> kept_;

    void expectPixels(std::initializer_list<std::pair<Vec2, Color3B>> pixels) {
        for (const auto& [point, expected] : pixels) {
            const Color3B found = pixelAt(point);
            const int error = std::max(
                {std::abs(found.r - expected.r), std::abs(found.g - expected.g), std::abs(found.b - expected.b)});
            EXPECT_LE(error, 3) << testing::PrintToString(found) << " at " << testing::PrintToString(point);
        }
    }
};

TEST_F(Drawing, FollowsZOrderThenArrivalWithNegativeChildrenUnderTheirParent) {
    Node* parent = show(box(kRed, {0, 0, 50, 50}));
    parent->addChild(box(kWhite, {30, 0, 5, 50}), 1);
    parent->addChild(box(kGreen, {10, 0, 30, 50}));
    parent->addChild(box(kBlue, {20, 0, 20, 50}));
    parent->addChild(box(kWhite, {0, 0, 60, 50}), -1);
    expectPixels({{{5, 5}, kRed}, {{15, 5}, kGreen}, {{25, 5}, kBlue}, {{32, 5}, kWhite}, {{55, 5}, kWhite}});
}

TEST_F(Drawing, ALiftedNodeLiesOverAllOfItsGatheringButKeepsItsClipAndWhatComesLater) {
    Node* view = show(Node::create());
    view->setGathersLifted(true);
    Node* page = ClippingRectNode::create({40, 50});
    view->addChild(page);
    Node* item = box(kGreen, {0, 0, 40, 50});
    page->addChild(item);
    Node* mark = box(kBlue, {20, 0, 40, 50});
    mark->setLifted(true);
    item->addChild(mark);
    view->addChild(box(kRed, {30, 0, 50, 50}), 1000);
    show(box(kWhite, {50, 0, 50, 50}));
    expectPixels({{{10, 5}, kGreen}, {{25, 5}, kBlue}, {{35, 5}, kBlue}, {{45, 5}, kRed}, {{55, 5}, kWhite}});

    // Without a gathering it is drawn where it lies.
    view->setGathersLifted(false);
    expectPixels({{{25, 5}, kBlue}, {{35, 5}, kRed}});
}

TEST_F(Drawing, BlendsByModeOpacityAndTint) {
    const std::pair<BlendMode, Color3B> cases[] = {
        {BlendMode::Normal, {178, 50, 50}}, {BlendMode::Add, {228, 100, 100}}, {BlendMode::Multiply, {100, 50, 50}}};
    show(box({100, 100, 100, 255}, {0, 0, 50, 50}));
    Sprite* sprite = show(spriteOf(make<Image>(20, 20, Color4B(kWhite, 128))), {10, 10});
    sprite->setColor(kRed);
    for (const auto& [mode, expected] : cases) {
        sprite->setBlendMode(mode);
        expectPixels({{{10, 10}, expected}});
    }
}

TEST_F(Drawing, SpritesAreUprightAndFlipAndRotateClockwise) {
    Sprite* sprite = show(spriteOf(quarters()), {10, 10});
    expectPixels({{{5, 15}, kRed}, {{15, 15}, kGreen}, {{5, 5}, kBlue}});
    sprite->setFlippedX(true);
    expectPixels({{{5, 15}, kGreen}, {{15, 5}, kBlue}});
    sprite->setFlippedX(false);
    sprite->setRotation(90);
    expectPixels({{{15, 15}, kRed}, {{15, 5}, kGreen}});
}

TEST_F(Drawing, ASheetFrameIsTurnedBackAndPlacedInItsUntrimmedSize) {
    quarters()->saveToFile("sheets/all.png");
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(writeFile("sheets/all.plist", R"(<plist><dict>
        <key>metadata</key><dict><key>textureFileName</key><string>all.png</string></dict>
        <key>frames</key><dict><key>top.png</key><dict>
            <key>frame</key><string>{{0,0},{10,20}}</string><key>rotated</key><true/>
            <key>offset</key><string>{10,0}</string><key>sourceSize</key><string>{30,20}</string>
        </dict></dict></dict></plist>)")));
    Sprite* sprite = show(Sprite::create(), {15, 10});
    ASSERT_TRUE(sprite->setSpriteFrame("top.png"));
    EXPECT_EQ(sprite->getContentSize(), Size(30, 20));
    expectPixels({{{25, 15}, kGreen}, {{25, 5}, kRed}, {{15, 10}, kBlack}});
}

TEST_F(Drawing, ANinePatchKeepsItsBorderAtAnySize) {
    framed(30, 5, kRed, kGreen)->saveToFile("frame.png");
    NinePatch* patch = show(NinePatch::create("frame.png"), {100, 50});
    patch->setContentSize({200, 100});
    expectPixels({{{4, 50}, kRed}, {{5, 50}, kGreen}, {{194, 94}, kGreen}, {{100, 95}, kRed}, {{100, 100}, kBlack}});
    patch->setContentSize({8, 100});
    expectPixels({{{95, 50}, kBlack}, {{96, 50}, kRed}, {{100, 50}, kGreen}, {{104, 50}, kBlack}});
}

TEST_F(Drawing, ScissorAndStencilClipsNestAndLeaveNoTrace) {
    Sprite* ring = spriteOf(framed(100, 30, kWhite, {}));
    ring->setPosition(50, 50);
    ClippingNode* outer = ClippingNode::create(ring);
    outer->setAlphaThreshold(0.01f);
    ClippingNode* inner = ClippingNode::create(box(kWhite, {0, 0, 20, 200}));
    inner->setInverted(true);
    inner->addChild(box(kRed, {0, 0, 200, 200}));
    outer->addChild(box(kGreen, {0, 0, 200, 200}));
    outer->addChild(inner);
    show(ClippingRectNode::create({200, 80}))->addChild(outer);
    // A later clip must not find the earlier ones' pixels let through.
    show(ClippingNode::create(box(kWhite, {150, 0, 10, 10})))->addChild(box(kBlue, {0, 0, 200, 200}));

    expectPixels({{{10, 10}, kGreen},
                  {{50, 10}, kRed},
                  {{50, 50}, kBlack},
                  {{50, 90}, kBlack},
                  {{120, 10}, kBlack},
                  {{155, 5}, kBlue}});
    outer->setAlphaThreshold(1);
    expectPixels({{{50, 50}, kRed}});
}

TEST_F(Drawing, ARenderTargetDrawsDetachedNodesAndItsTextureIsUpsideDown) {
    Sprite* source = spriteOf(quarters());
    source->setPosition(310, 310);
    RenderTarget* target = RenderTarget::create(30, 20);
    target->setViewOrigin({300, 300});
    target->render({source, box({kBlue, 128}, {325, 300, 5, 20})});
    ASSERT_TRUE(target->saveToFile("shots/target.png"));

    Image saved;
    ASSERT_TRUE(saved.initWithImageFile("shots/target.png"));
    EXPECT_EQ(saved.at(5, 5), Color4B(kRed));
    EXPECT_EQ(saved.at(22, 5).a, 0);
    EXPECT_EQ(saved.at(27, 5), Color4B(kBlue, 128));

    show(Sprite::createWithTexture(target->getTexture()), {15, 10});
    step();
    expectPixels({{{5, 5}, kRed}, {{5, 15}, kBlue}});
}

TEST_F(Drawing, ARenderTargetOfTwiceTheDensityHasTwiceThePixelsOverTheSamePoints) {
    Sprite* source = spriteOf(quarters());
    source->setPosition(310, 310);
    RenderTarget* target = RenderTarget::create(30, 20, 2);
    target->setViewOrigin({300, 300});
    target->render({source, box(kBlue, {325, 300, 5, 20})});
    const RefPtr<Image> drawn = target->toImage();
    ASSERT_EQ(std::pair(drawn->getWidth(), drawn->getHeight()), std::pair(60, 40));
    EXPECT_EQ(target->getTexture()->getContentSize(), Size(30, 20));
    EXPECT_EQ(drawn->at(10, 10), Color4B(kRed));
    EXPECT_EQ(drawn->at(45, 10).a, 0);
    EXPECT_EQ(drawn->at(51, 10), Color4B(kBlue));
    EXPECT_EQ(RenderTarget::create(30, 20, 0), nullptr);
}

TEST_F(Drawing, AShaderPaintsItsSpriteAndABrokenOneIsReportedAndSkipped) {
    Sprite* sprite = show(spriteOf(quarters()), {10, 10});
    sprite->setShader(
        Shader::create("varying vec2 v_texCoord; uniform sampler2D u_texture;"
                       "void main() { gl_FragColor = texture2D(u_texture, v_texCoord).bgra; }"));
    expectPixels({{{5, 15}, kBlue}});
    sprite->setShader(Shader::create("not a shader"));
    expectPixels({{{5, 15}, kRed}});
    EXPECT_THAT(loggedErrors(), testing::SizeIs(1));
}

TEST_F(Drawing, GradientsRunAlongTheirDirectionAndBordersAreCentredOnTheEdges) {
    show(LayerGradient::create(kRed, kBlue, {1, 0}));
    show(DrawNode::create())->drawPolygon({{20, 20}, {20, 180}, {180, 180}, {180, 20}}, {}, 6, kGreen);
    expectPixels(
        {{{0, 9}, kRed}, {{199, 9}, kBlue}, {{100, 100}, {127, 0, 128}}, {{17, 17}, kGreen}, {{22, 99}, kGreen}});
    EXPECT_NE(pixelAt({23, 99}), kGreen);
    EXPECT_NE(pixelAt({16, 99}), kGreen);
}

TEST_F(Drawing, APageTurnsInPerspectiveShowsItsBackAndIsHitWhereItIsSeen) {
    Node* page = show(box(kRed, {0, 0, 80, 80}));
    page->setIgnoreAnchorPointForPosition(false);
    page->setAnchorPoint(anchor::kLeft);
    page->setPosition(100, 100);
    page->setRotationY(60);
    expectPixels({{{138, 140}, kRed}, {{101, 140}, kBlack}, {{145, 100}, kBlack}});
    EXPECT_TRUE(page->containsWorldPoint({138, 141}));
    page->setRotationY(180);
    expectPixels({{{30, 100}, kRed}, {{110, 100}, kBlack}});
    EXPECT_EQ(page->getBoundingBox(), Rect(20, 60, 80, 80));
}

TEST_F(Drawing, QuadsShareDrawCallsOnlyWhereThatCannotChangeThePicture) {
    Texture* texture = Texture::create(Image(10, 10, kGreen));
    for (int row = 0; row < 10; ++row) {
        show(box(kRed, {0, row * 20, 100, 20}));
        show(Sprite::createWithTexture(texture), {10, row * 20 + 10});
    }
    EXPECT_EQ(runtime().countDrawCalls(), 2);
    show(box(kBlue, {0, 0, 20, 20}));
    EXPECT_EQ(runtime().countDrawCalls(), 3);
    expectPixels({{{10, 10}, kBlue}, {{10, 190}, kGreen}});
}

TEST_F(Drawing, OnlyAFrameThatWouldLookDifferentNeedsDrawing) {
    Sprite* sprite = show(spriteOf(quarters()), {10, 10});
    Node* offScreen = show(box(kRed, {500, 0, 10, 10}));
    Sprite* underPopup = show(spriteOf(quarters()), {120, 120});
    show(box(kBlue, {90, 90, 80, 80}));
    const std::pair<std::function<void()>, bool> changes[] = {
        {[] {}, true},
        {[] {}, false},
        {[&] { offScreen->setPositionX(600); }, false},
        {[&] { underPopup->setPosition(130, 125); }, false},
        {[&] { underPopup->setPosition(160, 125); }, true},
        {[&] { sprite->setOpacity(254); }, true},
        {[&] { sprite->getTexture()->update(Image(1, 1, kRed)); }, true},
        {[&] { sprite->setVisible(false); }, true},
    };
    for (const auto& [change, needsDrawing] : changes) {
        change();
        EXPECT_EQ(runtime().record(1), needsDrawing);
        if (needsDrawing) runtime().markShown();
    }
}

/// Counts its drawings, and draws a box as wide as a value that it is told of without a note.
class Counted : public Node {
public:
    int drawings = 0;
    float unnotedWidth = 10;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override {
        ++drawings;
        renderer.fillRect(toWorld, {0, 0, unnotedWidth, 10}, {kWhite, 255});
    }
};

TEST_F(Drawing, AFrameInWhichNothingDrawnChangedIsNotRecordedAgain) {
    framed(30, 5, kRed, kGreen)->saveToFile("frame.png");
    Sprite* sprite = show(spriteOf(quarters()), {30, 30});
    Node* parent = show(Node::create(), {100, 20});
    Sprite* child = spriteOf(quarters());
    parent->addChild(child);
    Label* label = show(Label::createWithTTF(font(16), "ゆっくり"), {60, 120});
    NinePatch* patch = show(NinePatch::create("frame.png"), {150, 150});
    ClippingNode* stencil = show(ClippingNode::create(spriteOf(framed(60, 20, kWhite, {}))), {20, 150});
    stencil->addChild(spriteOf(quarters()));
    DrawNode* shape = show(DrawNode::create());
    Counted* counted = show(make<Counted>(), {150, 90});
    ASSERT_TRUE(runtime().record(1));
    runtime().markShown();
    EXPECT_FALSE(runtime().record(1));
    const int drawings = counted->drawings;
    EXPECT_FALSE(runtime().record(1));
    EXPECT_EQ(counted->drawings, drawings) << "a still frame is not walked";
    // As after a window event, which draws everything.
    runtime().record(1, true);
    EXPECT_EQ(counted->drawings, drawings + 1);

    // Each shows, so each must be noted.
    const std::pair<std::string, std::function<void()>> changes[] = {
        {"place", [&] { sprite->setPosition(40, 30); }},
        {"size",
         [&] {
             patch->setContentSize({60, 30});
         }},
        {"scale", [&] { sprite->setScale(1.5f); }},
        {"turn", [&] { sprite->setRotation(30); }},
        {"anchor",
         [&] {
             sprite->setAnchorPoint({0, 0});
         }},
        {"opacity", [&] { sprite->setOpacity(100); }},
        {"colour", [&] { sprite->setColor(kRed); }},
        {"cascade",
         [&] {
             parent->setCascadeOpacityEnabled(true);
             parent->setOpacity(50);
         }},
        {"order", [&] { sprite->setLocalZOrder(5); }},
        {"removed", [&] { child->removeFromParent(); }},
        {"added", [&] { parent->addChild(child = spriteOf(quarters())); }},
        {"hidden", [&] { child->setVisible(false); }},
        {"pixels", [&] { sprite->getTexture()->update(Image(1, 1, kBlue)); }},
        {"picture", [&] { sprite->setTexture(Texture::create(*framed(20, 2, kBlue, kWhite))); }},
        {"flip", [&] { sprite->setFlippedX(true); }},
        {"blend", [&] { sprite->setBlendMode(BlendMode::Add); }},
        {"text", [&] { label->setString("はやく"); }},
        {"text colour",
         [&] {
             label->setTextColor({kRed, 255});
         }},
        {"outline",
         [&] {
             label->enableOutline({kBlue, 255}, 2);
         }},
        {"insets",
         [&] {
             patch->setCapInsets({2, 2, 10, 10});
         }},
        {"stencil", [&] { stencil->setInverted(true); }},
        {"polygon",
         [&] {
             shape->drawPolygon({{0, 0}, {20, 0}, {20, 20}}, {kGreen, 255});
         }},
    };
    for (const auto& [what, change] : changes) {
        change();
        EXPECT_TRUE(runtime().record(1)) << what;
        runtime().markShown();
        EXPECT_FALSE(runtime().record(1)) << what;
    }

    // The meter records as a window would, and tells of a change that went unnoted.
    runtime().takeFrameFigures();
    runtime().tick(kFrame);
    runtime().tick(kFrame);
    EXPECT_THAT(loggedErrors(), testing::IsEmpty());
    counted->unnotedWidth = 20;
    runtime().tick(kFrame);
    EXPECT_THAT(loggedErrors(), testing::SizeIs(1));
}

TEST_F(Drawing, ADriftOfLessThanAPixelIsDrawnOnceItShows) {
    Sprite* sprite = show(spriteOf(quarters()), {10, 10});
    Node* fading = show(box({100, 100, 100, 255}, {100, 100, 20, 20}));
    ASSERT_TRUE(runtime().record(2));
    runtime().markShown();
    // At two pixels to the point, a tenth of a point is a fifth of a pixel: it adds up until it has moved by half a
    // pixel.
    const std::pair<std::function<void()>, bool> frames[] = {
        {[&] { sprite->setPositionX(10.1f); }, false}, {[&] { sprite->setPositionX(10.2f); }, false},
        {[&] { sprite->setPositionX(10.3f); }, true},  {[&] { fading->setOpacity(254); }, true},
        {[&] { sprite->setRotation(0.01f); }, false},  {[&] { sprite->setScale(1.02f); }, true},
    };
    for (const auto& [change, shows] : frames) {
        change();
        EXPECT_EQ(runtime().record(2), shows);
        if (shows) runtime().markShown();
    }
}

TEST_F(Drawing, ADriftThatStopsShortOfShowingIsDrawnAgainOnceItRests) {
    Sprite* sprite = show(spriteOf(quarters()), {30, 30});
    Node* blinking = show(box({100, 100, 100, 255}, {100, 100, 20, 20}));
    ASSERT_TRUE(runtime().record(2));
    runtime().markShown();
    // The last steps of an ease, each by less than half a pixel from where the sprite was drawn, alone or beside a
    // blink that is drawn at every frame; then the sprite rests, and its pixels are drawn again where it rests.
    struct Case {
        const char* what;
        bool blinks;
        std::vector<std::pair<bool, bool>> drawnAndSettled;
    };
    const Case cases[] = {
        {"alone", false, {{false, false}, {false, false}, {true, true}, {false, false}}},
        {"beside a blink", true, {{true, false}, {true, false}, {true, true}, {true, false}}},
    };
    for (const Case& test : cases) {
        for (std::size_t frame = 0; frame < test.drawnAndSettled.size(); ++frame) {
            if (test.blinks) blinking->setOpacity(frame % 2 ? 255 : 200);
            if (frame < 2) sprite->setScale(1 + 0.002f * float(frame + 1));
            const auto [drawn, settles] = test.drawnAndSettled[frame];
            EXPECT_EQ(runtime().record(2), drawn) << test.what << ", frame " << frame;
            EXPECT_EQ(runtime().isSettling(), settles) << test.what << ", frame " << frame;
            if (settles) {
                ASSERT_THAT(runtime().getDriftedApart(), testing::SizeIs(1));
                const PixelRect drifted = runtime().getDriftedApart().front();
                const Rect box = sprite->getBoundingBox();
                EXPECT_TRUE(drifted.left <= box.minX() * 2 && drifted.bottom <= box.minY() * 2 &&
                            drifted.right >= box.maxX() * 2 && drifted.top >= box.maxY() * 2)
                    << "its pixels are drawn again";
            }
            if (drawn) runtime().markShown();
        }
        sprite->setScale(1);
        runtime().record(2, true);
        runtime().markShown();
    }
    // What is noted but draws the same needs no drawing.
    Redraw::note();
    EXPECT_FALSE(runtime().record(2));
    EXPECT_FALSE(runtime().record(2));
}

TEST_F(Drawing, RedrawingOnlyWhatChangedLeavesTheSamePixelsAsDrawingAll) {
    show(spriteOf(framed(200, 20, kBlue, {200, 180, 160, 255})), {100, 100});
    // Beneath where it goes, a picture mirrored across, as a negative scale does, and flipped upside down, which its
    // rectangles cut across.
    Sprite* turned = show(spriteOf(quarters()), {70, 70});
    turned->setScaleX(-6);
    turned->setScaleY(6);
    turned->setFlippedY(true);
    Sprite* moving = show(spriteOf(quarters()), {40, 40});
    // Over where it goes, larger than what that changes by less than a pixel: drawn again only on what changed.
    show(box({0, 0, 0, 90}, {93.3f, 153.3f, 23.4f, 23.4f}));
    ClippingNode* stencil = show(ClippingNode::create(spriteOf(framed(60, 20, kWhite, {}))));
    stencil->getStencil()->setPosition(150, 150);
    stencil->setAlphaThreshold(0.5f);
    Sprite* clipped = spriteOf(quarters());
    stencil->addChild(clipped);
    Node* window = show(ClippingRectNode::create({60, 30}), {120, 60});
    Sprite* scrolled = spriteOf(quarters());
    window->addChild(scrolled);
    Label* label = show(Label::createWithTTF(font(16), "ゆっくり"), {60, 120});
    Node* popup = show(box({0, 0, 0, 128}, {20, 20, 120, 80}));
    // Opaque but for its edge: what changes under its middle needs no drawing, and what shows through its edge does.
    show(spriteOf(framed(40, 4, {}, {90, 60, 30, 255})), {55, 45});
    show(box({40, 90, 20, 255}, {75.4f, 25, 30, 40}));
    // A picture that shares its texture with others, away from its middle.
    Image atlas(60, 24);
    for (int y = 0; y < 24; ++y) std::fill_n(&atlas.at(36, y), 24, Color4B{30, 90, 60, 255});
    show(Sprite::createWithTexture(Texture::create(atlas), {36, 0, 24, 24}), {160, 40});

    drawFirstFrame();

    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a move", [&] { moving->setPosition(47.3f, 41); }},
        {"a move under an opaque picture", [&] { moving->setPosition(55, 45); }},
        {"a move that it hides", [&] { moving->setPosition(56, 46); }},
        {"a move under two opaque quads, seen between them", [&] { moving->setPosition(76, 44); }},
        {"a move under a picture that shares its texture", [&] { moving->setPosition(160, 40); }},
        {"a move seen beside it", [&] { moving->setPosition(166, 41); }},
        {"a move under a box a little larger", [&] { moving->setPosition(105, 165); }},
        {"a turn", [&] { moving->setRotation(25); }},
        {"a move under a stencil", [&] { clipped->setPosition(140, 160); }},
        {"a scroll under a rectangle", [&] { scrolled->setPosition(15, 12); }},
        {"new words", [&] { label->setString("はやく"); }},
        {"a fading popup", [&] { popup->setOpacity(100); }},
        {"a change of order", [&] { moving->setLocalZOrder(10); }},
        {"a stencil that moves", [&] { stencil->getStencil()->setPosition(140, 145); }},
        {"less than a pixel", [&] { moving->setPositionX(47.5f); }},
        {"new pixels in a picture", [&] { moving->getTexture()->update(Image(5, 5, kGreen), 2, 2); }},
        {"changes in several places at once, on different layers",
         [&] {
             moving->setPosition(20, 100);
             clipped->setPosition(150, 150);
             scrolled->setPosition(5, 3);
             label->setString("ふたたび");
             popup->setOpacity(60);
         }},
        {"a node that goes", [&] { popup->removeFromParent(); }},
        {"a node that comes",
         [&] {
             show(box(kRed, {170, 10, 20, 20}));
         }},
    };
    for (const auto& [what, change] : changes) {
        change();
        expectRedrawnAsDrawn(what);
    }
}

TEST_F(Drawing, WhatMovesUnderATransparentWindowIsRedrawnWithoutItAndItsFilteredEdgeStillShows) {
    show(box({200, 180, 160, 255}, {0, 0, 200, 200}));
    Sprite* moving = show(spriteOf(quarters()), {100, 100});
    // Its bottom edge wider than the others. Magnified four times and between pixels, so that pixels a little inside
    // the window are tinted by its edge: the window spans 36.3 to 164.3 across and 60.6 to 164.6 up.
    Image* frame = framed(40, 4, {60, 120, 200, 255}, {});
    for (int y = 30; y < 36; ++y) std::fill_n(&frame->at(4, y), 32, Color4B{60, 120, 200, 255});
    show(spriteOf(frame), {100.3f, 100.6f})->setScale(4);
    drawFirstFrame();
    // From the middle of the window into its bottom right corner, by less than a pixel at a time near the edges.
    for (float share = 0; share < 1.02f; share += share < 0.8f ? 0.2f : 0.004f) {
        moving->setPosition(100 + 54 * share, 100 - 29.4f * share);
        expectRedrawnAsDrawn("at " + std::to_string(share));
    }
}

TEST_F(Drawing, RedrawingOnThePictureKeptUnderWhatMovesLeavesTheSamePixelsAsDrawingAll) {
    // What stays: a background, a picture with an opaque middle, words and a clip by the stencil; over them a picture
    // that moves on every frame, and a popup over that.
    show(box({200, 180, 160, 255}, {0, 0, 200, 200}));
    show(spriteOf(framed(120, 10, kBlue, {90, 60, 30, 255})), {100, 100});
    Label* label = show(Label::createWithTTF(font(16), "ゆっくり"), {60, 120});
    ClippingNode* stencil = show(ClippingNode::create(spriteOf(framed(60, 20, kWhite, {}))));
    stencil->getStencil()->setPosition(150, 150);
    stencil->setAlphaThreshold(0.5f);
    // At first outside its clip, where what moves goes over it: the picture kept must leave it out too.
    Sprite* clipped = spriteOf(quarters());
    clipped->setPosition(100, 45);
    stencil->addChild(clipped);
    Sprite* moving = show(spriteOf(quarters()), {40, 40});
    Node* popup = show(box({0, 0, 0, 128}, {20, 20, 120, 80}));
    drawFirstFrame();

    // Long enough for what stays to be kept, then for it to change beneath, once and then for a few frames on end,
    // as words turn beneath what moves, then for something under a clip by the stencil to move as well.
    constexpr int kSteady = KeptLayers::kSteadyFrames + 5;
    for (int frame = 0; frame < 4 * kSteady; ++frame) {
        const bool isTurning = frame > kSteady + 15 && frame < kSteady + 25;
        moving->setPosition(40 + frame % 50 * 2.3f, isTurning ? 115 : 40 + frame % 7);
        if (frame == kSteady) popup->setOpacity(100);
        if (isTurning) label->setRotation(float(frame - kSteady - 15));
        if (frame == 2 * kSteady) label->setString("はやく");
        if (frame >= 3 * kSteady) clipped->setPosition(140 + frame % 9, 160);
        expectRedrawnAsDrawn("frame " + std::to_string(frame));
    }
}

TEST_F(Drawing, RedrawingOnAPictureKeptToTheMiddleOfABatchLeavesTheSamePixelsAsDrawingAll) {
    // Pictures of one texture in one batch, as petals and the panels beneath and over them on one page: one beneath
    // what moves, one that moves half transparent and one over its way.
    show(box({200, 180, 160, 255}, {0, 0, 200, 200}));
    show(spriteOf(framed(120, 10, kBlue, {90, 60, 30, 255})), {70, 70});
    Texture* page = Texture::create(*quarters());
    Sprite* beneath = show(Sprite::createWithTexture(page), {80, 80});
    beneath->setScale(5);
    Sprite* moving = show(Sprite::createWithTexture(page), {40, 40});
    moving->setOpacity(128);
    show(Sprite::createWithTexture(page), {100, 100})->setScale(2);
    drawFirstFrame();

    // Long enough for what lies beneath to be kept, then for it to change, as the picture is brought up to it.
    constexpr int kSteady = KeptLayers::kSteadyFrames + 5;
    for (int frame = 0; frame < 3 * kSteady; ++frame) {
        moving->setPosition(40 + frame % 50 * 2.3f, 40 + frame % 7);
        if (frame == 2 * kSteady) beneath->setOpacity(200);
        expectRedrawnAsDrawn("frame " + std::to_string(frame));
    }
}

}  // namespace
