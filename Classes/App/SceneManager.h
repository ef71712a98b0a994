#pragma once

#include "ScreenKit/LayerType.h"

namespace engine {
class Scene;
}

/// The only place that makes a new scene the running one. The old scene goes, with every screen and popup on it.
class SceneManager {
public:
    static void goToMain(LayerType type);
    static void goToSplash() { goToMain(LayerType::Splash); }
    static void goScene(engine::Scene* scene);
};
