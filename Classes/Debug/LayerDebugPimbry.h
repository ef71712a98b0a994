#pragma once

#include "Debug/LayerDebugBase.h"

class SceneMain;

/// Leaves the debug tools for the current event's shop.
class LayerDebugPimbry : public LayerDebugBase {
public:
    static LayerDebugPimbry* create() { return engine::make<LayerDebugPimbry>(); }

    bool init() override;
    void onEnterTransitionDidFinish() override {}

    /// A new main scene on My Page that opens the shop of the first event that is running. The shop asks for its data
    /// only when it comes in by an animated change, and needs the event's id.
    static SceneMain* makeShopScene();
};
