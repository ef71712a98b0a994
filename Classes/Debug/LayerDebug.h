#pragma once

#include "Debug/LayerDebugBase.h"

/// The developer's menu: back to the game's title, or one of the test layers.
class LayerDebug : public LayerDebugBase {
public:
    static LayerDebug* create() { return engine::make<LayerDebug>(); }

    bool init() override;
};
