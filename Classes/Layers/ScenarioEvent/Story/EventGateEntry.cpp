/*
 * Plays the fanfare effect and, on a tap of its button, replaces this screen with the gate that
 * the subclass passed to initEntry.
 */
#include "Layers/ScenarioEvent/Story/EventGateEntry.h"

#include "UtilClasses/ProductionManager/SSEffectBgmSe.h"

bool EventGateEntry::initEntry(VariantMap arguments, Navigator* scene, LayerType gate) {
    if (!BaseLayerScenarioEvent::initWithArguments(std::move(arguments), scene)) return false;
    setCommonLayerConfig(kCommonFrame);
    setColor({255, 255, 255});
    auto* effect = SSEffectBgmSe::createWithType(SSEffectBgmSe::SSEffectBgmSeType::GateEntry);
    // The gate is captured by value, as the tap comes after initEntry has returned.
    effect->setButtonTouchEndCallback([this, gate] { replaceLayer(gate, getArguments(), false); });
    addChild(effect);
    effect->play();
    return true;
}

void EventGateEntry::onEnter() {
    BaseLayerScenarioEvent::onEnter();
    hideAllCommons(false);
}
