#include "Layers/Gates/LayerGetReward.h"

#include "Layers/Gates/GateParts.h"

bool LayerGetReward::initWithParentScene(SceneMain* scene) {
    if (!initGate({}, scene, Frame::None)) return false;
    gate::addLayout(this, "get_reward", {}, getLayerSize().center());
    onTapAnywhere(continueStory);
    return true;
}
