/*
 * Keeps listeners grouped by node and delivers touches, keys and named events to those that are
 * awake. Each dispatch works on a sorted, retained snapshot and checks every listener again just
 * before its handler, because earlier handlers may have changed things. The start of a touch
 * decides which listeners claim it, and its later phases go to those claimers without a new
 * search. An `arrival_` of 0 marks a listener as not added, and each path that removes one resets
 * it.
 */
#include "engine/input/EventDispatcher.h"

#include <algorithm>
#include <tuple>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

/// Compares as the nodes are drawn: the turn of each ancestor among its siblings from the root down, then the node's
/// own turn among its children.
std::vector<int> drawingRank(const Node* node) {
    // Siblings take even turns, twice their index, and the node itself an odd one between the
    // children below it and those above. With two children of negative order its turn is 3, after
    // the children at 0 and 2 and before the one at 4. This relies on `getChildren` being in
    // drawing order.
    const auto& children = node->getChildren();
    const auto under = std::ranges::count_if(children, [](const auto& child) { return child->getLocalZOrder() < 0; });
    std::vector<int> rank{2 * static_cast<int>(under) - 1};
    for (; node->getParent(); node = node->getParent()) {
        const auto& siblings = node->getParent()->getChildren();
        const auto self = std::ranges::find(siblings, node, &RefPtr<Node>::get);
        rank.push_back(2 * static_cast<int>(self - siblings.begin()));
    }
    // The overlay is drawn over the scene.
    rank.push_back(node != Director::getInstance()->getRunningScene());
    // The turns were gathered from the node upwards, but a lexicographic comparison has to decide
    // at the root first.
    std::ranges::reverse(rank);
    return rank;
}

}  // namespace

bool EventDispatcher::isAwake(const EventListener& listener) {
    if (listener.arrival_ == 0 || !listener.isEnabled_) return false;
    // A listener without a node has no scene state to sleep by, so being added and enabled is
    // enough.
    return !listener.node_ || (listener.node_->isRunning() && !listener.node_->isPaused());
}

template <class Listener>
std::vector<RefPtr<Listener>> EventDispatcher::awakeInOrder() const {
    struct Entry {
        Listener* listener;
        std::vector<int> rank;
    };
    std::vector<Entry> entries;
    for (const auto& [node, listeners] : listeners_) {
        for (const auto& any : listeners) {
            auto* listener = isAwake(*any) ? dynamic_cast<Listener*>(any.get()) : nullptr;
            // The rank matters just among listeners of priority 0, which `addListener` requires to
            // have a node. The others get an empty rank, so equal priorities fall through to the
            // order of arrival.
            if (listener) entries.push_back({listener, any->priority_ == 0 ? drawingRank(node) : std::vector<int>()});
        }
    }
    // The ranks change sides, so that what is drawn last comes first.
    std::ranges::sort(entries, [](const Entry& a, const Entry& b) {
        return std::tie(a.listener->priority_, b.rank, a.listener->arrival_) <
               std::tie(b.listener->priority_, a.rank, b.listener->arrival_);
    });
    // The references keep listeners alive if a handler removes them during the dispatch. One added
    // meanwhile is not in this list and waits for the next event.
    std::vector<RefPtr<Listener>> ordered;
    for (const Entry& entry : entries) ordered.emplace_back(entry.listener);
    return ordered;
}

/// Takes a copy of the handler, which may replace itself.
template <class Handler, class... Args>
auto EventDispatcher::call(const EventListener& listener, Handler handler, const Args&... args) {
    const RefPtr<Node> keepAlive = listener.node_;
    // An empty handler yields the default of its result type; for `onBegan` that is false, so the
    // touch is not claimed.
    return handler ? handler(args...) : typename Handler::result_type();
}

void EventDispatcher::addListener(EventListener* listener, Node* node, int priority) {
    if (!listener || !verify(node || priority != 0, "A listener of scene-graph priority needs a node")) return;
    // Taken before the removal, which may drop the last other reference when a listener is added
    // again. Such a listener moves to its new node and priority and counts as a new arrival.
    const RefPtr<EventListener> retained = listener;
    removeListener(listener);
    listener->node_ = node;
    listener->priority_ = priority;
    listener->arrival_ = ++lastArrival_;
    listeners_[node].push_back(retained);
}

