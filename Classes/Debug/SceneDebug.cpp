/*
 * Sets up the debug scene with its menu and registers the ways to reach it. install gives
 * BaseScene a factory and adds a console command, which either triggers the running scene's menu
 * callback or opens a bench, with a named test if asked.
 */
#include "Debug/SceneDebug.h"

#include "Debug/LayerDebug.h"
#include "Debug/LayerDebugBrasko.h"
#include "UtilClasses/CommonUtility.h"
#include "engine/console/Console.h"
#include "engine/scene/Director.h"

bool SceneDebug::init() {
    if (!BaseScene::init()) return false;
    LayerDebug* menu = LayerDebug::create();
    if (menu) menu->setTag(kMenuTag);
    addBaseLayer(menu);
    return true;
}

bool SceneDebug::openBrasko(const std::string& test) {
    const auto& tests = LayerDebugBrasko::tests();
    const auto found = std::ranges::find(tests, test, &LayerDebugBrasko::NamedTest::name);
    // An empty name is allowed and opens the bench without a test.
    if (!test.empty() && found == tests.end()) return false;
    auto* menu = dynamic_cast<LayerDebug*>(getChildByTag(kMenuTag));
    auto* bench = engine::make<LayerDebugBrasko>();
    if (!menu || !bench) return false;
    LayerDebugBase::swap(menu, bench);
    // Scheduled, not called, because the console command brings this scene on screen only after
    // openBrasko returns.
    if (found != tests.end()) bench->scheduleOnce("test", 0, [bench, run = found->test](float) { (bench->*run)(); });
    return true;
}

void SceneDebug::install() {
    BaseScene::setDebugSceneFactory([] { return SceneDebug::create(); });
    engine::Console::getInstance()->setCommand("debug", [](const std::string& line) {
        auto* running = dynamic_cast<BaseScene*>(engine::Director::getInstance()->getRunningScene());
        if (!running) return engine::Console::error("no scene is running");
        const std::vector<std::string> words = CommonUtility::split(line, " ");
        if (words.empty()) {
            running->menuCloseCallback(running);
            return engine::Console::ok();
        }
        SceneDebug* scene = SceneDebug::create();
        // Any failure returns before replaceScene, so the running scene stays.
        if (words.front() != "Brasko" || !scene || !scene->openBrasko(words.size() > 1 ? words[1] : ""))
            return engine::Console::error("usage: debug [Brasko [TEST]]");
        engine::Director::getInstance()->replaceScene(scene);
        return engine::Console::ok();
    });
}
