#pragma once

#include "UtilClasses/Prelude.h"
#include "engine/scene/Node.h"

/// Geometry on nodes.
class NodeUtils {
public:
    /// The node stays where it is drawn.
    static void convertAnchorPointToCenter(engine::Node* node) {
        const Size box = node->getBoundingBox().size;
        const Vec2 offset = node->getAnchorPoint() - anchor::kMiddle;
        node->setAnchorPoint(anchor::kMiddle);
        node->setPosition(node->getPosition() - Vec2(box.width * offset.x, box.height * offset.y));
    }
    /// Where the node's box ends below, in its parent.
    static float bottomOf(const engine::Node* node) { return node->getBoundingBox().minY(); }
};
