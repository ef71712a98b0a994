#pragma once

#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Buttons/ToggleState.h"

/// An image button with an on and an off picture, for tabs and switches. While it is on it lets touches through.
class ButtonToggle : public KRTButton, public ToggleState {
public:
    /// A toggle starts with the OK sound whatever the type; `setSEButtonType` changes it.
    static ButtonToggle* create(const std::string& offImage, const std::string& onImage,
                                const std::string& disabledImage, bool status, int touchPriority = 0,
                                SEButtonType type = SEButtonType::OK);

    using KRTButton::init;
    virtual bool init(const std::string& offImage, const std::string& onImage, const std::string& disabledImage,
                      bool status, int touchPriority, SEButtonType type);

    void updateStatus() override;

protected:
    void touchBeganEffect() override { pose_.press(this, isScaleTouchEffectValid_); }
    void touchCancelEffect() override { touchEndEffect(); }
    void restoreLook() override { pose_.release(this); }
    bool isTouchValid() override { return !getStatus() || (onStateCallback_ && onStateCallback_()); }
};
