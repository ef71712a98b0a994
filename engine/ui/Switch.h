#pragma once

#include <functional>

#include "engine/ui/Widget.h"

namespace engine {

/// An on/off switch: two sides that slide behind a mask, with a thumb between them. A tap toggles it, and a drag
/// settles on the side where the thumb is. It has the mask's size, is anchored at its middle and starts on.
class Switch : public Widget {
public:
    /// The labels may be null.
    static Switch* create(Node* mask, Node* onSide, Node* offSide, Node* thumb, Node* onLabel, Node* offLabel);
    Switch() : Widget(true) {}
    bool initWithParts(Node* mask, Node* onSide, Node* offSide, Node* thumb, Node* onLabel, Node* offLabel);

    /// Reports the state if it changes.
    void setOn(bool on, bool animated = false);
    bool isOn() const { return isOn_; }
    void setValueChangedCallback(std::function<void(bool isOn)> callback) { onValueChanged_ = std::move(callback); }

    bool onTouchBegan(const Touch& touch) override;
    /// Makes the touch a drag.
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch&) override { setOn(isOn_, true); }

protected:
    Vec2 locationFromTouch(const Touch& touch) const { return convertToNodeSpace(touch.getLocation()); }

private:
    void addSide(Node* side, Node* label, Vec2 anchorPoint);
    float restingX(bool on) const;
    void moveThumb(float x);

    /// Carries the two sides, which meet under the thumb.
    RefPtr<Node> strip_;
    RefPtr<Node> thumb_;
    bool isOn_ = true;
    bool wasDragged_ = false;
    float grabOffset_ = 0;
    std::function<void(bool)> onValueChanged_;
};

}  // namespace engine
