#include "Layers/Gates/LayerAvatarClear.h"

bool LayerAvatarClear::initWithParentScene(SceneMain* scene) {
    return initPerformance({}, scene, Effect::GateCleared, continueStory);
}
