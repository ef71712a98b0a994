#pragma once

#include "Animations/StoryAction.h"
#include "Debug/LayerDebugBase.h"

/// Steps through the story's weather, one kind a tap of the button in the corner.
class LayerDebugStoryParticle : public LayerDebugBase {
public:
    static LayerDebugStoryParticle* create() { return engine::make<LayerDebugStoryParticle>(); }

    bool init() override;
    void addReloadButton();
    /// The kind on show, 1 to 7; 0 before the first tap.
    int getParticleType() const { return particleType_; }

private:
    void showNext();

    int particleType_ = 0;
};
