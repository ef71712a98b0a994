/*
 * Keeps a tree of nodes: where they lie, who owns them, when they run and in what order they draw.
 * Parents hold counted references to their children, while children point back with a plain
 * pointer that has to be cleared on removal. Entering and leaving a scene pass down the tree
 * through hooks that may themselves change it, so state is set before hooks run and checked again
 * after them. Actions and timers live in managers reached through the director, and follow the
 * node's paused flag. Drawing walks down from visit, multiplying each node's transform onto its
 * parent's.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <limits>

#include "engine/actions/ActionManager.h"
#include "engine/actions/Scheduler.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr char kUpdateKey[] = "Node::update";
/// How far the viewer is from a node that turns in perspective, in points.
constexpr float kEyeDistance = 1600;

ActionManager& actions() {
    return *Director::getInstance()->getActionManager();
}

Scheduler& scheduler() {
    return *Director::getInstance()->getScheduler();
}

}  // namespace

Node::Node() = default;

Node::~Node() {
    // A child that is referenced elsewhere outlives this node, and its plain parent pointer would
    // dangle.
    for (Node* child : children_) child->parent_ = nullptr;
    actions().removeAll(this);
    scheduler().unscheduleAll(this);
    getEventDispatcher()->removeListeners(this);
}

void Node::setPosition(Vec2 position) {
    Redraw::set(position_, position);
    transformIsStale_ = true;
}

void Node::setAnchorPoint(Vec2 anchorPoint) {
    Redraw::set(anchorPoint_, anchorPoint);
    transformIsStale_ = true;
}

Vec2 Node::getAnchorPointInPoints() const {
    const Size size = getContentSize();
    return {anchorPoint_.x * size.width, anchorPoint_.y * size.height};
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    Redraw::set(ignoresAnchor_, ignore);
    transformIsStale_ = true;
}

void Node::setContentSize(Size size) {
    // The stale flag is left alone, as getNodeToParentTransform notices a new size by itself.
    Redraw::set(contentSize_, size);
}

void Node::setScale(float x, float y) {
    Redraw::set(scaleX_, x);
    Redraw::set(scaleY_, y);
    transformIsStale_ = true;
}

void Node::setRotation(float degrees) {
    Redraw::set(rotation_, degrees);
    transformIsStale_ = true;
}

void Node::setRotationY(float degrees) {
    Redraw::set(rotationY_, degrees);
    transformIsStale_ = true;
}

// The returned reference is to the node's own cache, so a later call can overwrite what it shows.
// Copy it to compare before and after a move.
const Transform& Node::getNodeToParentTransform() const {
    // The size is compared, not flagged, because subclasses work theirs out when it is read.
    const Size size = getContentSize();
    if (!transformIsStale_ && size == transformedSize_) return toParent_;

    const Vec2 anchor = getAnchorPointInPoints();
    // The rightmost factor acts first: the anchor moves to the origin, the node turns and scales
    // there, and then it goes to its position. A node of 100 by 50 anchored at its middle and
    // placed at (200, 100) has its bottom left corner at (150, 75). With the anchor ignored, the
    // anchor offset is added back and that corner lies at (200, 100).
    Transform aboutAnchor = Transform::placement({}, rotation_, scaleX_, scaleY_);
    if (rotationY_ != 0) aboutAnchor = aboutAnchor * Transform::turn(rotationY_, kEyeDistance);
    aboutAnchor = aboutAnchor * Transform::translation(-anchor);
    if (ignoresAnchor_) aboutAnchor = Transform::translation(anchor) * aboutAnchor;
    toParent_ = Transform::translation(position_) * aboutAnchor;
    transformedSize_ = size;
    transformIsStale_ = false;
    return toParent_;
}

Transform Node::getNodeToWorldTransform() const {
    // Just the step to the parent is cached. The world transform is multiplied up to the root on
    // each call, so a moved ancestor needs no notice sent down.
    return parent_ ? parent_->getNodeToWorldTransform() * getNodeToParentTransform() : getNodeToParentTransform();
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect({}, getContentSize()));
}

Rect Node::getWorldBoundingBox() const {
    return getNodeToWorldTransform().apply(Rect({}, getContentSize()));
}

Vec2 Node::convertToWorldSpace(Vec2 local) const {
    return getNodeToWorldTransform().apply(local);
}

Vec2 Node::convertToNodeSpace(Vec2 world) const {
    // A node scaled to nothing has no point under the finger.
    constexpr float kFarAway = std::numeric_limits<int>::min() / 2;
    const std::optional<Transform> fromWorld = getNodeToWorldTransform().inverse();
    // The far point lies about a billion units below and to the left, outside any ordinary content
    // rectangle, so containsWorldPoint answers false.
    return fromWorld ? fromWorld->apply(world) : Vec2(kFarAway, kFarAway);
}

bool Node::containsWorldPoint(Vec2 world) const {
    return Rect({}, getContentSize()).contains(convertToNodeSpace(world));
}

bool Node::isVisibleInTree() const {
    return visible_ && (!parent_ || parent_->isVisibleInTree());
}

Color3B Node::getDisplayedColor() const {
    // The parent's switch decides, not this node's own. The parent's displayed colour follows the
    // same rule, so the chain stops at the first ancestor whose switch is off.
    return parent_ && parent_->cascadesColor_ ? modulate(color_, parent_->getDisplayedColor()).rgb() : color_;
}

std::uint8_t Node::getDisplayedOpacity() const {
    return parent_ && parent_->cascadesOpacity_ ? modulate(opacity_, parent_->getDisplayedOpacity()) : opacity_;
}

void Node::addChild(Node* child) {
    if (child) attachChild(child, child->zOrder_, child->tag_);
}

void Node::addChild(Node* child, int zOrder) {
    if (child) attachChild(child, zOrder, child->tag_);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (child) attachChild(child, zOrder, tag);
}

void Node::attachChild(Node* child, int zOrder, int tag) {
    // The refusal comes before any field is touched, so a rejected child keeps its old parent,
    // z-order and tag.
    if (!verify(!child->parent_ && child != this, "A node was added that already has a parent")) return;
    // The hooks below may remove the child and drop the last other reference to it.
    const RefPtr<Node> alive = child;
    child->zOrder_ = zOrder;
    child->tag_ = tag;
    child->parent_ = this;
    // The z-order has to be set by now, because it decides the place in the list.
    insertInOrder(child);
    Redraw::note();

    if (running_ && !child->running_) child->onEnter();
    // onEnter may have taken the child out again, so its running flag is read afresh. A child
    // added in the middle of a transition gets this hook later, from its parent.
    if (transitionFinished_ && child->running_ && !child->transitionFinished_) child->onEnterTransitionDidFinish();
}

void Node::insertInOrder(Node* child) {
    // The upper bound puts a newcomer behind its equals: with orders 0, 0, 1 a new 0 goes in at
    // index 2. The search relies on the list being sorted already.
    children_.emplace(std::ranges::upper_bound(children_, child->zOrder_, {}, &Node::zOrder_), child);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (child && child->parent_ == this) detachChild(child, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    // Removal erases from children_, so the loop runs over a copy, which also keeps the children
    // alive. One that a hook has already removed fails the parent check in removeChild and is
    // passed over.
    const Children leaving = children_;
    for (Node* child : leaving) Node::removeChild(child, cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
    // The extra reference is handed to the autorelease pool, so the child survives the erase below
    // and the return into its own callback.
    child->retain();
    child->autorelease();
    // The exit hooks and cleanup run while the parent is still set, so they can reach the parent
    // and the scene. The second test of running_ matters because the first hook may already have
    // removed the child.
    if (child->running_) child->onExitTransitionDidStart();
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();

    // One of those hooks may have removed it already.
    if (child->parent_ != this) return;
    child->parent_ = nullptr;
    // The parent check above ensures that the child is in the list, so the search finds it.
    children_.erase(std::ranges::find(children_, child, &RefPtr<Node>::get));
    Redraw::note();
}

Scene* Node::getScene() const {
    // The root decides: a tree whose root is no Scene gives null.
    return parent_ ? parent_->getScene() : dynamic_cast<Scene*>(const_cast<Node*>(this));
}

Node* Node::getChildByTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    // Untagged nodes all carry kNoTag, so asking for it gives null and not some arbitrary child.
    return found == children_.end() || tag == kNoTag ? nullptr : found->get();
}

void Node::setLocalZOrder(int zOrder) {
    if (zOrder == zOrder_) return;
    zOrder_ = zOrder;
    Redraw::note();
    if (!parent_) return;
    // The parent's list may hold the last reference, and erasing it would destroy the node before
    // it is put back. Reinsertion also places the node after siblings that already have the new
    // order.
    const RefPtr<Node> alive = this;
    parent_->children_.erase(std::ranges::find(parent_->children_, this, &RefPtr<Node>::get));
    parent_->insertInOrder(this);
}

/// Hooks may add and remove children, so each child is checked again when its turn comes.
void Node::forEachChild(void (Node::*hook)(), bool (*isDue)(const Node& child)) {
    // Children that a hook adds are not in this copy; attachChild brings them up to the parent's
    // state itself. The copy also keeps removed children alive until the loop ends.
    const Children children = children_;
    for (Node* child : children) {
        if (child->parent_ == this && isDue(*child)) (child->*hook)();
    }
}

void Node::onEnter() {
    // Set before the children enter, so that a child added by a hook is entered at once by
    // attachChild. The check on running_ then keeps the loop from entering it twice, and stops the
    // loop's work if a hook took this node out of the scene.
    running_ = true;
    resume();
    forEachChild(&Node::onEnter, [](const Node& child) { return child.parent_->running_ && !child.running_; });
}

void Node::onEnterTransitionDidFinish() {
    // Copies running_ instead of setting true, so a node that has already left does not count as
    // finished.
    transitionFinished_ = running_;
    forEachChild(&Node::onEnterTransitionDidFinish,
                 [](const Node& child) { return child.running_ && !child.transitionFinished_; });
}

void Node::onExitTransitionDidStart() {
    forEachChild(&Node::onExitTransitionDidStart, [](const Node& child) { return child.running_; });
}

void Node::onExit() {
    // Cleared before the children exit, so a child added by one of their hooks is not entered into
    // a tree that is leaving.
    running_ = false;
    transitionFinished_ = false;
    pause();
    forEachChild(&Node::onExit, [](const Node& child) { return child.running_; });
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    forEachChild(&Node::cleanup, [](const Node&) { return true; });
}

void Node::pause() {
    setPaused(true);
}

void Node::resume() {
    setPaused(false);
}

void Node::setPaused(bool paused) {
    // The flag is kept as well as passed on, because actions and timers started later take it as
    // their initial state. It starts out true, so whatever is started before onEnter waits for the
    // resume there. That resume also undoes a pause made before entering.
    paused_ = paused;
    actions().setPaused(this, paused);
    scheduler().setPaused(this, paused);
}

Action* Node::runAction(Action* action) {
    if (action) actions().add(action, this, paused_);
    return action;
}

void Node::stopActionByTag(int tag) {
    actions().removeByTag(this, tag);
}

void Node::stopAllActions() {
    actions().removeAll(this);
}

Action* Node::getActionByTag(int tag) const {
    return actions().getByTag(this, tag);
}

int Node::getNumberOfRunningActions() const {
    return actions().getRunningCount(this);
}

void Node::scheduleUpdate() {
    // The callback holds a plain pointer to the node; the destructor drops all timers, so it
    // cannot outlive it. The fixed key means a second call adds no second update.
    schedule(kUpdateKey, 0, [this](float seconds) { update(seconds); });
}

void Node::unscheduleUpdate() {
    unschedule(kUpdateKey);
}

void Node::schedule(const std::string& key, float interval, TimerCallback callback) {
    scheduler().schedule(this, key, interval, std::move(callback), paused_);
}

void Node::scheduleOnce(const std::string& key, float delay, TimerCallback callback) {
    scheduler().scheduleOnce(this, key, delay, std::move(callback), paused_);
}

void Node::unschedule(const std::string& key) {
    scheduler().unschedule(this, key);
}

void Node::unscheduleAllCallbacks() {
    scheduler().unscheduleAll(this);
}

bool Node::isScheduled(const std::string& key) const {
    return scheduler().isScheduled(this, key);
}

EventDispatcher* Node::getEventDispatcher() const {
    return Director::getInstance()->getEventDispatcher();
}

void Node::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!visible_) return;
    if (lifted_)
        return renderer.drawLifted([this, &renderer, parentToWorld] { visitInPlace(renderer, parentToWorld); });
    visitInPlace(renderer, parentToWorld);
}

void Node::visitInPlace(Renderer& renderer, const Transform& parentToWorld) {
    const Transform toWorld = parentToWorld * getNodeToParentTransform();
    const auto drawAll = [&] {
        if (const std::optional<Rect> clip = getClipRect()) {
            // The clip is the upright box that apply gives, so for a rotated node it is larger
            // than the node's own rectangle.
            renderer.clipToRect(toWorld.apply(*clip), [&] { drawTree(renderer, toWorld); });
        } else {
            drawTree(renderer, toWorld);
        }
    };
    // Gathering goes around the clip, so the clip has ended by the time gatherLifted's callback
    // returns.
    gathersLifted_ ? renderer.gatherLifted(drawAll) : drawAll();
}

void Node::drawTree(Renderer& renderer, const Transform& toWorld) {
    // Both loops share the index. As the list is sorted, the second takes up where the negative
    // orders end, and a child of order 0 is drawn over its parent.
    std::size_t next = 0;
    for (; next < children_.size() && children_[next]->zOrder_ < 0; ++next) children_[next]->visit(renderer, toWorld);
    draw(renderer, toWorld);
    for (; next < children_.size(); ++next) children_[next]->visit(renderer, toWorld);
}

}  // namespace engine
