#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/Geometry.h"

namespace engine {

class Node;
class Ref;

/// A step of something that moves a node, as an action or a node's update each frame: what it notes is noted as a slow
/// motion (`Redraw::notePaced`), drawn at every other frame, when it moved the node and by little, as a pulse, a bob, a
/// sway or a glow that breathes in and out does, so that a screen that waits while such things go on costs half its
/// frames. A step that leaves the node's place, size, turn and light as they were is noted as it is: what it changed is
/// something else.
class SlowStep {
public:
    /// Nothing is paced for a target that is no node, or when `mayPace` is false. The target outlives the step.
    explicit SlowStep(const Ref* target, bool mayPace = true);
    ~SlowStep();
    SlowStep(const SlowStep&) = delete;
    SlowStep& operator=(const SlowStep&) = delete;

private:
    struct Pose {
        Vec2 position;
        float scaleX = 1, scaleY = 1, rotation = 0;
        int opacity = 255;
        bool isVisible = true;

        explicit Pose(const Node& node);
        bool operator==(const Pose&) const = default;
    };

    bool isSlowFrom(const Pose& before, const Pose& after) const;

    const Node* node_;
    std::uint64_t noted_;
    std::optional<Pose> before_;
};

}  // namespace engine
