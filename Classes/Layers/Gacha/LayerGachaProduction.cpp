/*
 * Plays the effect that belongs to the kind of draw, then hands over to the matching result
 * screen. initWithArguments builds the effect but does not start it; the end of the incoming
 * transition does, and the tap callback given to the effect calls showResult. isPlaying_ and
 * isLeaving_ are one-way flags: they are set once and not reset, so an instance starts its effect
 * once and leaves once.
 */
#include "Layers/Gacha/LayerGachaProduction.h"

#include "Layers/Gacha/GachaDrawScreen.h"
#include "UtilClasses/ProductionManager/EffectIds.h"
#include "UtilClasses/ProductionManager/SSEffectManager.h"

namespace {

using ProductionType = GachaDrawScreen::GachaProductionType;

int effectOf(ProductionType type) {
    switch (type) {
        case ProductionType::Multi: return effect::kMultipleGacha;
        case ProductionType::Event: return effect::kEventGacha;
        default: return effect::kSingleGacha;
    }
}

int argument(const VariantMap& arguments, const char* key) {
    // A missing key reads as 0, so a caller cannot tell it from a stored 0.
    return arguments.contains(key) ? arguments.at(key).asInt() : 0;
}

}  // namespace

bool LayerGachaProduction::initWithArguments(VariantMap arguments, Navigator* scene) {
    if (!BaseLayerMain::initWithArguments(std::move(arguments), scene)) return false;
    // The parameter has been moved from, so from here on the values come from getArguments().
    gachaId_ = argument(getArguments(), "GachaID");
    isTutorial_ = getArguments().contains("IsTutorial") && getArguments().at("IsTutorial").asBool();
    const int type = argument(getArguments(), "GachaProductionType");
    setCommonLayerConfig(kCommonFrame);
    effect_ = SSEffectManager::getInstance()->getEffect(effectOf(static_cast<ProductionType>(type)), true);
    effect_->setPosition(getLayerSize().center());
    effect_->setButtonTouchEndCallback([this, type] { showResult(type); });
    addChild(effect_, 0);
    return true;
}

void LayerGachaProduction::didFinishTransitionLayerAnimation(bool incoming) {
    if (incoming) didFinishTransitionLayer(incoming);
}

void LayerGachaProduction::didFinishTransitionLayer(bool) {
    if (!effect_ || isPlaying_) return;
    isPlaying_ = true;
    effect_->play();
}

void LayerGachaProduction::update(float) {
    // The effect fades with the screen while it comes and goes.
    if (effect_ && effect_->getPlayer()) effect_->getPlayer()->setAlpha(getOpacity());
}

void LayerGachaProduction::showResult(int productionType) {
    if (std::exchange(isLeaving_, true)) return;
    const VariantMap next{{"GachaID", gachaId_}};
    // Event is tested first, so the tutorial flag has no effect on an event draw.
    if (static_cast<ProductionType>(productionType) == ProductionType::Event) {
        replaceLayer(LayerType::EventGachaResult, next);
    } else {
        replaceLayer(isTutorial_ ? LayerType::GachaTutorialResult : LayerType::GachaResult, next);
    }
}
