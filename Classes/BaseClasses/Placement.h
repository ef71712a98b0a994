#pragma once

#include "UtilClasses/Prelude.h"
#include "engine/scene/Node.h"

/// Adds `node` to `parent` with its anchor at `position`, and returns it. The anchor counts for layers too.
template <class T>
T* place(engine::Node* parent, T* node, Vec2 position, Vec2 anchorPoint = anchor::kMiddle, int zOrder = 0) {
    node->setIgnoreAnchorPointForPosition(false);
    node->setAnchorPoint(anchorPoint);
    node->setPosition(position);
    parent->addChild(node, zOrder);
    return node;
}
