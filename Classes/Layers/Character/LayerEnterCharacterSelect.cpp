#include "Layers/Character/LayerEnterCharacterSelect.h"

#include "App/ScreenFactory.h"
#include "BaseClasses/BaseSprite.h"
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

void LayerEnterCharacterSelect::didAppear() {
    GatePerformance::didAppear();
    // The list's pictures are taken in while the effect plays, rather than in the frame of the tap that goes on.
    BaseSprite::prefetch(ScreenFactory::pictures(LayerType::CharacterList, {}));
}
