/*
 * Switches the running scene: goToMain builds a SceneMain for a screen type, and goScene ignores
 * null, replaces a running scene, or starts the director when none runs yet.
 */
#include "App/SceneManager.h"

#include "App/SceneMain.h"
#include "UtilClasses/Print.h"
#include "engine/scene/Director.h"

void SceneManager::goToMain(LayerType type) {
    goScene(SceneMain::create(type));
}

void SceneManager::goScene(engine::Scene* scene) {
    if (!scene) return;
    engine::Director* director = engine::Director::getInstance();
    if (director->getRunningScene()) {
        director->replaceScene(scene);
        LOG("SceneManager::goScene() replace scene");
    } else {
        director->runWithScene(scene);
        LOG("SceneManager::goScene() runWith scene");
    }
}
