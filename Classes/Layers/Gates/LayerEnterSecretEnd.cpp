/*
 * Plays the secret ending, then replaces itself with the route end screen, whose kind and
 * arguments follow from the mission id.
 */
#include "Layers/Gates/LayerEnterSecretEnd.h"

#include "Layers/Gates/RouteEndType.h"
#include "Models/Mission/MissionModelManager.h"
#include "Models/ModelManager.h"

namespace {
/// The route is over.
constexpr int kNoMission = -1;
}  // namespace

bool LayerEnterSecretEnd::initWithArguments(VariantMap arguments, Navigator* scene) {
    return initPerformance(std::move(arguments), scene, Effect::SecretEnd, [this] { openRouteEnd(); });
}

void LayerEnterSecretEnd::openRouteEnd() {
    const int missionId = getMissionId();
    const RouteEndType type = missionId == kNoMission ? RouteEndType::FavorableMax : RouteEndType::SecretShort;
    VariantMap arguments{{"mission_id", missionId}, {"RouteType", static_cast<int>(type)}};
    // With no mission there is no model to ask for a required value. Otherwise LayerRouteEnd
    // subtracts both queen degrees from RequiredValue to get the shortfall.
    if (missionId != kNoMission) {
        const MissionModelManager* missions = ModelManager::getInstance()->getMissionModelManager();
        arguments["RequiredValue"] = missions->getSecretEndModelByID(missionId)->getRequiredMaxFavorable();
    }
    replaceLayer(LayerType::RouteEnd, std::move(arguments));
}
