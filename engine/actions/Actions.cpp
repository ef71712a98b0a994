// The actions that change a node themselves.

#include "engine/actions/Actions.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace engine::act {
namespace {

// Also the upper bound of a colour channel in `mixByte`.
constexpr int kOpaque = 255;
constexpr float kFullTurn = 360;

/// `begin` reads the node's starting state and returns what to do with each progress.
template <class Begin>
Action* timed(float seconds, Begin begin) {
    // A negative duration counts as 0.
    const double duration = seconds > 0 ? seconds : 0;
    // `begin` runs when the action's turn comes, not when the action is made, and runs again at
    // each further start. This is what lets a repeated `moveBy` carry on from where its last lap
    // ended.
    return make<Action>(duration, [duration, begin = std::move(begin)](const Action::Run& run) {
        return [duration, apply = begin(run.node)](double time) mutable {
            // Without a duration there is nothing to divide by, so the node goes straight to the
            // end state.
            apply(duration > 0 ? static_cast<float>(time / duration) : 1.0f);
        };
    });
}

/// Exactly `to` at a progress of 1.
Vec2 mix(Vec2 from, Vec2 to, float progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

std::uint8_t mixByte(int from, int to, float progress) {
    // Clamped because an easing curve may push progress outside 0 to 1. From 0 to 255 at a
    // progress of 1.2 gives 306, which is held at 255, where the bare cast would wrap it to 50.
    return static_cast<std::uint8_t>(std::clamp<long>(std::lround(from + (to - from) * progress), 0, kOpaque));
}

auto moving(Node* node, Vec2 to) {
    // Each position is worked out from the one read at the start, not from the last step, so frame
    // lengths leave no error behind. Another change to the position lasts only until the next
    // step.
    return [node, from = node->getPosition(), to](float progress) { node->setPosition(mix(from, to, progress)); };
}

auto scaling(Node* node, Vec2 to) {
    return [node, from = Vec2(node->getScaleX(), node->getScaleY()), to](float progress) {
        const Vec2 scale = mix(from, to, progress);
        node->setScale(scale.x, scale.y);
    };
}

auto rotating(Node* node, float from, float to) {
    return [=](float progress) { node->setRotation(std::lerp(from, to, progress)); };
}

/// Each stretch between two points takes the same time.
Vec2 pointOnSpline(const std::vector<Vec2>& points, float tension, float progress) {
    // There must be at least one point, which `splineBy` sees to; with none, `last` would be -1
    // and the clamps would have no valid range.
    const int last = static_cast<int>(points.size()) - 1;
    // With 4 points, `last` is 3, and a progress of 0.5 gives position 1.5: index 1 with `t` at
    // 0.5, halfway along the middle stretch. At a progress of 1, `t` is 0 and the result is the
    // last point itself.
    const float position = std::clamp(progress, 0.0f, 1.0f) * last;
    const int index = static_cast<int>(position);
    // Beyond either end the end point is repeated, so the outer stretches have neighbours too.
    const auto at = [&](int step) { return points[std::clamp(index + step, 0, last)]; };

    // A tension of 0 halves the distance between a point's neighbours to get its tangent; a
    // tension of 1 leaves no tangent, and the stretches become straight lines.
    const float slack = (1 - tension) / 2;
    const Vec2 leaving = (at(1) - at(-1)) * slack;
    const Vec2 arriving = (at(2) - at(0)) * slack;
    const float t = position - index;
    // A cubic Hermite blend. Both tangent terms are 0 when `t` is 0 or 1, so the curve passes
    // through each point, and neighbouring stretches share the tangent there, which keeps the
    // joins smooth.
    return mix(at(0), at(1), t * t * (3 - 2 * t)) + leaving * (t * (1 - t) * (1 - t)) - arriving * (t * t * (1 - t));
}

Action* frameAnimation(std::size_t frameCount, float secondsPerFrame, bool restore,
                       std::function<void(Sprite&, int)> showFrame) {
    const int count = static_cast<int>(frameCount);
    return timed(count * secondsPerFrame, [=](Node* node) {
        // Null for a node of another kind, in which case the steps below do nothing.
        auto* sprite = dynamic_cast<Sprite*>(node);
        verify(sprite != nullptr, "A frame animation needs a sprite");
        // Held for the whole run, so the picture is still there to put back after others have
        // replaced it.
        const RefPtr<SpriteFrame> former = sprite && restore ? sprite->getSpriteFrame() : nullptr;
        // The frame now on show; -1 makes the first one count as a change.
        return [=, shown = -1](float progress) mutable {
            if (!sprite || count == 0) return;
            // With no former picture to restore, the last frame stays on show.
            if (progress >= 1 && former) return sprite->setSpriteFrame(former.get());
            // The tolerance keeps a product that rounding left just under a whole number from
            // showing the frame before. With 4 frames, a progress of 0.5 shows frame 2, and 1
            // gives 4, which is clamped to 3.
            const int frame = std::clamp(static_cast<int>(progress * count + Action::kTimeTolerance), 0, count - 1);
            // Stores the new frame and compares it with the old in one go, so the sprite is
            // touched only when the frame changes.
            if (std::exchange(shown, frame) != frame) showFrame(*sprite, frame);
        };
    });
}

}  // namespace

Action* delay(float seconds) {
    return tween(seconds, [](float) {});
}

Action* tween(float seconds, std::function<void(float)> apply) {
    // Each start hands out its own copy of `apply`.
    return timed(seconds, [apply = std::move(apply)](Node*) { return apply; });
}

Action* call(std::function<void()> callback) {
    return callWithNode([callback = std::move(callback)](Node*) {
        if (callback) callback();
    });
}

Action* callWithNode(std::function<void(Node*)> callback) {
    // The call is made by the step and not by `begin`: `spawn` starts all of its parts before it
    // steps any, and a call made at the start would come too early.
    return timed(0, [callback = std::move(callback)](Node* node) {
        return [callback, node](float) {
            if (callback) callback(node);
        };
    });
}

Action* show() {
    return callWithNode([](Node* node) { node->setVisible(true); });
}

Action* hide() {
    return callWithNode([](Node* node) { node->setVisible(false); });
}

Action* removeSelf() {
    return callWithNode([](Node* node) { node->removeFromParent(); });
}

Action* moveTo(float seconds, Vec2 position) {
    return timed(seconds, [=](Node* node) { return moving(node, position); });
}

Action* moveBy(float seconds, Vec2 offset) {
    // The target is fixed once, at the start. From (5, 0) an offset of (10, 0) leads to (15, 0),
    // and a second lap leads on to (25, 0).
    return timed(seconds, [=](Node* node) { return moving(node, node->getPosition() + offset); });
}

Action* bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return timed(seconds, [=](Node* node) {
        return [=, start = node->getPosition()](float t) {
            const Vec2 middle = mix(control1, control2, t);
            // De Casteljau's construction: three rounds of mixing neighbouring points, with
            // `middle` shared by both halves. It gives `start` at 0 and `end` at 1.
            node->setPosition(mix(mix(mix(start, control1, t), middle, t), mix(middle, mix(control2, end, t), t), t));
        };
    });
}

