#pragma once

#include "Debug/LayerDebugBase.h"

/// The developer's tools that act on what the game keeps on the device: the test user, the guides, the caches.
class LayerDebugAdvance : public LayerDebugBase {
public:
    static LayerDebugAdvance* create() { return engine::make<LayerDebugAdvance>(); }

    bool init() override;
};
