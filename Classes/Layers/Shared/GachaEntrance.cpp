/*
 * Reads two first-access flags and the gacha data, and has the caller's stack change to one of
 * four screens.
 */
#include "Layers/Shared/GachaEntrance.h"

#include "Models/Character/CharacterModel.h"
#include "Models/Gacha/GachaDataManager.h"
#include "Models/ModelManager.h"
#include "ScreenKit/StackControls.h"
#include "UtilClasses/UserConfig.h"

void transitionToGacha(StackControls& stack) {
    using FirstAccess = UserConfig::TutorialFirstAccessType;
    GachaDataManager* gachas = ModelManager::getInstance()->getGachaDataManager();
    const UserConfig* config = UserConfig::getInstance();
    if (config->getFirstAccess(FirstAccess::Gacha)) {
        const bool hasUnread = !gachas->getNotReadGachaIdList().empty();
        // The second argument is true only for the plain gacha screen, and false while some gacha
        // is still unread.
        stack.replaceLayerAsRootLayer(hasUnread ? LayerType::GachaUnlockProduction : LayerType::Gacha, !hasUnread);
    } else if (config->getFirstAccess(FirstAccess::TutorialGachaPlay)) {
        const auto free = gachas->getFreeGachaData()[CharacterModel::kTutorialGacha];
        // Without a free tutorial gacha the player stays where they are, as front() below needs an
        // element.
        if (free.empty()) return;
        stack.replaceLayer(LayerType::GachaTutorialResult, VariantMap{{"GachaID", free.front()->getGachaID()}});
    } else {
        stack.replaceLayerAsRootLayer(LayerType::GachaTutorial);
    }
}