Action* splineBy(float seconds, std::vector<Vec2> offsets, float tension) {
    // `pointOnSpline` needs a point. The time is still taken, so the steps after it in a sequence
    // keep their places.
    if (offsets.empty()) return delay(seconds);
    return timed(seconds, [offsets = std::move(offsets), tension](Node* node) {
        return [=, start = node->getPosition()](float progress) {
            // The curve begins at the first offset, so the node leaves smoothly from where it
            // stands only if that offset is (0, 0).
            node->setPosition(start + pointOnSpline(offsets, tension, progress));
        };
    });
}

Action* scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action* scaleTo(float seconds, float scaleX, float scaleY) {
    return timed(seconds, [=](Node* node) { return scaling(node, {scaleX, scaleY}); });
}

Action* scaleBy(float seconds, float factor) {
    return scaleBy(seconds, factor, factor);
}

Action* scaleBy(float seconds, float factorX, float factorY) {
    return timed(seconds, [=](Node* node) {
        // The factors apply to the scale at the start: 2 with a factor of 1.5 grows to 3.
        return scaling(node, {node->getScaleX() * factorX, node->getScaleY() * factorY});
    });
}

Action* rotateTo(float seconds, float degrees) {
    return timed(seconds, [=](Node* node) {
        // The remainder lies between -180 and 180. From 350 to 10 the difference of -340 becomes
        // 20, so the turn runs from -10, which looks the same as 350, up to 10. The node ends at
        // exactly `degrees`.
        return rotating(node, degrees - std::remainder(degrees - node->getRotation(), kFullTurn), degrees);
    });
}

Action* rotateBy(float seconds, float degrees) {
    // Not reduced to the short way: 720 makes two full turns.
    return timed(seconds,
                 [=](Node* node) { return rotating(node, node->getRotation(), node->getRotation() + degrees); });
}

Action* orbit(float seconds, float fromDegrees, float byDegrees) {
    return timed(seconds, [=](Node* node) {
        // Starts at `fromDegrees` whatever rotation the node has about this axis.
        return [=](float progress) { node->setRotationY(fromDegrees + byDegrees * progress); };
    });
}

Action* fadeTo(float seconds, int opacity) {
    return timed(seconds, [=](Node* node) {
        return [=, from = node->getOpacity()](float progress) { node->setOpacity(mixByte(from, opacity, progress)); };
    });
}

Action* fadeIn(float seconds) {
    // Fades from the opacity the node has, so one that is already opaque shows no change.
    return fadeTo(seconds, kOpaque);
}

Action* fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action* tintTo(float seconds, Color3B color) {
    return timed(seconds, [=](Node* node) {
        return [=, from = node->getColor()](float t) {
            node->setColor({mixByte(from.r, color.r, t), mixByte(from.g, color.g, t), mixByte(from.b, color.b, t)});
        };
    });
}

Action* animate(std::vector<std::string> files, float secondsPerFrame, bool restore) {
    // `frameAnimation` passes only indexes within the list, and none at all when the list is
    // empty.
    return frameAnimation(files.size(), secondsPerFrame, restore,
                          [files](Sprite& sprite, int frame) { sprite.setTexture(files[frame]); });
}

Action* animateRects(std::string file, std::vector<Rect> rects, float secondsPerFrame, bool restore) {
    return frameAnimation(rects.size(), secondsPerFrame, restore, [file, rects](Sprite& sprite, int frame) {
        sprite.setTexture(file);
        sprite.setTextureRect(rects[frame]);
    });
}

}  // namespace engine::act
