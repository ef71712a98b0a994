#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Redraw.h"
#include "engine/base/Ref.h"
#include "engine/base/Transform.h"

namespace engine {

class Action;
class EventDispatcher;
class Renderer;
class Scene;

/// What a node shows, in words, for the console's `tree`.
struct NodeDescription {
    std::string text;
    std::string image;
    bool takesTouches = false;
};

/// An element of the scene graph: it has a place, owns its children, and runs actions and timers while in a scene.
class Node : public Ref {
public:
    static constexpr int kNoTag = -1;
    using Children = std::vector<RefPtr<Node>>;
    /// Gets the seconds since it last ran.
    using TimerCallback = std::function<void(float)>;

    static Node* create() { return make<Node>(); }
    Node();
    ~Node() override;
    virtual bool init() { return true; }

    // Place. The position is that of the anchor point, in the parent's space; rotation is in degrees, clockwise.

    virtual void setPosition(Vec2 position);
    void setPosition(Number auto x, Number auto y) { setPosition(Vec2(x, y)); }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    void setAnchorPoint(Vec2 anchorPoint);
    Vec2 getAnchorPoint() const { return anchorPoint_; }
    Vec2 getAnchorPointInPoints() const;
    /// When set, the position is that of the bottom left corner; the node still scales and rotates about its anchor.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoresAnchor_; }

    virtual void setContentSize(Size size);
    virtual Size getContentSize() const { return contentSize_; }

    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y);
    void setScaleX(float x) { setScale(x, scaleY_); }
    void setScaleY(float y) { setScale(scaleX_, y); }
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    /// Turns the node in perspective about the vertical axis through its anchor; its right side comes forward first.
    void setRotationY(float degrees);
    float getRotationY() const { return rotationY_; }

    /// The upright box around the content, in the parent's space.
    Rect getBoundingBox() const;
    /// The same in world space, which for a detached tree is the space its root lies in.
    Rect getWorldBoundingBox() const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    Vec2 convertToNodeSpace(Vec2 world) const;
    /// As above, with local points measured from the anchor.
    Vec2 convertToWorldSpaceAR(Vec2 local) const { return convertToWorldSpace(local + getAnchorPointInPoints()); }
    bool containsWorldPoint(Vec2 world) const;
    const Transform& getNodeToParentTransform() const;
    Transform getNodeToWorldTransform() const;

    // Look. Colour and opacity reach the children only where their cascade is switched on.

    virtual void setVisible(bool visible) { Redraw::set(visible_, visible); }
    bool isVisible() const { return visible_; }
    /// Whether this node and all its ancestors are visible.
    bool isVisibleInTree() const;

    virtual void setColor(Color3B color) { Redraw::set(color_, color); }
    Color3B getColor() const { return color_; }
    Color3B getDisplayedColor() const;
    void setCascadeColorEnabled(bool enabled) { Redraw::set(cascadesColor_, enabled); }

    virtual void setOpacity(std::uint8_t opacity) { Redraw::set(opacity_, opacity); }
    virtual std::uint8_t getOpacity() const { return opacity_; }
    std::uint8_t getDisplayedOpacity() const;
    void setCascadeOpacityEnabled(bool enabled) { Redraw::set(cascadesOpacity_, enabled); }

    // Identity.

    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& getName() const { return name_; }
    /// An object that the node keeps alive for its callbacks.
    void setUserData(Ref* data) { userData_ = data; }
    template <class T = Ref>
    T* getUserData() const {
        return dynamic_cast<T*>(userData_.get());
    }

    // Tree. A null child is ignored. No form of `addChild` calls another; all end in `attachChild`.

    /// Keeps the child's own z-order and tag.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    /// Cleanup drops the actions and timers of the child's whole tree; without it they wait for its return.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true) { removeChild(getChildByTag(tag), cleanup); }
    virtual void removeAllChildren(bool cleanup = true);
    /// A removed node lives until the end of the frame at least, so its own callbacks may remove it.
    void removeFromParent(bool cleanup = true);

