#pragma once

#include "UtilClasses/Prelude.h"
#include "engine/actions/Action.h"

/// The small animations that several screens share. Times are in seconds, points in the space of the node's parent.
class CommonAction {
public:
    CommonAction() = delete;

    /// Without end: appears, stays for `showTime`, then folds flat while fading.
    static engine::Action* animationMail(float fadeIn, float fold, float showTime);
    /// Without end: tilts to either side by `angle` degrees, then rests.
    static engine::Action* animationPresent(float tilt, int angle, float pause);
    /// A banner that waits and moves in, then waits and moves out.
    static engine::Action* animationRanking(float delay1, float move1, Vec2 to1, float delay2, float move2, Vec2 to2);
    /// After a pause, an arrow at `rest` moves sideways by `distance` and back, for ever.
    static engine::Action* animationNudge(Vec2 rest, float distance);
    /// Fades in the node and everything under it.
    static void fadeInNode(engine::Node* node, float duration);
    /// Hops in from the left edge and rises onto `target`.
    static engine::Action* animationRecoveryTicket(Vec2 target, std::function<void()> done);
    /// The paths of the two sparkles that wind up a newly dressed avatar standing in `area`.
    static engine::Action* animationCompleteDress1(Vec2 start, Rect area, std::function<void()> done);
    static engine::Action* animationCompleteDress2(Rect area, std::function<void()> done);
    static engine::Action* animationBlinkingButton(float fadeIn, float hold, float fadeOut);
    /// Jumps one screen width to the right and swings back.
    static engine::Action* slideInFromRight(float time);
};
