#pragma once

#include <functional>

#include "engine/scene/Node.h"

/// A row of a settings popup with a slider from 0 to `maximum` and a reset button.
struct SliderRow {
    static SliderRow textBox(float y, std::function<void(float)> store);
    static SliderRow typingSpeed(float y);
    void addTo(engine::Node* content) const;

    const char* caption;
    float y;
    float maximum;
    float (*read)();
    std::function<void(float value)> store;
    std::function<void()> reset;
};

/// A row of a settings popup with an on/off switch.
struct SwitchRow {
    static SwitchRow vibration(float y);
    void addTo(engine::Node* content) const;

    const char* caption;
    float y;
    bool (*read)();
    std::function<void(bool isOn)> store;
};
