/*
 * Checks how nodes place, colour, enter, time and free themselves in the scene tree. Witness
 * scenes write their hooks into the fixture's event list, so a test can compare the order of calls
 * with an expected one. The lifecycle tests put nodes on screen with show() or the director and
 * move time on with step(), because removal and scene changes take full effect at a frame's end or
 * start, not at the call.
 */
#include <gmock/gmock.h>

#include "engine/scene/Layer.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using Events = std::vector<std::string>;

// Each hook calls the base first and logs afterwards. The base passes the hook on to the children,
// so a child's line comes before its parent's.
class Witness : public Scene {
public:
    Witness(Events& events, const std::string& name) : events_(events) { setName(name); }

    void onEnter() override {
        Node::onEnter();
        events_.push_back(getName() + " enters");
        if (whenEntering) whenEntering();
    }
    void onEnterTransitionDidFinish() override {
        Node::onEnterTransitionDidFinish();
        events_.push_back(getName() + " is in");
    }
    void onExit() override {
        Node::onExit();
        events_.push_back(getName() + " exits");
    }

    std::function<void()> whenEntering;

private:
    Events& events_;
};

class Nodes : public EngineTest {
protected:
    // This body runs before `events` is destroyed, so a Witness that the reset makes exit still
    // has a list to write to.
    ~Nodes() override { Director::getInstance()->reset(); }
    Events events;
};

TEST_F(Nodes, BoundingBoxesFollowAnchorScaleAndRotation) {
    const struct {
        Vec2 anchor;
        bool ignoresAnchor;
        float scale, rotation;
        // With the top right anchor at (100, 100), scale 2 makes 80 by 40 and puts the origin at
        // (20, 60). An ignored anchor still is the centre of scaling: the middle stays at (120,
        // 110), so half size starts at (110, 105).
        Rect box;
    } cases[] = {
        {anchor::kBottomLeft, false, 1, 0, {100, 100, 40, 20}}, {anchor::kTopRight, false, 2, 0, {20, 60, 80, 40}},
        {anchor::kBottomLeft, false, 1, 90, {100, 60, 20, 40}}, {anchor::kMiddle, true, 1, 0, {100, 100, 40, 20}},
        {anchor::kMiddle, true, 0.5, 0, {110, 105, 20, 10}},    {anchor::kBottomLeft, false, -1, 0, {60, 80, 40, 20}},
    };
    Node* node = Node::create();
    node->setPosition(100, 100);
    node->setContentSize({40, 20});
    for (const auto& each : cases) {
        node->setAnchorPoint(each.anchor);
        node->setIgnoreAnchorPointForPosition(each.ignoresAnchor);
        node->setScale(each.scale);
        node->setRotation(each.rotation);
        EXPECT_EQ(node->getBoundingBox(), each.box);
    }
}

TEST_F(Nodes, PointsConvertThroughADetachedTreeButNeverIntoACollapsedNode) {
    Node *root = Node::create(), *child = Layer::create();
    root->addChild(child);
    root->setPosition(10, 20);
    root->setScale(2);
    child->setPosition(5, 5);
    // (1, 1) plus the child's (5, 5) is (6, 6), doubled (12, 12), and moved by the root (22, 32).
    EXPECT_EQ(child->convertToWorldSpace({1, 1}), Vec2(22, 32));
    EXPECT_EQ(child->convertToNodeSpace({22, 32}), Vec2(1, 1));
    // Scale 0 has no inverse, so no world point leads back into the child, not even the root's own
    // position.
    root->setScale(0);
    EXPECT_FALSE(child->containsWorldPoint({10, 20}));
}

TEST_F(Nodes, ColourAndOpacityCascadeOnlyWhereSwitchedOn) {
    Node *parent = Node::create(), *child = Node::create();
    parent->addChild(child);
    parent->setColor(color::kRed);
    parent->setOpacity(128);
    child->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    parent->setCascadeOpacityEnabled(true);
    // 128 * 128 / 255 is 64. Colour has a switch of its own and is still the child's white here.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getDisplayedColor(), color::kWhite);
    parent->setCascadeColorEnabled(true);
    EXPECT_EQ(child->getDisplayedColor(), color::kRed);
}

TEST_F(Nodes, EachHookFiresOnceEvenWhenHooksChangeTheTree) {
    Witness *parent = make<Witness>(events, "parent"), *first = make<Witness>(events, "first");
    Node* doomed = make<Witness>(events, "doomed");
    parent->addChild(first);
    parent->addChild(doomed);
    // Runs while the parent is still entering its children: `doomed` must not enter at all, and
    // `late` must enter once, though it joins midway.
    first->whenEntering = [&] {
        doomed->removeFromParent();
        parent->addChild(make<Witness>(events, "late"));
    };
    show(parent);
    EXPECT_THAT(events, ElementsAre("first enters", "late enters", "parent enters", "first is in", "late is in",
                                    "parent is in"));
}

TEST_F(Nodes, TimersWaitOffSceneAndAreDroppedByCleanup) {
    const RefPtr<Node> node = Node::create();
    int firings = 0;
    node->schedule("count", 0, [&](float) { ++firings; });
    // Rounds one to three fire once each, in the step after show(). The third removal cleans up,
    // so the fourth round has no timer left: 3 in all.
    for (const bool cleanup : {false, false, true, true}) {
        step();
        show(node.get());
        step();
        node->removeFromParent(cleanup);
    }
    EXPECT_EQ(firings, 3);
}

TEST_F(Nodes, ARemovedNodeLivesToTheEndOfTheFrame) {
    const WeakPtr<Node> node = show(Node::create());
    step();
    node->removeFromParent();
    EXPECT_TRUE(node);
    step();
    EXPECT_FALSE(node);
}

TEST_F(Nodes, ASceneIsReplacedInTheNextFrameEvenWhilePaused) {
    Director* director = Director::getInstance();
    director->replaceScene(make<Witness>(events, "old"));
    step();
    const WeakPtr<Scene> old = scene();
    events.clear();
    director->pause();
    // Only asks for the change; the old scene stays current until the next step.
    director->replaceScene(make<Witness>(events, "new"));
    EXPECT_EQ(scene(), old);
    step();
    EXPECT_THAT(events, ElementsAre("old exits", "new enters", "new is in"));
    EXPECT_FALSE(old);
}

}  // namespace
