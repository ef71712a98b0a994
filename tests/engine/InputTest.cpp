/*
 * Sends touches through the event dispatcher and compares what the listeners heard, letter by
 * letter, with an expected string. Listeners from one helper append to a shared log, so delivery
 * order, claiming, ends and cancels can all be read from it. Without a window a touch is heard as
 * soon as it is made; with one it waits for the following steps.
 */
#include <gmock/gmock.h>

#include "engine/input/EventDispatcher.h"
#include "tests/support/EngineTest.h"

using namespace engine;

class InputTest : public EngineTest {
protected:
    explicit InputTest(bool headless = true) : EngineTest(headless) {}

    /// Logs its name at each touch, followed by '.' at the end or '!' at a cancel.
    TouchListener* listen(Node* node, char name, bool claims = false, bool swallows = false, int priority = 0) {
        auto* listener = TouchListener::create(swallows);
        // The comma operator logs the name first, then returns claims as the answer to the touch.
        listener->onBegan = [=, this](const Touch&) { return heard += name, claims; };
        listener->onEnded = [=, this](const Touch&) { heard += {name, '.'}; };
        listener->onCancelled = [=, this](const Touch&) { heard += {name, '!'}; };
        node->getEventDispatcher()->addListener(listener, node, priority);
        return listener;
    }
    static Node* child(Node* parent, int zOrder = 0) {
        Node* node = Node::create();
        parent->addChild(node, zOrder);
        return node;
    }

    std::string heard;
};

// Priority decides first: a at -5, h at 5. Among the zeros the overlay's b leads, then c at
// z-order 1, then d before e because d was added later, then the parent's own f, and g last, since
// z-order -1 puts it behind its parent.
TEST_F(InputTest, TouchesGoByPriorityAndAgainstTheDrawingOrder) {
    Node* parent = child(scene());
    listen(parent, 'h', false, false, 5);
    listen(child(parent, -1), 'g');
    listen(child(parent), 'e');
    listen(child(parent), 'd');
    listen(parent, 'f');
    listen(child(scene(), 1), 'c');
    listen(Director::getInstance()->getOverlay(), 'b');
    listen(parent, 'a', false, false, -5);
    tap({1, 1});
    EXPECT_EQ(heard, "abcdefgh");
}

// The top listener a would swallow but does not claim, so the touch goes on; c does both, so d
// hears nothing.
TEST_F(InputTest, OnlyAClaimedTouchIsSwallowedAndEveryClaimerHearsTheEnd) {
    listen(child(scene()), 'd', true);
    listen(child(scene()), 'c', true, true);
    listen(child(scene()), 'b', true);
    listen(child(scene()), 'a', false, true);
    tap({1, 1});
    EXPECT_EQ(heard, "abcb.c.");
}

TEST_F(InputTest, AClaimerThatLeavesIsCancelledOneThatDiesIsForgotten) {
    const RefPtr<Node> kept = child(scene());
    Node* doomed = child(scene());
    listen(kept, 'k', true);
    listen(doomed, 'd', true);
    touchDown({1, 1});
    scene()->removeAllChildren();
    step();
    touchUp({1, 1});
    tap({1, 1});
    EXPECT_EQ(heard, "dkk!");
    show(kept.get());
    tap({1, 1});
    EXPECT_EQ(heard, "dkk!kk.");
}

TEST_F(InputTest, ListenersMayComeAndGoDuringADispatch) {
    Node* node = child(scene());
    TouchListener* first = listen(node, 'a');
    TouchListener* second = listen(node, 'b');
    // The listener removes itself while running, so its captures must outlive that removal. b is
    // gone before its turn, and c waits for the next touch.
    first->onBegan = [&](const Touch&) {
        node->getEventDispatcher()->removeListener(first);
        node->getEventDispatcher()->removeListener(second);
        listen(node, 'c');
        return true;
    };
    tap({1, 1});
    EXPECT_EQ(heard, "");
    tap({1, 1});
    EXPECT_EQ(heard, "c");
}

/// The engine as a window's loop runs it.
class WindowInputTest : public InputTest {
protected:
    WindowInputTest() : InputTest(false) {}
};

TEST_F(WindowInputTest, TouchesAskedForComeWithTheNextFramesOneStepAFrame) {
    TouchListener* listener = listen(child(scene()), 'a', true);
    Vec2 moved;
    listener->onMoved = [&](const Touch& touch) { heard += 'm', moved = touch.getLocation(); };
    tap({1, 1});
    drag({1, 1}, {1, 31}, 2 * kFrame);
    EXPECT_EQ(heard, "");

    std::vector<std::string> frames;
    for (int frame = 0; frame < 7; ++frame) {
        step();
        frames.push_back(std::exchange(heard, ""));
    }
    // The tap takes two frames, the drag a press, two moves and a lift.
    EXPECT_THAT(frames, testing::ElementsAre("a", "a.", "a", "m", "m", "a.", ""));
    EXPECT_EQ(moved, Vec2(1, 31));
}
