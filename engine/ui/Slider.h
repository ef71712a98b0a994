#pragma once

#include <functional>
#include <string>

#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A thumb dragged along a track to choose a number, by default from 0 to 1. It has the track's size and is anchored at
/// its middle.
class Slider : public Widget {
public:
    /// Null when a picture is missing.
    static Slider* create(const std::string& track, const std::string& progress, const std::string& thumb);
    Slider() : Widget(true) {}
    bool initWithSprites(Sprite* track, Sprite* progress, Sprite* thumb);

    void setRange(float minimum, float maximum);
    /// Clamps the value and reports it.
    void setValue(float value);
    float getValue() const { return value_; }
    /// Called at every step of a drag, and by `setValue`.
    void setValueChangedCallback(std::function<void(float)> callback) { onValueChanged_ = std::move(callback); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;

private:
    void showValue(float value);

    RefPtr<Sprite> progress_;
    RefPtr<Sprite> thumb_;
    Rect fullProgress_;
    float minimum_ = 0;
    float maximum_ = 1;
    float value_ = 0;
    std::function<void(float)> onValueChanged_;
};

}  // namespace engine
