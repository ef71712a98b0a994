#include "App/GameApplication.h"
#include "UtilClasses/ProductionManager/SoundManager.h"
#include "engine/audio/AudioEngine.h"
#include "tests/support/EngineTest.h"

using engine::Director;

namespace {

/// The game's hooks for going away and coming back, on a scene of no screens.
class Lifecycle : public EngineTest {
protected:
    Lifecycle() { audio->playMusic(writeFile("sound/bgm/waltz", "a waltz"), true); }
    ~Lifecycle() override { audio->stopMusic(); }

    void goAwayAndBack() {
        game.applicationDidEnterBackground();
        EXPECT_TRUE(audio->isMusicPaused() && Director::getInstance()->isPaused());
        game.applicationWillEnterForeground();
        EXPECT_FALSE(Director::getInstance()->isPaused());
    }

    GameApplication game;
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
};

TEST_F(Lifecycle, MusicComesBackOnlyIfItPlayedWhenTheGameWentAway) {
    goAwayAndBack();
    EXPECT_FALSE(audio->isMusicPaused());
    // As the story's sound switch does.
    SoundManager::getInstance()->pauseBgm();
    goAwayAndBack();
    EXPECT_TRUE(audio->isMusicPaused());
    SoundManager::getInstance()->resumeBgm();
    EXPECT_FALSE(audio->isMusicPaused());
}

}  // namespace
