#pragma once

/// The touch gate: three process-wide flags that widgets, popups and screens share on the main thread.
/// They are plain values, so opening the gate opens it for everybody, however often it was closed.
struct EventControl {
    EventControl() = delete;

    /// Touchable widgets may claim a new touch.
    static inline bool touchEnabled = true;
    /// The main screens handle the back key.
    static inline bool backButtonEnabled = true;
    /// One touchable widget holds a touch, so no other may claim one.
    static inline bool isTouching = false;
};
