#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Redraw.h"
#include "engine/scene/Scene.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class Scheduler;

/// Which side of the design resolution is kept; the other follows the shape of the window.
enum class ResolutionPolicy { FixedWidth, FixedHeight };

/// Runs the current scene: it owns the scheduler, the actions and the event dispatcher, and moves them frame by frame.
class Director {
public:
    /// The custom event sent on every return from the background.
    static constexpr char kForegroundEvent[] = "event_come_to_foreground";

    static Director* getInstance();

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_.get(); }

    /// The device's screen in pixels. It is fixed at launch: a resized window only scales the picture.
    Size getFrameSize() const { return frameSize_; }
    void setFrameSize(Size size);
    void setDesignResolutionSize(Size size, ResolutionPolicy policy);
    /// The screen in design points. Its origin is always (0, 0).
    Size getVisibleSize() const { return visibleSize_; }
    /// Pixels of the frame to the point of the world.
    float getPixelScale() const { return frameSize_.width / visibleSize_.width; }
    Size getWinSize() const { return visibleSize_; }

    /// Both take effect in the next frame; the old scene is then cleaned up and released.
    void runWithScene(Scene* scene) { replaceScene(scene); }
    void replaceScene(Scene* scene) { nextScene_ = scene; }
    Scene* getRunningScene() const { return runningScene_; }
    /// A node that is always running, drawn over every scene and asked first about touches: for the host's own views.
    Node* getOverlay();

    /// Stops timers and actions. Callables posted to the main thread, input and frame listeners go on.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    /// While stopped, only the overlay is drawn.
    void stopAnimation() { Redraw::set(animating_, false); }
    void startAnimation() { Redraw::set(animating_, true); }
    bool isAnimating() const { return animating_; }
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }

    /// Whether a window keeps a picture of the layers that stay the same under what moves, so that each frame draws
    /// only what moves and what lies over it. The picture costs as much memory as the frame; a screen read under a
    /// tight budget of memory turns it off and has its layers drawn again where something moves.
    void setKeepsStillLayers(bool keeps) { keepsStillLayers_ = keeps; }
    bool keepsStillLayers() const { return keepsStillLayers_; }

    /// How many frames have begun: a way to tell one frame's work from the next one's.
    std::uint64_t getFrameCount() const { return frameCount_; }

    /// Calls `listener` with the elapsed seconds in every frame, paused or not, for as long as `owner` lives.
    void addFrameListener(const Ref* owner, std::function<void(float)> listener);

    /// Ends the main loop after this frame.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    // For the main loop.

    /// One frame without its drawing: posted callables, actions, timers, a scene change, the autorelease pool.
    void tick(float seconds);
    void visit(Renderer& renderer);
    /// Drops the scenes, the overlay and the posted callables, ready for another launch.
    void reset();

private:
    struct FrameListener {
        WeakPtr<const Ref> owner;
        std::function<void(float)> call;
    };

    Director();
    ~Director();
    void presentNextScene();
    void callFrameListeners(float seconds);

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<EventDispatcher> eventDispatcher_;
    RefPtr<Scene> runningScene_;
    RefPtr<Scene> nextScene_;
    RefPtr<Node> overlay_;
    std::vector<FrameListener> frameListeners_;
    Size frameSize_{640, 1136};
    Size visibleSize_ = frameSize_;
    double animationInterval_ = 1.0 / 60;
    std::uint64_t frameCount_ = 0;
    bool paused_ = false;
    bool animating_ = true;
    bool ended_ = false;
    bool keepsStillLayers_ = true;
};

}  // namespace engine
