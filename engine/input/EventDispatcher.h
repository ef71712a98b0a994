#pragma once

#include <map>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/input/EventListener.h"

namespace engine {

/// Hands touches, keys and named events to listeners: first those of negative priority, then those of priority 0 in
/// scene-graph order (the node drawn last first), then those of positive priority. It tests no bounds or visibility.
/// Listeners may be added and removed during a dispatch, and a listener's node is kept alive while its handler runs.
class EventDispatcher {
public:
    enum class TouchPhase { Began, Moved, Ended, Cancelled };

    /// Retains the listener, which sleeps while `node` is off the scene or paused. `node` may be null for a priority
    /// other than 0.
    void addListener(EventListener* listener, Node* node, int priority = 0);
    void removeListener(EventListener* listener);
    /// A node calls this when it is destroyed.
    void removeListeners(const Node* node);
    bool hasTouchListener(const Node* node) const;

    /// `location` is in world coordinates; `screenHeight`, in design points, gives the touch its view coordinates.
    void dispatchTouch(TouchPhase phase, int id, Vec2 location, float screenHeight);
    /// Cancels every finger that is down, as when the game goes to the background.
    void cancelTouches();
    void dispatchKey(Key key, bool isPressed);
    void dispatchCustomEvent(std::string_view name);

private:
    struct Finger {
        Touch touch;
        std::vector<RefPtr<TouchListener>> claimers;
    };

    static bool isAwake(const EventListener& listener);
    template <class Listener>
    std::vector<RefPtr<Listener>> awakeInOrder() const;
    template <class Handler, class... Args>
    static auto call(const EventListener& listener, Handler handler, const Args&... args);

    void beginTouch(const Touch& touch);
    void continueTouch(TouchPhase phase, int id, Vec2 location);

    std::unordered_map<const Node*, std::vector<RefPtr<EventListener>>> listeners_;
    std::map<int, Finger> fingers_;
    unsigned lastArrival_ = 0;
};

}  // namespace engine
