/*
 * Hands scene models to a StoryStage and checks the sounds, the remembered music and the decoded
 * pictures that follow. The fixture writes its own sound master; play() and playMusic() each build
 * a scene with one sound id and its effect, and isSounding() goes through the sound manager to the
 * audio engine. The managers and UserConfig are singletons that outlast a test, so what a test
 * leaves playing or switched off has to be put back.
 */
#include <gmock/gmock.h>

#include "Animations/StoryAction.h"
#include "BaseClasses/BaseSprite.h"
#include "Layers/Story/StoryStage.h"
#include "UtilClasses/ProductionManager/SSEffectManager.h"
#include "UtilClasses/ProductionManager/SoundManager.h"
#include "UtilClasses/UserConfig.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "tests/support/EngineTest.h"

namespace {

using testing::IsEmpty;
using testing::IsSupersetOf;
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
        // The reload comes after the writes so that it finds ids 5 and 6. The sounds pointer is
        // ready here because member initializers run before this body.
        sounds->reloadMaster();
        step();
    }
    // Sound 5 or 6 may repeat without end, so one left playing would go on into the next test.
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
    // Both sounds were started as repeating. After five seconds 5 still plays and 6 does not, so a
    // stop ends the sound it names and leaves the other alone.
    step(5);
    EXPECT_TRUE(isSounding(5));
    EXPECT_FALSE(isSounding(6));

    stage->removeFromParent();
    // No step is taken after the removal: the sound has to end with the removal itself, not on a
    // later frame.
    EXPECT_FALSE(isSounding(5));
}

TEST_F(StoryStageTest, OnlyATicketThatMayBeResumedRemembersItsMusic) {
    UserConfig* config = UserConfig::getInstance();
    // The ids are remembered even with story sound off, and they are what this test looks at; no
    // music files are written for them.
    config->setStorySound(false);
    auto* main = show(StoryStage::create({640, 960}, true));
    playMusic(main, BgmEffect::FadeIn, 3);
    EXPECT_EQ(config->getStoryBgmID(), 3);

    // The flag given to create() tells the two stages apart. The one made with true writes its
    // music to UserConfig; the one made with false keeps it to itself, so the stored id stays 3
    // while this stage plays 4 and then stops.
    auto* replay = show(StoryStage::create({640, 960}, false));
    playMusic(replay, BgmEffect::Play, 4);
    EXPECT_EQ(replay->getMusic(), 4);
    playMusic(replay, BgmEffect::Stop, 0);
    EXPECT_EQ(replay->getMusic(), sound::kNone);
    EXPECT_EQ(config->getStoryBgmID(), 3);

    // Fading out counts as having no music left, so the stored id goes from 3 to kNone.
    playMusic(main, BgmEffect::FadeOut, 0);
    EXPECT_EQ(config->getStoryBgmID(), sound::kNone);
    config->setStorySound(true);
}

TEST_F(StoryStageTest, AScenesParticlesAndEffectTakeInOnlyThePicturesNamedForDecodingAhead) {
    // Hearts are two systems, one of a picture anywhere in the game and one of a picture beside its file.
    const auto particles = [](const std::string& picture) {
        return "<plist><dict><key>texture</key><string>" + picture +
               "</string><key>maxParticles</key><integer>5</integer><key>emissionRate</key><real>30</real>"
               "</dict></plist>";
    };
    // A name with a leading slash is looked up from the root, giving effects/test_heart.png, while
    // a bare name is looked up beside its plist, giving story/particle/test_spark.png.
    writeFile("story/particle/heart_kirakira1.plist", particles("/effects/test_heart.png"));
    writeFile("story/particle/heart_kirakira2.plist", particles("test_spark.png"));
    writeFile("spritestudio/json/ss_effect.json", R"([{"ss_effect_id": 7, "file_name": "test", "loop_count": 1}])");
    writeFile("spritestudio/effect/test/test.ssbp", R"({"a01": {"duration": 1, "parts": [{"image": "mote.png"}]}})");
    const std::vector<std::string> drawn = {"effects/test_heart.png", "story/particle/test_spark.png",
                                            "spritestudio/effect/test/mote.png"};
    for (const std::string& picture : drawn) writePicture(picture, 8, 8);
    SSEffectManager::getInstance()->loadMaster();

    // Held, since the frames stepped below drain the pool that would release it.
    const RefPtr<StorySceneModel> scene(engine::make<StorySceneModel>());
    scene->setParticalID(static_cast<int>(StoryAction::ParticleType::Hearts));
    scene->setSpriteStudioID(7);
    const std::vector<std::string> pictures = StoryStage::effectPictures(*scene);
    // A superset is enough: the list may name further pictures, but these three must be among
    // them.
    EXPECT_THAT(pictures, IsSupersetOf(drawn));
    bool isDecoded = false;
    BaseSprite::prefetch(pictures, [&] { isDecoded = true; });
    // The callback comes while frames are stepped. The limit of ten keeps a decode that never
    // reports back from hanging the test.
    for (int frame = 0; frame < 10 && !isDecoded; ++frame) step();
    ASSERT_TRUE(isDecoded);

    // A picture that the scene decoded as it began would be unreadable by now.
    for (const std::string& picture : drawn) writeFile(picture, "not a picture");
    // Errors logged during the preparation are dropped, so the check below sees just those from
    // showing the scene.
    engine::clearLoggedErrors();
    show(StoryStage::create({640, 960}, true))->showScene(*scene);
    step(0.5);
    EXPECT_THAT(engine::loggedErrors(), IsEmpty());

    // Effects that go on or stop start nothing new.
    scene->setParticalID(StorySceneModel::kKeepEffect);
    scene->setSpriteStudioID(StorySceneModel::kStopEffect);
    EXPECT_THAT(StoryStage::effectPictures(*scene), IsEmpty());
}

}  // namespace
