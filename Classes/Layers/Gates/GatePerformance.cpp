/*
 * Sets up a gate around a single effect whose button touch runs `next`, unless the screen is
 * already leaving. A subclass calls one of the two init methods: `initPerformance` leaves the
 * effect to be started by `onEnter`, while `initEntry` starts its fanfare at once.
 */
#include "Layers/Gates/GatePerformance.h"

#include "UtilClasses/ProductionManager/SSEffectBgmSe.h"
#include "UtilClasses/ProductionManager/SSEffectManager.h"

std::vector<std::string> GatePerformance::picturesOf(Effect effect) {
    return SSEffectManager::getInstance()->getPictures(static_cast<int>(effect));
}

bool GatePerformance::initPerformance(VariantMap arguments, Navigator* scene, Effect effect,
                                      std::function<void()> next) {
    if (!initGate(std::move(arguments), scene, kCommonFrame)) return false;
    effect_ = SSEffectManager::getInstance()->getEffect(static_cast<int>(effect), true);
    effect_->setPosition(getLayerSize().center());
    effect_->setButtonTouchEndCallback(unlessLeaving(std::move(next)));
    addChild(effect_);
    return true;
}

bool GatePerformance::initEntry(VariantMap arguments, Navigator* scene, std::function<void()> next) {
    if (!initGate(std::move(arguments), scene, kCommonFrame)) return false;
    auto* effect = SSEffectBgmSe::createWithType(SSEffectBgmSe::SSEffectBgmSeType::GateEntry);
    effect->setButtonTouchEndCallback(unlessLeaving(std::move(next)));
    addChild(effect);
    effect->play();
    return true;
}

void GatePerformance::onEnter() {
    GateScreen::onEnter();
    // Null after `initEntry`, which does not store its effect, so the fanfare is not started a
    // second time here.
    if (effect_) effect_->play();
}
