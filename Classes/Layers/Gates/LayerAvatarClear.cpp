/*
 * Plays the gate-cleared effect without arguments, with continueStory as its follow-up.
 */
#include "Layers/Gates/LayerAvatarClear.h"

bool LayerAvatarClear::initWithParentScene(Navigator* scene) {
    return initPerformance({}, scene, Effect::GateCleared, continueStory);
}
