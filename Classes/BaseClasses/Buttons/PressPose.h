#pragma once

#include "UtilClasses/NodeUtils.h"

/// Where a button stood before it was pressed. A press moves the anchor to the middle, so that the button shrinks
/// towards its centre.
class PressPose {
public:
    static constexpr float kScale = 0.92f;

    /// Remembers the anchor and position, and anchors the node at its middle without moving its picture.
    void center(engine::Node* node) {
        anchorPoint_ = node->getAnchorPoint();
        position_ = node->getPosition();
        NodeUtils::convertAnchorPointToCenter(node);
    }
    void restore(engine::Node* node) const {
        node->setAnchorPoint(anchorPoint_);
        node->setPosition(position_);
    }

    /// The plain press of toggles and nine-patch buttons, which take their resting scale to be 1.
    void press(engine::Node* node, bool shrinks = true) {
        center(node);
        if (shrinks) node->setScale(kScale);
        node->setColor(engine::color::kGray);
    }
    void release(engine::Node* node) const {
        restore(node);
        node->setScale(1);
        node->setColor(engine::color::kWhite);
    }

private:
    Vec2 anchorPoint_ = anchor::kMiddle;
    Vec2 position_;
};
