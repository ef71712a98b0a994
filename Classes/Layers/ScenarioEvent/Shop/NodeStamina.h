#pragma once

#include "engine/scene/Node.h"

class BaseLabel;
class BaseSprite;
class StaminaBar;

/// The stamina gauge of the event's make-up game: a frame, the bar, and the stamina out of 100.
class NodeStamina final : public engine::Node {
public:
    static NodeStamina* create() { return engine::makeWith<NodeStamina>(&NodeStamina::init); }

    bool init() override;
    /// Written as it stands, also above 100; the bar stops at full.
    void refreshStamina(int stamina);

private:
    BaseSprite* frame_ = nullptr;
    StaminaBar* bar_ = nullptr;
    BaseLabel* label_ = nullptr;
};
