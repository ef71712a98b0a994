/*
 * Shows the reward layout in the middle of the layer and continues the story at a tap anywhere.
 */
#include "Layers/Gates/LayerGetReward.h"

#include "Layers/Gates/GateParts.h"

bool LayerGetReward::initWithParentScene(Navigator* scene) {
    if (!initGate({}, scene, kCommonFrame)) return false;
    gate::addLayout(this, layout::gates::GetReward::kPath, {}, getLayerSize().center());
    onTapAnywhere(continueStory);
    return true;
}
