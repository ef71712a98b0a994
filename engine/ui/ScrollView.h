#pragma once

#include <deque>

#include "engine/ui/Widget.h"

namespace engine {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    /// After every change of the offset.
    virtual void scrollViewDidScroll(ScrollView* /*view*/) {}
};

/// A clipped window onto a larger container that the finger drags and flings. Like a layer it is placed by its bottom
/// left corner. It does not swallow touches.
///
/// The offset is the container's position: (0, 0) shows its bottom left, and `minContainerOffset` its top right.
/// Children and `setContentSize` go to the container, but `getContentSize` is the window's: see `getContainerSize`.
class ScrollView : public Widget {
public:
    enum class Direction { Horizontal, Vertical, Both };

    /// Without a container it makes its own.
    static ScrollView* create(Size viewSize, Node* container = nullptr);
    ScrollView();
    bool initWithViewSize(Size viewSize, Node* container = nullptr);

    Node* getContainer() const { return container_; }
    Size getContainerSize() const { return container_->getBoundingBox().size; }
    void setContentSize(Size size) override { container_->setContentSize(size); }
    Size getViewSize() const { return getContentSize(); }
    virtual void setViewSize(Size size) { Node::setContentSize(size); }

    virtual void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    /// Whether the content can be pulled past its ends, and springs back. On by default.
    void setBounceable(bool bounces) { bounces_ = bounces; }
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }

    Vec2 getContentOffset() const { return container_->getPosition(); }
    /// Ends any scroll under way. The offset is not clamped.
    void setContentOffset(Vec2 offset, bool animated = false);
    /// Scrolls by an action on the container.
    void setContentOffsetInDuration(Vec2 offset, float seconds);
    Vec2 minContainerOffset() const;
    /// Ends the glide that follows a drag.
    void stopDeceleration();

    /// A finger is down on the view.
    bool isDragging() const { return isDragging_; }
    /// That finger has gone too far for a tap, or has caught the content in flight.
    bool isTouchMoved() const { return isTouchMoved_; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    std::optional<Rect> getClipRect() const override { return Rect({}, getViewSize()); }

protected:
    /// The scroll hook: runs after every change of the offset, and tells the delegate.
    virtual void onScrolled();
    void attachChild(Node* child, int zOrder, int tag) override;
    /// The nearest offset at which the content rests. Content smaller than the view rests at the top left.
    Vec2 clampOffset(Vec2 offset) const;

private:
    struct Sample {
        double time;
        Vec2 point;
    };

    void setContainer(Node* container);
    void moveContainer(Vec2 offset);
    void stopScrolling();
    /// Drops the part of a movement that goes across the scrolling direction.
    Vec2 along(Vec2 movement) const;
    void recordSample(const Touch& touch);
    void letGo(Vec2 velocity);
    void glide(float seconds);

    RefPtr<Node> container_;
    WeakPtr<ScrollViewDelegate> delegate_;
    Direction direction_ = Direction::Both;
    bool bounces_ = true;
    bool isDragging_ = false;
    bool isTouchMoved_ = false;
    /// The finger's last moments, from which the speed of a fling is taken.
    std::deque<Sample> samples_;
    Vec2 velocity_;
};

}  // namespace engine
