/*
 * Checks how music is deciphered, faded, muted and stopped, and how entries are chosen by time.
 * The fixture writes enciphered music, a plain effect and the master list that names them, then
 * resets the shared SoundManager. The tests give orders through it or PlaySound, move time on with
 * step(), and read the outcome from AudioEngine and the disk.
 */
#include <openssl/evp.h>

#include "BuildSettings.h"
#include "UtilClasses/ProductionManager/PlaySound.h"
#include "UtilClasses/ProductionManager/SoundManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/FileUtils.h"
#include "tests/support/EngineTest.h"

using engine::FileUtils;

namespace {

// Makes a music file as the game expects it, with AES-128 in CBC mode. Padding makes the result
// longer than the text, hence the extra block in the buffer: the 7 bytes of "a waltz" become 16.
// EVP_EncryptUpdate writes whole blocks and EVP_EncryptFinal the padded last one behind them, so
// the length is the sum of both.
std::string enciphered(const std::string& plain) {
    const auto bytes = [](const char* text) { return reinterpret_cast<const unsigned char*>(text); };
    std::vector<unsigned char> result(plain.size() + EVP_MAX_BLOCK_LENGTH);
    int body = 0, tail = 0;
    EVP_CIPHER_CTX* cipher = EVP_CIPHER_CTX_new();
    EVP_EncryptInit(cipher, EVP_aes_128_cbc(), bytes(settings::kResourceKey), bytes(settings::kResourceIv));
    EVP_EncryptUpdate(cipher, result.data(), &body, bytes(plain.data()), static_cast<int>(plain.size()));
    EVP_EncryptFinal(cipher, result.data() + body, &tail);
    EVP_CIPHER_CTX_free(cipher);
    return {result.begin(), result.begin() + body + tail};
}

}  // namespace

class SoundTest : public EngineTest {
protected:
    SoundTest() {
        writeFile("sound/json/sound.json", R"([
            {"sound_id": 1, "sound_type": "BGM", "file_name": "waltz", "volume": 1, "loop_count": -1},
            {"sound_id": 2, "sound_type": "BGM", "file_name": "march", "volume": 0.5},
            {"sound_id": 3, "sound_type": "SE", "file_name": "rain", "volume": 0.5, "loop_count": -1},
            {"sound_id": 4, "sound_type": "BGM", "file_name": "march", "start": 100, "end": 200}])");
        writeFile("sound/bgm/waltz", enciphered("a waltz"));
        writeFile("sound/bgm/march", enciphered("a march"));
        writeFile("sound/se/rain", "rain");
        sounds = SoundManager::getInstance();
        // The manager is shared by all tests, so the list is read again, after its files are
        // written, and volume and music left by an earlier test are reset.
        sounds->reloadMaster();
        sounds->setMasterBgmVolume(1);
        sounds->stopBgm();
        step();
    }

    // The file name without its folders. With no slash, rfind gives npos, and npos + 1 is 0, so
    // the whole path is returned.
    std::string music() const { return audio->getMusicPath().substr(audio->getMusicPath().rfind('/') + 1); }

    SoundManager* sounds;
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
};

TEST_F(SoundTest, MusicIsDecipheredAndLeavesNothingOnDisk) {
    ASSERT_TRUE(PlaySound::decodeFile("sound/bgm/waltz", "plain"));
    EXPECT_EQ(FileUtils::getStringFromFile("plain"), "a waltz");
    // Five bytes are no whole cipher block, so deciphering fails. The effect below, with four, is
    // not enciphered and comes out as it is.
    EXPECT_FALSE(PlaySound::decodeFile(writeFile("sound/bgm/cut", "short"), "plain"));
    ASSERT_TRUE(PlaySound::decodeFile("sound/se/rain", "plain"));
    EXPECT_EQ(FileUtils::getStringFromFile("plain"), "rain");
    sounds->playBgm(1);
    step(1);
    EXPECT_EQ(music(), "waltzdecy");
    // The engine still names the deciphered file, but it is gone from the disk once the music
    // plays.
    EXPECT_FALSE(FileUtils::isFileExist(audio->getMusicPath()));
}

