/*
 * Adds a button whose taps step through the particle kinds in a circle, removing the last one
 * before adding the next.
 */
#include "Debug/LayerDebugStoryParticle.h"

#include "BaseClasses/Buttons/KRTButton.h"
#include "Debug/DebugReloadButton.h"

namespace {
constexpr int kButtonZOrder = 100;
constexpr int kKinds = static_cast<int>(StoryAction::ParticleType::Sunlight);
}  // namespace

bool LayerDebugStoryParticle::init() {
    if (!LayerDebugBase::init()) return false;
    addReloadButton();
    return true;
}

void LayerDebugStoryParticle::addReloadButton() {
    addChild(makeDebugReloadButton(getLayerSize(), [this] { showNext(); }), kButtonZOrder);
}

void LayerDebugStoryParticle::showNext() {
    // After kind 7 the counter goes back to 0 and is raised at once to 1, so 0 is never passed to
    // addParticle.
    if (particleType_ == kKinds) particleType_ = 0;
    ++particleType_;
    StoryAction::removeParticle(this);
    StoryAction::addParticle(this, static_cast<StoryAction::ParticleType>(particleType_));
}
