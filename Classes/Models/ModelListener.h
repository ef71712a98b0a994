#pragma once

#include <algorithm>
#include <vector>

/// What the models tell the screens. The main scene listens while it is the running scene.
class ModelListener {
public:
    virtual ~ModelListener() = default;

    /// One that hears nothing, when nobody listens.
    static ModelListener& current() {
        static ModelListener nobody;
        return installed_ ? *installed_ : nobody;
    }
    /// Not owned; null takes it out again.
    static void install(ModelListener* listener) { installed_ = listener; }

    /// What the models call: each tells the listener at once, or, while notices are held, once at their release.
    static void tellUserModelLoaded() { tell(&ModelListener::didLoadUserModel); }
    static void tellMenuCountChanged() { tell(&ModelListener::updateMenuNotReadCount); }
    /// Holds the notices until the last of nested holds is released, so that an answer whose actions reload the
    /// player again and again redraws the status area and recounts the badge once, when all of it is stored.
    static void holdNotices() { ++holds_; }
    static void releaseNotices() {
        if (holds_ == 0 || --holds_ > 0) return;
        for (const auto notice : std::exchange(held_, {})) (current().*notice)();
    }

    /// The player record was reloaded: the status area and the navigation buttons may be out of date.
    virtual void didLoadUserModel() {}
    /// Something that the menu's badge counts has changed.
    virtual void updateMenuNotReadCount() {}

private:
    using Notice = void (ModelListener::*)();

    static void tell(Notice notice) {
        if (holds_ == 0) return (current().*notice)();
        if (std::ranges::find(held_, notice) == held_.end()) held_.push_back(notice);
    }

    static inline ModelListener* installed_ = nullptr;
    static inline int holds_ = 0;
    /// In the order in which they were first told.
    static inline std::vector<Notice> held_;
};
