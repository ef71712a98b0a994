#pragma once

#include "App/LayerCommon.h"
#include "App/SceneMain.h"
#include "App/SceneManager.h"
#include "Layers/Item/ItemPopupManager.h"
#include "Layers/StoryFlow/StoryController.h"
#include "ScreenKit/BaseLayerMain.h"
#include "UtilClasses/Display.h"
#include "tests/storyflow/StoryFlowTest.h"

/// The main scene on the notices screen. The screens that are one web page need no data, so the tests move among them.
class ShellTest : public StoryFlowTest {
protected:
    ShellTest() {
        Display::_appVisibleSize = engine::Director::getInstance()->getVisibleSize();
        user()->setIsTutorialFinished(true);
        SceneManager::goToMain(LayerType::Information);
        // As the app's wiring does: the flows between screens change those of the scene that shows.
        StoryController::scenes().set([]() -> Navigator* { return shell(); });
        ItemPopupManager::scenes().set([]() -> Navigator* { return shell(); });
        step(1);
    }

    static SceneMain* shell() { return SceneMain::getRunning(); }
    /// Once any change has ended.
    std::vector<LayerType> stack() {
        step(3);
        std::vector<LayerType> types;
        for (const BaseLayerMain* screen : shell()->getLayersStack()) types.push_back(screen->getLayerType());
        return types;
    }
};
