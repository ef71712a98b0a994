/*
 * Builds a main scene with the event shop on top and switches to it from within init, so this
 * layer serves only as a way there.
 */
#include "Debug/LayerDebugPimbry.h"

#include "App/SceneMain.h"
#include "App/SceneManager.h"
#include "Models/ScenarioEvent/ScenarioEventCommonModelManager.h"

bool LayerDebugPimbry::init() {
    if (!LayerDebugBase::init()) return false;
    engine::LayerColor::onEnterTransitionDidFinish();
    SceneManager::goScene(makeShopScene());
    return true;
}

SceneMain* LayerDebugPimbry::makeShopScene() {
    SceneMain* scene = SceneMain::create(LayerType::MyPage);
    const std::vector<int> events = ScenarioEventCommonModelManager::getAvailableScenarioEventIds();
    // With no event available, the scene is returned without the shop.
    if (scene && !events.empty()) {
        scene->pushLayer(LayerType::ScenarioEventShop, {{"scenario_event_id", events.front()}}, true);
    }
    return scene;
}
