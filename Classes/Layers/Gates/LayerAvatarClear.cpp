#include "Layers/Gates/LayerAvatarClear.h"

bool LayerAvatarClear::initWithParentScene(SceneMain* scene) {
    // The story controller takes no touches while it asks, so quick taps send one request.
    return initPerformance({}, scene, Effect::GateCleared, continueStory);
}
