#pragma once

#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/input/Touch.h"

namespace engine {

class Node;

/// The base of what can be added to the `EventDispatcher`. Handlers that are left empty are skipped.
class EventListener : public Ref {
public:
    /// A disabled listener hears nothing.
    void setEnabled(bool enabled) { isEnabled_ = enabled; }
    bool isEnabled() const { return isEnabled_; }

protected:
    EventListener() = default;

private:
    friend class EventDispatcher;

    Node* node_ = nullptr;
    int priority_ = 0;
    /// Counts up with every listener added; 0 while this one is not.
    unsigned arrival_ = 0;
    bool isEnabled_ = true;
};

/// Hears touches one by one. Only the touches that `onBegan` claims, by returning true, reach the other handlers.
/// A touch that ends while its claimer is disabled or asleep reaches it as cancelled.
class TouchListener final : public EventListener {
public:
    static TouchListener* create(bool swallow = false) { return make<TouchListener>(swallow); }
    explicit TouchListener(bool swallow) : swallows_(swallow) {}

    /// A swallowing listener hides the touches it claims from the listeners after it.
    void setSwallowTouches(bool swallow) { swallows_ = swallow; }
    bool isSwallowTouches() const { return swallows_; }

    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;

private:
    bool swallows_;
};

enum class Key { Back, Other };

/// Hears the device's keys.
class KeyListener final : public EventListener {
public:
    static KeyListener* create() { return make<KeyListener>(); }

    /// A swallowing listener hides every key from the listeners after it.
    bool swallows = false;
    std::function<void(Key)> onPressed;
    std::function<void(Key)> onReleased;
};

/// Hears the event of one name.
class CustomListener final : public EventListener {
public:
    static CustomListener* create(std::string name, std::function<void()> callback) {
        return make<CustomListener>(std::move(name), std::move(callback));
    }
    CustomListener(std::string name, std::function<void()> callback)
        : eventName(std::move(name)), onEvent(std::move(callback)) {}

    const std::string eventName;
    std::function<void()> onEvent;
};

}  // namespace engine