    Node* getParent() const { return parent_; }
    Scene* getScene() const;
    /// In drawing order: by z-order, then by arrival. Copy the list before adding or removing in a loop.
    const Children& getChildren() const { return children_; }
    int getChildrenCount() const { return static_cast<int>(children_.size()); }
    /// The first direct child with the tag.
    Node* getChildByTag(int tag) const;
    /// Null also when that child is no `T`.
    template <class T>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(getChildByTag(tag));
    }

    /// Children with a negative z-order are drawn under their parent.
    void setLocalZOrder(int zOrder);
    int getLocalZOrder() const { return zOrder_; }
    /// Drawn, with its children, after all else under the nearest ancestor that gathers lifted nodes, as a mark on
    /// an item of a list stays above the controls that lie over the list. It keeps the clip in force where it lies.
    void setLifted(bool lifted) { Redraw::set(lifted_, lifted); }
    bool isLifted() const { return lifted_; }
    void setGathersLifted(bool gathers) { Redraw::set(gathersLifted_, gathers); }

    // Life in a scene. Overrides call the base.

    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    /// Drops the actions and timers of this node and all below it.
    virtual void cleanup();
    bool isRunning() const { return running_; }
    /// Holds and releases this node's own actions, timers and listeners.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }

    // Actions and timers. Both wait while the node is not running.

    Action* runAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    int getNumberOfRunningActions() const;

    /// Calls `update` every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*seconds*/) {}
    /// Calls back every `interval` seconds (0: every frame). A key names one timer: scheduling it again never doubles.
    void schedule(const std::string& key, float interval, TimerCallback callback);
    void scheduleOnce(const std::string& key, float delay, TimerCallback callback);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;

    EventDispatcher* getEventDispatcher() const;

    // Drawing.

    /// Draws this node and its children, if it is visible.
    void visit(Renderer& renderer, const Transform& parentToWorld);
    virtual void describe(NodeDescription& /*description*/) const {}
    /// Whether the children are cut off at a rectangle, and which, in this node's space.
    virtual std::optional<Rect> getClipRect() const { return std::nullopt; }

protected:
    /// Draws the node's own picture.
    virtual void draw(Renderer& /*renderer*/, const Transform& /*toWorld*/) {}
    /// Draws the children under the node, the node, and the children over it.
    virtual void drawTree(Renderer& renderer, const Transform& toWorld);
    /// Where every `addChild` ends: the one place to override for a node that hands its children to another.
    virtual void attachChild(Node* child, int zOrder, int tag);
    /// The displayed colour with the displayed opacity.
    Color4B getTint() const { return {getDisplayedColor(), getDisplayedOpacity()}; }

private:
    void visitInPlace(Renderer& renderer, const Transform& parentToWorld);
    void insertInOrder(Node* child);
    void detachChild(Node* child, bool cleanup);
    void forEachChild(void (Node::*hook)(), bool (*isDue)(const Node& child));
    void setPaused(bool paused);

    Vec2 position_;
    Vec2 anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    float rotationY_ = 0;
    mutable Transform toParent_;
    mutable Size transformedSize_;
    mutable bool transformIsStale_ = false;
    bool ignoresAnchor_ = false;

    bool visible_ = true;
    bool lifted_ = false;
    bool gathersLifted_ = false;
    bool cascadesColor_ = false;
    bool cascadesOpacity_ = false;
    Color3B color_ = color::kWhite;
    std::uint8_t opacity_ = 255;

    bool running_ = false;
    bool transitionFinished_ = false;
    bool paused_ = true;

    int tag_ = kNoTag;
    int zOrder_ = 0;
    Node* parent_ = nullptr;
    Children children_;
    std::string name_;
    RefPtr<Ref> userData_;
};

}  // namespace engine
