#include <gmock/gmock.h>

#include "Layers/Story/StoryStage.h"
#include "UtilClasses/ProductionManager/SoundManager.h"
#include "UtilClasses/UserConfig.h"
#include "engine/audio/AudioEngine.h"
#include "tests/support/EngineTest.h"

namespace {

using SeEffect = StorySceneModel::SeEffect;
using BgmEffect = StorySceneModel::BgmEffect;

class StoryStageTest : public EngineTest {
protected:
    StoryStageTest() {
        writeFile("sound/json/sound.json", R"([
            {"sound_id": 5, "sound_type": "SE", "file_name": "rain", "volume": 0.5, "loop_count": 0},
            {"sound_id": 6, "sound_type": "SE", "file_name": "wind", "volume": 0.5, "loop_count": 0}])");
        writeFile("sound/se/rain", "rain");
        writeFile("sound/se/wind", "wind");
        sounds->reloadMaster();
        step();
    }
    ~StoryStageTest() override { sounds->stopAllEffects(); }

    void play(StoryStage* stage, SeEffect effect, int soundId) {
        auto* scene = engine::make<StorySceneModel>();
        scene->setSeID(soundId);
        scene->setSeEffectType(effect);
        stage->showScene(*scene);
    }
    static void playMusic(StoryStage* stage, BgmEffect effect, int soundId) {
        auto* scene = engine::make<StorySceneModel>();
        scene->setBgmID(soundId);
        scene->setBgmEffectType(effect);
        stage->showScene(*scene);
    }
    bool isSounding(int soundId) {
        return audio->isEffectPlaying(sounds->getSoundBySoundId(soundId)->getPlaySoundId());
    }

    SoundManager* sounds = SoundManager::getInstance();
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
};

TEST_F(StoryStageTest, ASoundThatRepeatsUntilStoppedEndsWithTheStory) {
    auto* stage = show(StoryStage::create({640, 960}, true));
    play(stage, SeEffect::Repeat, 5);
    play(stage, SeEffect::Repeat, 6);
    play(stage, SeEffect::Stop, 6);
    step(5);
    EXPECT_TRUE(isSounding(5));
    EXPECT_FALSE(isSounding(6));

    stage->removeFromParent();
    EXPECT_FALSE(isSounding(5));
}

TEST_F(StoryStageTest, OnlyATicketThatMayBeResumedRemembersItsMusic) {
    UserConfig* config = UserConfig::getInstance();
    config->setStorySound(false);
    auto* main = show(StoryStage::create({640, 960}, true));
    playMusic(main, BgmEffect::FadeIn, 3);
    EXPECT_EQ(config->getStoryBgmID(), 3);

    auto* replay = show(StoryStage::create({640, 960}, false));
    playMusic(replay, BgmEffect::Play, 4);
    EXPECT_EQ(replay->getMusic(), 4);
    playMusic(replay, BgmEffect::Stop, 0);
    EXPECT_EQ(replay->getMusic(), sound::kNone);
    EXPECT_EQ(config->getStoryBgmID(), 3);

    playMusic(main, BgmEffect::FadeOut, 0);
    EXPECT_EQ(config->getStoryBgmID(), sound::kNone);
    config->setStorySound(true);
}

}  // namespace
