#include "Layers/Character/LayerEnterCharacterSelect.h"

#include "BaseClasses/BaseSprite.h"
#include "ScreenKit/BaseLayerMain.h"
#include "ScreenKit/Navigator.h"
#include "UtilClasses/ProductionManager/SoundManager.h"

bool LayerEnterCharacterSelect::initWithArguments(VariantMap arguments, Navigator* scene) {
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
    if (const Navigator* navigator = getParentScene())
        BaseSprite::prefetch(navigator->picturesOf(LayerType::CharacterList, {}));
}
