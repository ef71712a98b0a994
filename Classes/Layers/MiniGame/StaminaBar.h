#pragma once

#include "engine/scene/Node.h"

/// The gauge of the player's stamina, from 0 to `kFull`. Its parts hang on its origin; it has no size of its own. Its
/// layout (`layout::minigame::StaminaBar`) places them and names their pictures.
class StaminaBar final : public engine::Node {
public:
    /// The most stamina the mini games hold, which fills the gauge.
    static constexpr int kFull = 100;

    static StaminaBar* create(int value) { return engine::makeWith<StaminaBar>(&StaminaBar::initWithValue, value); }

    void updateLayout(int value);

private:
    bool initWithValue(int value);

    Node* leftEnd_ = nullptr;
    Node* middle_ = nullptr;
    Node* rightEnd_ = nullptr;
    /// The bar's size at full stamina.
    Size fullBar_;
};
