#include "Layers/Character/LayerEnterCharacterSelect.h"

#include "UtilClasses/ProductionManager/SoundManager.h"

bool LayerEnterCharacterSelect::initWithArguments(VariantMap arguments, SceneMain* scene) {
    return initPerformance(std::move(arguments), scene, Effect::ChoosePartner, [this] {
        SoundManager::getInstance()->playEffect(sound::kOk);
        replaceLayer(LayerType::CharacterList);
    });
}

void LayerEnterCharacterSelect::onEnter() {
    GatePerformance::onEnter();
    SoundManager::getInstance()->playEffect(sound::kProductionStart);
}
