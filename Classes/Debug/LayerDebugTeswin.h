#pragma once

#include "Debug/LayerDebugBase.h"

/// A black layer with nothing on it, for trying things on an empty screen.
class LayerDebugTeswin : public LayerDebugBase {
public:
    static LayerDebugTeswin* create() { return engine::make<LayerDebugTeswin>(); }
};
