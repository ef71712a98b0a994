#pragma once

class Popup;

/// Hears a popup open and close. Taps reach their owners through the buttons' own callbacks.
class PopupDelegate {
public:
    /// The closing starts.
    virtual void popupWillRemove(Popup*) {}
    /// The closing has ended, and the popup is about to leave the scene.
    virtual void popupRemoved(Popup*) {}
    /// The opening has ended.
    virtual void popupShown(Popup*) {}

protected:
    ~PopupDelegate() = default;
};
