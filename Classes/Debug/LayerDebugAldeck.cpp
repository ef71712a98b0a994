/*
 * Fetches one effect from the shared effect manager, centres it and starts it while the layer is
 * being set up.
 */
#include "Debug/LayerDebugAldeck.h"

#include "UtilClasses/ProductionManager/SSEffectManager.h"

bool LayerDebugAldeck::init() {
    if (!LayerDebugBase::init()) return false;
    SSEffect* effect = SSEffectManager::getInstance()->getEffect(effect::kQueenChallenge, true);
    effect->setPosition(getLayerSize().center());
    addChild(effect);
    effect->play();
    return true;
}
