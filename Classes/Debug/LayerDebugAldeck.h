#pragma once

#include "Debug/LayerDebugBase.h"

/// Plays the queen's challenge effect in the middle of the screen.
class LayerDebugAldeck : public LayerDebugBase {
public:
    static LayerDebugAldeck* create() { return engine::make<LayerDebugAldeck>(); }

    bool init() override;
};
