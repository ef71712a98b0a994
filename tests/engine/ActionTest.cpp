/*
 * Tests actions, timers, posted work and redraw counting by driving the engine frame by frame and
 * reading nodes back. Engine time moves on when a test calls step, stepFrames, tick or the
 * scheduler's update, so positions and counts can be worked out beforehand. The fixture gives each
 * test a node already on the scene. The last tests compare Redraw's two counters before and after
 * some frames: count for changes to draw at once, pacedCount for slow motions, which are drawn at
 * every other frame.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/actions/Actions.h"
#include "engine/actions/Scheduler.h"
#include "engine/base/PendingWork.h"
#include "engine/base/Redraw.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace engine::act;
using testing::ElementsAre;

class ActionTest : public EngineTest {
protected:
    RefPtr<Node> node = show(Node::create());
};

TEST_F(ActionTest, EachKindPassesItsMidpointAndLandsExactly) {
    using Read = float (Node::*)() const;
    // The subject starts at x 10, scale 2 and rotation 10, and the expected values follow from
    // that. The bezier's midpoint is (10 + 3 * 10 + 3 * 10 + 90) / 8 = 20. With a rate of 2,
    // easeIn has covered 0.5 * 0.5 = 0.25 of the 100 points, giving 35, and easeOut mirrors it
    // with 0.75, giving 85. The short way to 350 starts from 370, the same angle as 10, and so
    // passes 360 instead of 180.
    const struct {
        const char* name;
        RefPtr<Action> action;
        Read read;
        float halfway, end;
    } cases[] = {
        {"moveBy", moveBy(1, {100, 0}), &Node::getPositionX, 60, 110},
        {"bezier", bezierTo(1, {10, 0}, {10, 0}, {90, 0}), &Node::getPositionX, 20, 90},
        {"spline", splineBy(1, {{0, 0}, {70, 0}, {20, 0}}), &Node::getPositionX, 80, 30},
        {"scaleBy", scaleBy(1, 1, 3), &Node::getScaleY, 4, 6},
        {"the short way", rotateTo(1, 350), &Node::getRotation, 360, 350},
        {"orbit", orbit(1, 270, 90), &Node::getRotationY, 315, 360},
        {"easeIn", easeIn(moveTo(1, {110, 0}), 2), &Node::getPositionX, 35, 110},
        {"easeOut", easeOut(moveTo(1, {110, 0}), 2), &Node::getPositionX, 85, 110},
        {"bounce", bounceOut(moveTo(1, {110, 0})), &Node::getPositionX, 86.56f, 110},
        {"elastic overshoots", elasticOut(moveTo(1, {110, 0}), 1), &Node::getPositionX, 113.125f, 110},
        {"spawn", spawn({moveBy(0.2f, {5, 0}), delay(1)}), &Node::getPositionX, 15, 15},
        {"repeat", repeat(moveBy(0.1f, {1, 0}), 10), &Node::getPositionX, 15, 20},
        {"the later wins", spawn({moveTo(1, {}), moveTo(1, {30, 0})}), &Node::getPositionX, 20, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* subject = show(Node::create(), {10, 0});
        subject->setScale(2);
        subject->setRotation(10);
        subject->runAction(c.action);
        step(0.5);
        EXPECT_NEAR((subject->*c.read)(), c.halfway, 0.01);
        EXPECT_EQ(subject->getNumberOfRunningActions(), 1);
        step(0.5);
        EXPECT_EQ((subject->*c.read)(), c.end);
        EXPECT_EQ(subject->getNumberOfRunningActions(), 0);
    }
}

TEST_F(ActionTest, AHugeRepeatInASequenceKeepsCounting) {
    int laps = 0;
    // The repeat would last over a billion seconds, where a float moves in steps of 64 s or more,
    // so laps can't be told from a float total of that size. After the delay, 10 s hold 10 / 0.25
    // = 40 laps, and removeSelf must still be waiting.
    node->runAction(sequence({delay(0.3f), repeat(after(0.25f, [&] { ++laps; }), 4294967295u), removeSelf()}));
    step(10.3);
    EXPECT_EQ(laps, 40);
    EXPECT_NE(node->getParent(), nullptr);
}

TEST_F(ActionTest, StepsWithoutDurationRunInTheNextFrameAndAnEndlessOneOnceAFrame) {
    int once = 0, endless = 0;
    node->runAction(sequence({delay(0), nullptr, call({}), call([&] { ++once; })}));
    // A lap without duration would spin forever if laps were run until the frame's time was used
    // up, so a frame gets one lap: 3 after 3 frames.
    node->runAction(repeatForever(call([&] { ++endless; })));
    EXPECT_EQ(once, 0);
    stepFrames(3);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(endless, 3);
}

TEST_F(ActionTest, AnActionThatACallbackStartsRunsFromWhenItsCallerEnded) {
    // In frames of 0.04 s a half second's wait ends 0.02 s late, in the 13th; the next half second runs from then, as
    // in a sequence, and ends in the 25th frame, a second in, rather than in the 26th.
    constexpr float kFrameOf = 0.04f;
    const struct {
        const char* name;
        std::function<Action*(std::function<void()>)> chain;
    } cases[] = {
        {"at an action's end", [](auto then) { return after(0.5f, then); }},
        {"inside a sequence",
         [](auto then) {
             return sequence({delay(0.5f), call(then), delay(2)});
         }},
        {"inside a sequence inside one",
         [](auto then) {
             return sequence({delay(0.1f), after(0.4f, then)});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int frame = 0, ended = 0;
        node->runAction(c.chain([&] { node->runAction(after(0.5f, [&] { ended = frame; })); }));
        // Frames count from 1, so 0 means not ended yet. The limit of 50 turns a callback that
        // doesn't come into a failed check, not a hang.
        while (ended == 0 && frame < 50) {
            ++frame;
            runtime().tick(kFrameOf);
        }
        EXPECT_EQ(ended, 25);
        node->stopAllActions();
    }
    // One started otherwise runs from the frame after.
    int frame = 0, ended = 0;
    node->runAction(delay(0.5f));
    for (; frame < 13; ++frame) runtime().tick(kFrameOf);
    // Started between ticks, this wait gets its first time in frame 14 and needs 13 frames of 0.04
    // s, so it ends in frame 26.
    node->runAction(after(0.5f, [&] { ended = frame; }));
    while (ended == 0 && frame < 50) {
        ++frame;
        runtime().tick(kFrameOf);
    }
    EXPECT_EQ(ended, 26);
}

TEST_F(ActionTest, ActionsWaitOffSceneAndStopByTag) {
    node->setOpacity(100);
    node->runAction(fadeOut(1)->tagged(0));
    node->runAction(moveBy(1, {100, 0}));
    step(0.5);
    // Passing false keeps the actions, and the 5 s off the scene must not move them on. The fade,
    // halfway from 100 to 0, is stopped meanwhile by its tag, for which 0 is a real value, so
    // opacity stays at 50 while the move goes on to its end.
    node->removeFromParent(false);
    step(5);
    node->stopActionByTag(0);
    show(node.get());
    step(0.5);
    EXPECT_EQ(node->getOpacity(), 50);
    EXPECT_EQ(node->getPositionX(), 100);
}

TEST_F(ActionTest, RemovalDropsOtherActionsMidFrameButNotTheCallThatFollows) {
    std::vector<int> calls;
    Node* doomed = show(Node::create());
    for (int i : {1, 2}) {
        // Both sequences come due in the same frame. The first one's removeSelf drops the second
        // before its turn, so 2 is not recorded. It also cuts its own sequence short, except for
        // the call that follows at once: 1 is recorded, but the wait of 0.001 s no longer ends.
        doomed->runAction(sequence({delay(0.1f), removeSelf(), call([&, i] { calls.push_back(i); }),
                                    after(0.001f, [&] { calls.push_back(-1); })}));
    }
    step(1);
    EXPECT_THAT(calls, ElementsAre(1));
}

TEST_F(ActionTest, FrameAnimationRestoresOnlyWhenAsked) {
    const std::vector files{writePicture("1.png", 1, 1), writePicture("2.png", 2, 2)};
    for (bool restore : {true, false}) {
        Sprite* sprite = show(Sprite::create(writePicture("own.png", 9, 9)));
        sprite->runAction(animate(files, 0.1f, restore));
        step(0.05);
        EXPECT_EQ(sprite->getContentSize().width, 1);
        step(0.15);
        EXPECT_EQ(sprite->getContentSize().width, restore ? 9 : 2);
    }
}

TEST_F(ActionTest, TimersNeverDoubleOrCatchUpAndMayRearmThemselves) {
    int ticks = 0, shots = 0;
    // Scheduling again under the same key must not add a second timer: 1 s at 0.1 s gives 10
    // ticks, not 20.
    for (int i = 0; i < 2; ++i) node->schedule("tick", 0.1f, [&](float) { ++ticks; });
    std::function<void(float)> shoot = [&](float) {
        // This rearms the key whose callback is still running, so clearing away the finished timer
        // must not take the new one with it.
        if (++shots < 3) node->scheduleOnce("shot", 0.1f, shoot);
    };
    node->scheduleOnce("shot", 0.1f, shoot);
    step(1);
    EXPECT_EQ(ticks, 10);
    EXPECT_EQ(shots, 3);
    // A jump of 5 s covers 50 intervals but gives one tick, and the frame after it brings no
    // backlog, hence 11.
    Director::getInstance()->getScheduler()->update(5);
    step();
    EXPECT_EQ(ticks, 11);
}

TEST_F(ActionTest, AWaitForWhatOtherThreadsPostEndsWhenTheyPostAndRunsNothing) {
    Scheduler& scheduler = *Director::getInstance()->getScheduler();
    scheduler.runPosted();
    EXPECT_FALSE(scheduler.waitForPosted(std::chrono::milliseconds(0)));
    int runs = 0;
    std::thread poster([&] { scheduler.post([&] { ++runs; }); });
    EXPECT_TRUE(scheduler.waitForPosted(std::chrono::seconds(30)));
    poster.join();
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(scheduler.runPosted());
    EXPECT_EQ(runs, 1);
}

TEST_F(ActionTest, WhatThreadsPostIsTakenInAsAFrameStartsInTheOrderItsWorkWasHandedOut) {
    Scheduler& scheduler = *Director::getInstance()->getScheduler();
    scheduler.runPosted();
    std::string ran;
    // The order in which these two are made decides the order in which their posts run, whichever
    // thread posts first.
    const PendingWork first, second;
    // The second work ends first, and a thread of no pending work posts last.
    for (const PendingWork* work : {&second, &first, static_cast<const PendingWork*>(nullptr)}) {
        // Each thread is joined before the next starts, so the posts arrive as 2, 1, -. The
        // pointer is captured by value because the posted job runs after the loop variable is
        // gone.
        std::thread([&, work] {
            std::optional<PendingWork::Doing> doing;
            if (work) doing.emplace(*work);
            scheduler.post([&, work] { ran += !work ? "-" : work == &first ? "1" : "2"; });
        }).join();
    }
    scheduler.post([&] { ran += "m"; });
    // Posted before the frame started, by other threads: taken in only by the next frame.
    scheduler.update(0);
    EXPECT_EQ(ran, "m");
    Director::getInstance()->tick(0);
    EXPECT_EQ(ran, "m12-");
}

TEST_F(ActionTest, APictureSetAgainChangesNothingDrawnSoAFrameAnimationRecordsOnlyItsFlips) {
    const std::string one = writePicture("one.png", 8, 8, color::kRed);
    const std::string two = writePicture("two.png", 8, 8, color::kGray);
    RefPtr<Sprite> sprite = show(Sprite::create(one), {100, 100});
    const auto notes = [](const std::function<void()>& change) {
        const std::uint64_t before = Redraw::count();
        change();
        return Redraw::count() != before;
    };
    // A badge refreshed each second sets the picture it shows.
    EXPECT_FALSE(notes([&] { sprite->setTexture(one); }));
    EXPECT_FALSE(notes([&] { sprite->setSpriteFrame(RefPtr(sprite->getSpriteFrame()).get()); }));
    EXPECT_TRUE(notes([&] { sprite->setTextureRect({0, 0, 4, 4}); }));
    EXPECT_TRUE(notes([&] { sprite->setTexture(two); }));

    // Held for five frames of the animation, then two: each set of the same picture had the frame recorded again.
    sprite->runAction(repeatForever(animate({one, one, one, one, one, two, two}, 0.1f, true)));
    step();
    int changed = 0;
    // A round is 7 * 0.1 s, or 42 frames at 60 a second. The step before the loop already set the
    // first picture, so that change isn't counted.
    for (int frame = 0; frame < 42; ++frame) changed += notes([&] { step(); });
    // Over 0.7 s: the flip to the second picture and the one back to the first, at the end of the round.
    EXPECT_EQ(changed, 2);
}

TEST_F(ActionTest, ASlowMotionIsDrawnAtEveryOtherFrameAndAFastOneAtEach) {
    const auto framesRecorded = [&](Action* action) {
        RefPtr<Node> moved = show(LayerColor::create(color::kWhite, 20, 20));
        moved->setPosition(100, 100);
        moved->runAction(action);
        step();
        int recorded = 0;
        for (int frame = 0; frame < 12; ++frame) {
            step();
            if (runtime().record(1)) {
                ++recorded;
                runtime().markShown();
            }
        }
        moved->removeFromParent();
        // Takes in the removal, so that the next case starts with nothing left over to draw.
        runtime().record(1);
        runtime().markShown();
        return recorded;
    };
    // A bob of a point a frame, a slow turn and a breathing glow; a sweep across the screen, and a fade in half a
    // second.
    EXPECT_EQ(framesRecorded(repeatForever(moveBy(1, {0, 60}))), 6);
    EXPECT_EQ(framesRecorded(repeatForever(rotateBy(1, 150))), 6);
    EXPECT_EQ(framesRecorded(repeatForever(fadeTo(1, 20))), 6);
    // A glow that breathes in and out, as a first visit's guide frames what it points at.
    EXPECT_LE(framesRecorded(repeatForever(sequence({fadeOut(0.7f), fadeIn(0.7f)}))), 7);
    EXPECT_EQ(framesRecorded(moveBy(1, {600, 0})), 12);
    // A full fade over 30 frames is too quick to be paced, while the one of 0.7 s above, spread
    // over 42, is slow enough.
    EXPECT_EQ(framesRecorded(fadeOut(0.5f)), 12);
    // A TAP mark's quick blink, as it is and paced.
    const auto blink = [] { return repeatForever(sequence({fadeOut(0.3f), delay(0.2f), fadeIn(0.3f)})); };
    EXPECT_EQ(framesRecorded(blink()), 12);
    EXPECT_LE(framesRecorded(paced(blink())), 7);
}

TEST_F(ActionTest, ANodesUpdateThatBobsItIsASlowMotionAndOneThatChangesOnlyItsLookIsNot) {
    RefPtr<LayerColor> box = show(LayerColor::create(color::kWhite, 20, 20));
    int frame = 0;
    const auto notedIn = [&](std::function<void()> update) {
        Director::getInstance()->getScheduler()->schedule(box.get(), "update", 0, [&](float) { update(); });
        const std::uint64_t changes = Redraw::count(), paced = Redraw::pacedCount();
        stepFrames(4);
        // The timer's callback refers to this call's parameter, so it must be gone before the call
        // returns.
        Director::getInstance()->getScheduler()->unschedule(box.get(), "update");
        return std::pair(Redraw::count() != changes, Redraw::pacedCount() != paced);
    };
    // One point a frame counts as slow, ten don't, and a colour change is no motion at all. Four
    // frames leave the shared counter even, which puts the box back in place before the next case.
    EXPECT_EQ(notedIn([&] { box->setPositionY(float(++frame % 2)); }), std::pair(false, true));
    EXPECT_EQ(notedIn([&] { box->setPositionY(float(10 * (++frame % 2))); }), std::pair(true, false));
    EXPECT_EQ(notedIn([&] { box->setColor(++frame % 2 ? color::kRed : color::kWhite); }), std::pair(true, false));
}
