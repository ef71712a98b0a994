/*
 * Plays the unlock effect when the screen's transition has finished, and replaces the screen with
 * the gacha at the effect's button touch. Two flags, each set by the same exchange that tests it,
 * let the start and the exit happen once, however often their callbacks arrive.
 */
#include "Layers/Gacha/LayerGachaUnlockProduction.h"

#include "UtilClasses/ProductionManager/EffectIds.h"
#include "UtilClasses/ProductionManager/SSEffectManager.h"

bool LayerGachaUnlockProduction::initWithParentScene(Navigator* scene) {
    if (!BaseLayerMain::initWithParentScene(scene)) return false;
    setCommonLayerConfig(kCommonFrame);
    effect_ = SSEffectManager::getInstance()->getEffect(effect::kGachaUnlock, true);
    effect_->setPosition(getLayerSize().center());
    effect_->setButtonTouchEndCallback([this] {
        if (!std::exchange(isLeaving_, true)) replaceLayerAsRootLayer(LayerType::Gacha);
    });
    addChild(effect_, 0);
    return true;
}

void LayerGachaUnlockProduction::didFinishTransitionLayer(bool) {
    if (!effect_ || std::exchange(isPlaying_, true)) return;
    effect_->play();
}

void LayerGachaUnlockProduction::update(float) {
    // The effect fades with the screen while it comes and goes.
    if (effect_ && effect_->getPlayer()) effect_->getPlayer()->setAlpha(getOpacity());
}
