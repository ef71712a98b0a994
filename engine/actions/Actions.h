#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

/// Every kind of action. Each function returns an autoreleased action; durations are in seconds and come first:
///
///     node->runAction(act::sequence({act::delay(0.2f), act::fadeIn(0.3f), act::call([this] { didAppear(); })}));
///
/// An action starts from the state the node has when its turn comes.
namespace engine::act {

// Composition. Null parts are skipped.

Action* sequence(const std::vector<Action*>& steps);
/// Runs the parts together, for as long as the longest.
Action* spawn(const std::vector<Action*>& parts);
Action* repeat(Action* action, std::uint32_t times);
/// May also end a sequence.
Action* repeatForever(Action* action);
Action* delay(float seconds);
/// A delay and then a call.
Action* after(float seconds, std::function<void()> callback);
/// The action with every step but its last drawn as a slow motion is (`Redraw::notePaced`), at every other frame,
/// however fast it goes: for a small blink, as a TAP mark's, that would otherwise have a screen drawn at each frame for
/// the sake of a few pixels. What its calls change counts alike.
Action* paced(Action* action);

// Steps that take no time.

/// An empty callback does nothing.
Action* call(std::function<void()> callback);
/// Calls back with the node that runs the action.
Action* callWithNode(std::function<void(Node*)> callback);
Action* show();
Action* hide();
/// Removes the node from its parent, with cleanup. Steps that follow and take no time still run.
Action* removeSelf();

// Position.

Action* moveTo(float seconds, Vec2 position);
Action* moveBy(float seconds, Vec2 offset);
/// A cubic curve; all three points are in the parent's coordinates.
Action* bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
/// A cardinal spline through offsets from the starting position.
Action* splineBy(float seconds, std::vector<Vec2> offsets, float tension = 0);

// Scale and rotation (clockwise, in degrees).

Action* scaleTo(float seconds, float scale);
Action* scaleTo(float seconds, float scaleX, float scaleY);
Action* scaleBy(float seconds, float factor);
Action* scaleBy(float seconds, float factorX, float factorY);
/// Turns the short way round.
Action* rotateTo(float seconds, float degrees);
Action* rotateBy(float seconds, float degrees);
/// Turns the node in perspective about the vertical axis through its anchor, like a page or a card.
Action* orbit(float seconds, float fromDegrees, float byDegrees);

// Colour.

Action* fadeTo(float seconds, int opacity);
Action* fadeIn(float seconds);
Action* fadeOut(float seconds);
Action* tintTo(float seconds, Color3B color);

// Frame animation, for sprites. With `restore` the sprite gets its former picture back at the end.

Action* animate(std::vector<std::string> files, float secondsPerFrame, bool restore = false);
/// Shows one rectangle of the picture `file` after another.
Action* animateRects(std::string file, std::vector<Rect> rects, float secondsPerFrame, bool restore = false);

/// Calls `apply` every frame with the progress, from 0 to exactly 1.
Action* tween(float seconds, std::function<void(float progress)> apply);

// Easing. A rate of 1 is linear; 2 is quadratic.

Action* easeIn(Action* action, float rate);
Action* easeOut(Action* action, float rate);
Action* easeInOut(Action* action, float rate);
Action* elasticOut(Action* action, float period = 0.3f);
Action* elasticInOut(Action* action, float period = 0.3f);
Action* bounceOut(Action* action);

}  // namespace engine::act
