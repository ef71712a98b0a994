/*
 * Builds ready-made actions out of the engine's small timed steps. All methods but fadeInNode
 * return the action without running it, so the caller picks the node and the moment. The endless
 * ones wrap their steps in repeatForever and go on until they are stopped, while the flights that
 * take a `done` callback put it last in their sequence.
 */
#include "Animations/CommonAction.h"

#include "BaseClasses/ScrollDecoration.h"
#include "UtilClasses/Display.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

using namespace engine::act;
using engine::Action;

namespace {
constexpr float kInstant = 0.001f;
/// Each leg of a curved flight.
constexpr float kLeg = 0.3f;
constexpr int kFoldedOpacity = 10;
constexpr int kFadeInStartOpacity = 50;
}  // namespace

// Both branches last showTime + fold, which keeps scale and opacity in step: with 0.2, 0.3 and 2
// each round takes 2.3 seconds. showTime must not be below fadeIn, nor fold below kInstant, or a
// step gets a negative time.
Action* CommonAction::animationMail(float fadeIn, float fold, float showTime) {
    return repeatForever(spawn({
        sequence({delay(showTime), scaleTo(fold - kInstant, 1, 0), scaleTo(kInstant, 1, 1)}),
        sequence({fadeTo(fadeIn, 255), delay(showTime - fadeIn), fadeTo(fold, kFoldedOpacity)}),
    }));
}

Action* CommonAction::animationPresent(float tilt, int angle, float pause) {
    Action* right = rotateBy(tilt, angle);
    Action* left = rotateBy(tilt, -angle);
    // The turns are relative and cancel out: an angle of 10 gives 10, 0, -10, 0, so each round
    // starts where the last one did.
    return repeatForever(sequence({right, left, left, right, delay(pause)}));
}

Action* CommonAction::animationRanking(float delay1, float move1, Vec2 to1, float delay2, float move2, Vec2 to2) {
    return sequence({delay(delay1), moveTo(move1, to1), delay(delay2), moveTo(move2, to2)});
}

Action* CommonAction::animationNudge(Vec2 rest, float distance) {
    return sequence({delay(0.3f), scroll_decoration::makeSway(rest, distance, 0.75f)});
}

void CommonAction::fadeInNode(engine::Node* node, float duration) {
    if (!node) return;
    std::vector<engine::Node*> queue{node};
    // The list grows while it is walked, so the loop goes by index; an iterator would not survive
    // the insert.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        engine::Node* visited = queue[i];
        visited->setOpacity(kFadeInStartOpacity);
        visited->runAction(fadeIn(duration));
        queue.insert(queue.end(), visited->getChildren().begin(), visited->getChildren().end());
    }
}

Action* CommonAction::animationRecoveryTicket(Vec2 target, std::function<void()> done) {
    const float x = target.x;
    const float line = target.y - 50;
    // For a target of (200, 150) the hops run along y = 100 from x = 0 to 100 to 200, and the last
    // leg climbs to 150.
    return sequence({
        moveTo(0, {0, line}),
        bezierTo(kLeg, {0, line}, {x / 4, line + 25}, {x / 2, line}),
        bezierTo(kLeg, {x / 2, line}, {3 * x / 4, line - 25}, {x, line}),
        bezierTo(kLeg, {x, line}, {5 * x / 4, line + 25}, target),
        after(kLeg, std::move(done)),
    });
}

Action* CommonAction::animationCompleteDress1(Vec2 start, Rect area, std::function<void()> done) {
    const float y = area.minY();
    const auto [w, h] = area.size;
    const Vec2 waist{w / 2, y + 3 * h / 5};
    return sequence({
        moveTo(0, start),
        bezierTo(kLeg, start, {w / 3, y}, {100, y + h / 10}),
        bezierTo(kLeg, {w / 2 - 80, y + h / 10}, {start.x, y + h / 2}, waist),
        bezierTo(kLeg, waist, {2 * w / 5, y + 3.5 * h / 5}, {w / 2 + 50, y + 4 * h / 5}),
        call(std::move(done)),
    });
}

Action* CommonAction::animationCompleteDress2(Rect area, std::function<void()> done) {
    const float y = area.minY();
    const auto [w, h] = area.size;
    const Vec2 waist{w / 2, y + 3 * h / 5};
    // The opening pause stands in for one leg, so this path and animationCompleteDress1 both last
    // 0.9 seconds.
    return sequence({
        delay(kLeg),
        moveTo(0, {w / 2 + 50, y + h / 10}),
        bezierTo(kLeg, {w / 2 + 80, y + h / 10}, {w / 4, y + h / 2}, waist),
        bezierTo(kLeg, waist, {3 * w / 5, y + 3.5 * h / 5}, {w / 2 - 50, y + 4 * h / 5}),
        call(std::move(done)),
    });
}

Action* CommonAction::animationBlinkingButton(float fadeIn, float hold, float fadeOut) {
    return repeatForever(sequence({fadeTo(fadeIn, 255), delay(hold), fadeTo(fadeOut, 0)}));
}

Action* CommonAction::slideInFromRight(float time) {
    const Vec2 screen{Display::kDesignSize.width, 0};
    // The two moves cancel out, so the node must already stand at its final place.
    return sequence({delay(0.3f), moveBy(0, screen), elasticInOut(moveBy(1.2f * time, -screen), time / 3)});
}
