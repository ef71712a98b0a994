#pragma once

#include "UtilClasses/Prelude.h"
#include "engine/ui/Switch.h"

/// The on/off switch of the settings. A finger that drifts a little sideways still counts as a tap.
class CustomControlSwitch : public engine::Switch {
public:
    /// The labels may be null.
    static CustomControlSwitch* create(Node* mask, Node* onSide, Node* offSide, Node* thumb, Node* onLabel,
                                       Node* offLabel) {
        return engine::makeWith<CustomControlSwitch>(&Switch::initWithParts, mask, onSide, offSide, thumb, onLabel,
                                                     offLabel);
    }

    bool onTouchBegan(const engine::Touch& touch) override {
        touchBeganX_ = locationFromTouch(touch).x;
        return Switch::onTouchBegan(touch);
    }
    void onTouchMoved(const engine::Touch& touch) override {
        if (std::abs(touchBeganX_ - locationFromTouch(touch).x) > kIgnoredDrift) Switch::onTouchMoved(touch);
    }

private:
    static constexpr float kIgnoredDrift = 5;

    float touchBeganX_ = 0;
};
