#pragma once

#include "BaseClasses/BaseScene.h"

/// The developer's scene, outside the game's stack of screens. It shows one debug layer at a time, the menu first.
class SceneDebug : public BaseScene {
public:
    static constexpr int kMenuTag = 1;

    static SceneDebug* create() { return engine::make<SceneDebug>(); }

    bool init() override;

    /// Makes `BaseScene::menuCloseCallback` open this scene, and gives the console a `debug` command that calls it.
    /// `debug Brasko [TEST]` opens the Brasko bench instead of the menu, and runs one of its tests once it is there.
    static void install();

    /// Shows the Brasko bench in place of the menu; a test of that name runs on the bench's first frame.
    bool openBrasko(const std::string& test);
};
