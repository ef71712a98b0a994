#pragma once

#include "BaseClasses/Tags.h"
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

/// Puts `node`, which the code makes, where a layout's `node` part holds its place: under the part's parent, at its
/// place and anchor, with its z-order and tag; the part itself goes. Drawn over the layout's parts of its z-order.
template <class T>
T* putInPlace(engine::Node* layout, int tag, T* node) {
    engine::Node* spot = findByTag(layout, tag);
    if (!spot || !spot->getParent()) return node;
    place(spot->getParent(), node, spot->getPosition(), spot->getAnchorPoint(), spot->getLocalZOrder())->setTag(tag);
    spot->removeFromParent();
    return node;
}