void EventDispatcher::removeListener(EventListener* listener) {
    if (!listener || listener->arrival_ == 0) return;
    // The map may hold the last reference, and the comparison below still needs the listener while
    // it is being erased.
    const RefPtr<EventListener> keepAlive = listener;
    const Node* node = std::exchange(listener->node_, nullptr);
    listener->arrival_ = 0;
    std::erase_if(listeners_[node], [&](const auto& other) { return other.get() == listener; });
    if (listeners_[node].empty()) listeners_.erase(node);
}

void EventDispatcher::removeListeners(const Node* node) {
    // The entry leaves the map before its listeners are reset, and those with no other owner die
    // along with it. Listeners still held by a snapshot or a finger lose their pointer to the node
    // and count as removed.
    if (auto entry = listeners_.extract(node)) {
        for (const auto& listener : entry.mapped()) {
            listener->node_ = nullptr;
            listener->arrival_ = 0;
        }
    }
}

bool EventDispatcher::hasTouchListener(const Node* node) const {
    const auto entry = listeners_.find(node);
    return entry != listeners_.end() && std::ranges::any_of(entry->second, [](const auto& listener) {
               return listener->isEnabled() && dynamic_cast<TouchListener*>(listener.get());
           });
}

void EventDispatcher::dispatchTouch(TouchPhase phase, int id, Vec2 location, float screenHeight) {
    if (phase != TouchPhase::Began) return continueTouch(phase, id, location);
    // A finger cannot come down twice: the system has lost the end of its last touch.
    continueTouch(TouchPhase::Cancelled, id, location);
    beginTouch(Touch(id, location, {location.x, screenHeight - location.y}));
}

void EventDispatcher::cancelTouches() {
    while (!fingers_.empty()) continueTouch(TouchPhase::Cancelled, fingers_.begin()->first, {});
}

void EventDispatcher::dispatchKey(Key key, bool isPressed) {
    for (const auto& listener : awakeInOrder<KeyListener>()) {
        // An earlier handler may have removed, disabled or paused this listener since the snapshot
        // was taken.
        if (!isAwake(*listener)) continue;
        call(*listener, isPressed ? listener->onPressed : listener->onReleased, key);
        if (listener->swallows) break;
    }
}

void EventDispatcher::dispatchCustomEvent(std::string_view name) {
    for (const auto& listener : awakeInOrder<CustomListener>()) {
        if (listener->eventName == name && isAwake(*listener)) call(*listener, listener->onEvent);
    }
}

void EventDispatcher::beginTouch(const Touch& touch) {
    Finger finger{touch, {}};
    for (const auto& listener : awakeInOrder<TouchListener>()) {
        // A listener that declines the touch cannot swallow it, so the search goes on. Several
        // listeners that do not swallow may claim the same touch.
        if (!isAwake(*listener) || !call(*listener, listener->onBegan, touch)) continue;
        finger.claimers.push_back(listener);
        if (listener->isSwallowTouches()) break;
    }
    fingers_.emplace(touch.getId(), std::move(finger));
}

void EventDispatcher::continueTouch(TouchPhase phase, int id, Vec2 location) {
    const auto entry = fingers_.find(id);
    if (entry == fingers_.end()) return;
    // A cancelled touch keeps its last known location, since `cancelTouches` has none to give.
    if (phase != TouchPhase::Cancelled) entry->second.touch.moveTo(location);
    // Handlers may begin or cancel touches and so change `fingers_`; the loop runs over a copy.
    // Erasing a finished finger before the handlers run also lets `cancelTouches` get to the end
    // of its loop.
    const Finger finger = entry->second;
    if (phase != TouchPhase::Moved) fingers_.erase(entry);

    for (const auto& listener : finger.claimers) {
        if (listener->arrival_ == 0) continue;
        if (phase == TouchPhase::Moved) {
            // An earlier claimer's handler may have cancelled this touch, and the remaining
            // claimers have then already heard so; a move must not follow.
            if (isAwake(*listener) && fingers_.contains(id)) call(*listener, listener->onMoved, finger.touch);
        } else {
            // Unlike a move, the end of a touch also reaches a claimer that is asleep or disabled,
            // as a cancellation, so that it can let go of what it began.
            const bool hasEnded = phase == TouchPhase::Ended && isAwake(*listener);
            call(*listener, hasEnded ? listener->onEnded : listener->onCancelled, finger.touch);
        }
    }
}

}  // namespace engine
