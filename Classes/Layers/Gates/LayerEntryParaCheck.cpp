/*
 * Announces the elegance check and picks the screen that follows by comparing the player's points
 * with the mission's parameter.
 */
#include "Layers/Gates/LayerEntryParaCheck.h"

#include "Layers/Gates/GateParts.h"
#include "Models/Mission/MissionModelManager.h"
#include "Models/ModelManager.h"
#include "Models/User/UserModel.h"

bool LayerEntryParaCheck::initWithArguments(VariantMap arguments, Navigator* scene) {
    return initEntry(std::move(arguments), scene, [this] {
        const MissionModelManager* missions = ModelManager::getInstance()->getMissionModelManager();
        // Compared when the callback runs, not when the screen is built. Exactly enough passes:
        // 300 points against 300 opens ParaCheckClear, 299 opens ParaCheck.
        const bool isMet =
            gate::user()->getMiniGamePoint() >= missions->getParameterCheckModelByID(getMissionId())->getParameter();
        replaceLayer(isMet ? LayerType::ParaCheckClear : LayerType::ParaCheck, getArguments(), false);
    });
}
