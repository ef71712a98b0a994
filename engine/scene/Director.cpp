/*
 * Moves the program on frame by frame and swaps scenes between frames. A scene asked for waits in
 * `nextScene_` until `tick` has run the callables, actions, timers and frame listeners, so none of
 * them loses the running scene halfway through its work. The old scene leaves before the new one
 * enters, and the autorelease pool is drained last.
 */
#include "engine/scene/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/actions/Scheduler.h"
#include "engine/base/Redraw.h"
#include "engine/input/EventDispatcher.h"

namespace engine {
namespace {

void enter(Node& root) {
    root.onEnter();
    root.onEnterTransitionDidFinish();
}

void leave(Node* root) {
    if (!root) return;
    root->onExitTransitionDidStart();
    root->onExit();
    root->cleanup();
}

}  // namespace

/// Never destroyed: nodes that outlive `main` still sign off here.
Director* Director::getInstance() {
    static auto* instance = new Director;
    return instance;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      eventDispatcher_(std::make_unique<EventDispatcher>()) {}

Director::~Director() = default;

void Director::setFrameSize(Size size) {
    frameSize_ = visibleSize_ = size;
    Redraw::note();
}

void Director::setDesignResolutionSize(Size size, ResolutionPolicy policy) {
    if (policy == ResolutionPolicy::FixedWidth) {
        // With a frame of 640 by 1136 and a design width of 320, the height becomes 1136 * 320 /
        // 640 = 568. The frame size must be set first, as `setFrameSize` overwrites the result.
        visibleSize_ = {size.width, frameSize_.height * size.width / frameSize_.width};
    } else {
        visibleSize_ = {frameSize_.width * size.height / frameSize_.height, size.height};
    }
    Redraw::note();
}

Node* Director::getOverlay() {
    if (!overlay_) {
        overlay_ = Node::create();
        // The overlay has no parent to pass these calls on, so it is entered here, once, when
        // first asked for.
        enter(*overlay_);
        Redraw::note();
    }
    return overlay_;
}

void Director::addFrameListener(const Ref* owner, std::function<void(float)> listener) {
    frameListeners_.push_back({owner, std::move(listener)});
}

void Director::callFrameListeners(float seconds) {
    std::erase_if(frameListeners_, [](const FrameListener& listener) { return !listener.owner; });
    // A copy, because a listener may add another, which could move the vector's elements during
    // the loop.
    const std::vector<FrameListener> listeners = frameListeners_;
    for (const FrameListener& listener : listeners) {
        // An owner may have died in an earlier listener's call; the strong reference holds it
        // until its own returns.
        if (const RefPtr<const Ref> alive = listener.owner.get()) listener.call(seconds);
    }
}

void Director::tick(float seconds) {
    ++frameCount_;
    scheduler_->admitPosted();
    if (paused_) {
        scheduler_->runPosted();
    } else {
        actionManager_->update(seconds);
        scheduler_->update(seconds);
    }
    callFrameListeners(seconds);
    presentNextScene();
    drainAutoreleasePool();
}

void Director::presentNextScene() {
    if (!nextScene_) return;
    // Taken out before any callback runs, so that a scene requested while leaving or entering
    // waits for the next tick.
    const RefPtr<Scene> next = std::move(nextScene_);
    leave(runningScene_);
    runningScene_ = next;
    enter(*next);
    Redraw::note();
}

void Director::visit(Renderer& renderer) {
    if (runningScene_ && animating_) runningScene_->visit(renderer, {});
    if (overlay_) overlay_->visit(renderer, {});
}

void Director::reset() {
    eventDispatcher_->cancelTouches();
    leave(runningScene_);
    leave(overlay_);
    runningScene_ = nextScene_ = nullptr;
    overlay_ = nullptr;
    frameListeners_.clear();
    drainAutoreleasePool();
    scheduler_->discardPosted();
    // Drained again for what letting go of the callables may have put in the pool.
    drainAutoreleasePool();
    paused_ = ended_ = false;
    animating_ = true;
    Redraw::note();
}

}  // namespace engine