TEST_F(SoundTest, AChangeWaitsItsDelayAndFadesOutBeforeFadingIn) {
    sounds->playBgm(1);
    step(1);
    // Neither the music that already plays nor an unknown id may start a change.
    sounds->fadeInBgm(1);
    sounds->fadeInBgm(99);
    sounds->fadeInBgm(2, 1);
    step(1);
    EXPECT_EQ(audio->getMusicVolume(), 1);
    // The delay is over and the fade out takes half a second: at 0.45 the waltz still plays, at
    // 0.5 the march takes over in silence. It then rises to its entry's volume of 0.5.
    step(0.45);
    EXPECT_EQ(music(), "waltzdecy");
    step(0.05);
    EXPECT_EQ(music(), "marchdecy");
    EXPECT_EQ(audio->getMusicVolume(), 0);
    step(1);
    EXPECT_NEAR(audio->getMusicVolume(), 0.5, 1e-4);
}

TEST_F(SoundTest, TheNextMusicIsDecipheredDuringTheFadeOutAndNoneIsLeftOnDiskWhenItIsReplaced) {
    const std::string march = PlaySound::getDecodeFilePath("sound/bgm/march");
    sounds->playBgm(1);
    step(1);
    sounds->fadeInBgm(2);
    step(0.1);
    EXPECT_EQ(music(), "waltzdecy");
    // The next file is ready on disk before the waltz has ended.
    EXPECT_EQ(FileUtils::getStringFromFile(march), "a march");
    // Replaced while it waits: the deciphered march goes, and the waltz starts again.
    sounds->fadeInBgm(1);
    step(0.02);
    EXPECT_FALSE(FileUtils::isFileExist(march));
    step(1);
    EXPECT_EQ(music(), "waltzdecy");
    EXPECT_FALSE(FileUtils::isFileExist(audio->getMusicPath()));
    sounds->fadeInBgm(2);
    step(1);
    EXPECT_EQ(music(), "marchdecy");
    EXPECT_FALSE(FileUtils::isFileExist(march));
}

TEST_F(SoundTest, MutingDuringAFadeInStaysMuted) {
    PlaySound::getInstance()->fadeInBgm("sound/bgm/waltz", 1, sound::kLoopForever);
    step(0.2);
    // The fade in takes half a second as well: 0.2 / 0.5 = 0.4 of the full volume. Its remaining
    // steps must not lift the volume again after the mute.
    EXPECT_NEAR(audio->getMusicVolume(), 0.4, 1e-4);
    sounds->setMasterBgmVolume(0);
    step(1);
    EXPECT_EQ(audio->getMusicVolume(), 0);
}

TEST_F(SoundTest, EntriesExistOnlyWithinTheirPeriod) {
    // Both ends of the period, 100 and 200, belong to it.
    for (const auto& [now, exists] : {std::pair{99, false}, {100, true}, {200, true}, {201, false}}) {
        // Copies the time, as the manager keeps the function beyond this round of the loop.
        sounds->setServerTimeSource([now = now] { return now; });
        EXPECT_EQ(sounds->getSoundBySoundId(4) != nullptr, exists) << now;
    }
}

TEST_F(SoundTest, LoopingEffectsPlayUntilStopped) {
    const auto play = [&] {
        sounds->playEffect(3);
        return sounds->getSoundBySoundId(3)->getPlaySoundId();
    };
    sounds->setMasterEffectVolume(0.5f);
    // Braces evaluate from left to right, so the ids stand in the order of starting.
    const int ids[] = {play(), play(), play()};
    // The entry's 0.5 times the master's 0.5.
    EXPECT_EQ(audio->getEffectsVolume(), 0.25f);
    // Stops just the latest of the three; the earlier ones play on until all are stopped.
    sounds->stopEffect(3);
    EXPECT_TRUE(audio->isEffectPlaying(ids[1]));
    EXPECT_FALSE(audio->isEffectPlaying(ids[2]));
    sounds->stopAllEffects();
    EXPECT_FALSE(audio->isEffectPlaying(ids[1]));
}
