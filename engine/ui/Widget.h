#pragma once

#include "engine/input/EventListener.h"
#include "engine/scene/Node.h"

namespace engine {

/// The base of the stock views: a node that follows one finger at a time, with scene-graph priority.
class Widget : public Node {
public:
    /// A touch under way when this is switched off ends as cancelled.
    void setTouchEnabled(bool enabled) { listener_->setEnabled(enabled); }
    void setSwallowTouches(bool swallow) { listener_->setSwallowTouches(swallow); }
    bool isSwallowTouches() const { return listener_->isSwallowTouches(); }

    /// True claims the touch, which then reaches the other three.
    virtual bool onTouchBegan(const Touch& touch) { return isHit(touch); }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    virtual void onTouchCancelled(const Touch& /*touch*/) {}

protected:
    explicit Widget(bool swallow);

    /// Whether the touch is on this view's content, and the view is visible there.
    bool isHit(const Touch& touch) const { return isHit(touch, Rect({}, getContentSize())); }
    /// The same for an area of this node's space.
    bool isHit(const Touch& touch, const Rect& area) const;

private:
    RefPtr<TouchListener> listener_;
    bool hasFinger_ = false;
};

}  // namespace engine
