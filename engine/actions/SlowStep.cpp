#include "engine/actions/SlowStep.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/Redraw.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

const Node* nodeOf(const Ref* target, bool mayPace) {
    return mayPace ? dynamic_cast<const Node*>(target) : nullptr;
}

}  // namespace

SlowStep::Pose::Pose(const Node& node)
    : position(node.getPosition()),
      scaleX(node.getScaleX()),
      scaleY(node.getScaleY()),
      rotation(node.getRotation()),
      opacity(node.getOpacity()),
      isVisible(node.isVisible()) {}

SlowStep::SlowStep(const Ref* target, bool mayPace)
    : node_(nodeOf(target, mayPace)),
      noted_(Redraw::count()),
      before_(node_ ? std::optional<Pose>(*node_) : std::nullopt) {}

SlowStep::~SlowStep() {
    if (!node_) return;
    const Pose after(*node_);
    if (after != *before_ && isSlowFrom(*before_, after)) Redraw::paceSince(noted_);
}

bool SlowStep::isSlowFrom(const Pose& before, const Pose& after) const {
    // At most a hundred points a second: drawn at every other frame, it steps three points and a third at most, as a
    // motion drawn at thirty frames a second does; a glow that fades in or out over more than half a second steps by
    // less than a seventeenth of its light.
    constexpr float kMostPoints = 100.0f / 60;
    constexpr int kMostOpacity = 7;
    const Size size = node_->getContentSize();
    const float width = size.width * std::abs(after.scaleX), height = size.height * std::abs(after.scaleY);
    const float turn =
        std::abs(after.rotation - before.rotation) * std::numbers::pi_v<float> / 180 * std::max(width, height) / 2;
    return after.isVisible == before.isVisible && (after.position - before.position).length() <= kMostPoints &&
           std::abs(after.scaleX - before.scaleX) * size.width <= kMostPoints &&
           std::abs(after.scaleY - before.scaleY) * size.height <= kMostPoints && turn <= kMostPoints &&
           std::abs(after.opacity - before.opacity) <= kMostOpacity;
}

}  // namespace engine
