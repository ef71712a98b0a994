#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

/// The base of reference-counted objects. A new object has one reference, which `make` hands to the autorelease pool.
/// Counts may be touched from any thread.
class Ref {
public:
    Ref() = default;
    virtual ~Ref();
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() const { count_.fetch_add(1, std::memory_order_relaxed); }
    void release() const;
    /// Gives one reference to this thread's pool, which releases it at the end of the frame.
    void autorelease() const;
    int getReferenceCount() const { return count_.load(std::memory_order_relaxed); }

    /// Expires just before this object's destructors run. Main thread only.
    std::weak_ptr<void> lifeToken() const;

private:
    mutable std::atomic<int> count_{1};
    mutable std::shared_ptr<void> life_;
};

/// Releases what was autoreleased on this thread. The director does so after every frame.
void drainAutoreleasePool();

/// An owning pointer to a `Ref`. It converts to and from plain pointers, which do not own.
/// `T` may be incomplete wherever the pointer is only declared, copied or destroyed.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : object_(object), ref_(object) { retain(); }
    RefPtr(const RefPtr& other) : object_(other.object_), ref_(other.ref_) { retain(); }
    RefPtr(RefPtr&& other) noexcept { swap(other); }
    template <class U>
    requires std::is_convertible_v<U*, T*> RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() {
        if (ref_) ref_->release();
    }

    RefPtr& operator=(RefPtr other) noexcept {
        swap(other);
        return *this;
    }

    /// Takes over the reference that `new` gave, without adding one.
    static RefPtr adopt(T* object) {
        RefPtr result;
        result.object_ = object;
        result.ref_ = object;
        return result;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }
    void reset() { *this = nullptr; }

private:
    void retain() const {
        if (ref_) ref_->retain();
    }
    void swap(RefPtr& other) noexcept {
        std::swap(object_, other.object_);
        std::swap(ref_, other.ref_);
    }

    T* object_ = nullptr;
    const Ref* ref_ = nullptr;
};

/// A pointer that does not own, and reads as null once its object is gone. Main thread only.
template <class T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(std::nullptr_t) {}
    /// `T` is a `Ref`, or an interface (a delegate) that one implements. Any other object counts as living for ever.
    WeakPtr(T* object) : object_(object) {
        if (const auto* ref = dynamic_cast<const Ref*>(object)) {
            life_ = ref->lifeToken();
            isCounted_ = true;
        }
    }
    WeakPtr(const RefPtr<T>& object) : WeakPtr(object.get()) {}

    T* get() const { return isCounted_ && life_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }
    void reset() { *this = WeakPtr(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<void> life_;
    bool isCounted_ = false;
};

namespace detail {
template <class T>
T* autoreleasedIf(bool isInitialised, T* object) {
    if (!isInitialised) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}
}  // namespace detail

/// Constructs a `T` from `args`, calls its public `bool init()` if it has one, and autoreleases it.
/// Null when `init` fails.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    if constexpr (requires { object->init(); }) {
        return detail::autoreleasedIf(object->init(), object);
    } else {
        return detail::autoreleasedIf(true, object);
    }
}

/// Default-constructs a `T`, initialises it with the given member function, and autoreleases it.
/// Null when that function returns false.
template <class T, class Init, class... Args>
T* makeWith(Init init, Args&&... args) {
    T* object = new T();
    return detail::autoreleasedIf((object->*init)(std::forward<Args>(args)...), object);
}

/// Wraps `function` so that it does nothing once `owner` is gone, and keeps `owner` alive while it runs.
template <class Function>
auto guarded(const Ref* owner, Function function) {
    return [weak = WeakPtr<const Ref>(owner), function = std::move(function)](auto&&... args) {
        if (const RefPtr<const Ref> alive = weak.get()) function(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace engine
