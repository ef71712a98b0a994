/*
 * Exercises the engine's services against real files, a local web server and SDL's dummy audio
 * driver. Work that finishes later is driven by hand: a step delivers HTTP answers, a wait lets
 * queued saves reach the disk, and polling completes the opening of the audio device. The audio
 * engine is a single shared instance, so the tests that use it close its device when they end.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "engine/audio/AudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/PendingWork.h"
#include "engine/base/Settings.h"
#include "engine/net/HttpClient.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LocalWebServer.h"

using namespace engine;

using ServicesTest = EngineTest;

TEST(Json, RoundTripsAndRefusesWhatIsMalformedOrBottomless) {
    const std::string text = R"({"a":[1,-2.5,true,null,"姫\n"],"b":{}})";
    EXPECT_EQ(writeJson(parseJson(text).value()), text);
    // An empty text, one without its opening brace, and arrays nested 50,000 deep. The last is
    // well formed, so depth alone must refuse it.
    for (const std::string& bad : {std::string(), text.substr(1), std::string(50000, '[') + std::string(50000, ']')}) {
        EXPECT_FALSE(parseJson(bad));
    }
}

// 9007199254740993 is 2^53 + 1, halfway between two doubles, and the tie goes to the even one,
// ending in 992. A number too small for any double, such as 1e-400, is an error instead of zero,
// and its position counts from 0, so the byte after the bracket is 1.
TEST(Json, ReadsEveryNumberToTheNearestDouble) {
    // A zero with an exponent once read as 1.7e38, and sanitizers stopped on it.
    const std::pair<const char*, double> cases[] = {
        {"0e57", 0.0},
        {"-0.0E+300", 0.0},
        {"1e-3", 0.001},
        {"-12.5", -12.5},
        {"9007199254740993", 9007199254740992.0},
        {"2.2250738585072011e-308", 2.2250738585072011e-308},
        {"0.30000000000000004", 0.30000000000000004},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(parseJson(text).value().asDouble(), number) << text;
    std::string error;
    EXPECT_FALSE(parseJson("[1e-400]", &error));
    EXPECT_EQ(error, "at byte 1: A number is out of range.");
}

TEST_F(ServicesTest, SettingsSurviveARestartAndADamagedFileGivesTheDefaults) {
    const std::string path = FileUtils::getWritablePath() + "settings.json";
    Settings settings;
    settings.open(path);
    settings.set("volume", 0.3f);
    settings.set("name", "リリー");
    settings.set("gone", 1);
    settings.remove("gone");
    settings.flush();
    settings.open(path);
    EXPECT_EQ(settings.getFloat("volume"), 0.3f);
    EXPECT_EQ(settings.getString("name"), "リリー");
    EXPECT_EQ(settings.getInt("gone", -1), -1);

    // The text breaks off inside a number. Opening it must also drop the volume still held from
    // before, and log exactly one error.
    writeFile(path, R"({"volume": 0.)");
    settings.open(path);
    EXPECT_FALSE(settings.has("volume"));
    EXPECT_EQ(loggedErrors().size(), 1u);
    clearLoggedErrors();
}

TEST_F(ServicesTest, SettingsSavedInTurnReachTheDiskWithTheNewestValuesLast) {
    const std::string path = FileUtils::getWritablePath() + "settings.json";
    Settings settings;
    // A second object reads the file, so the values compared come from the disk and not from the
    // writer's memory.
    Settings reader;
    settings.open(path);
    for (int page : {1, 2}) {
        settings.set("page", page);
        settings.flushInTurn();
    }
    settings.set("page", 3);
    // Pages 1 and 2 may still be waiting to be written when this direct save of 3 runs; neither
    // may land on top of it afterwards.
    settings.flush();
    ASSERT_TRUE(PendingWork::waitUntilNone(10));
    reader.open(path);
    EXPECT_EQ(reader.getInt("page"), 3);

    settings.set("page", 4);
    settings.flushInTurn();
    ASSERT_TRUE(PendingWork::waitUntilNone(10));
    reader.open(path);
    EXPECT_EQ(reader.getInt("page"), 4);
}

TEST_F(ServicesTest, HttpGetAnswersInALaterFrameAndOpensNoLocalFiles) {
    test::LocalWebServer server;
    server.serve("/a", "picture", 200, {{"Connection", "close"}});
    server.serve("/b", "", 404, {{"Connection", "close"}});
    // The file exists and has contents, so status 0 with an empty body shows that the scheme was
    // refused, not that the file was missing.
    const std::string local = "file://" + FileUtils::fullPathForFilename(writeFile("secret", "secret"));
    std::vector<std::pair<long, std::string>> answers;
    for (const std::string& url : {server.url("/a"), server.url("/b"), local}) {
        httpGet(url, [&](const HttpResponse& response) { answers.emplace_back(response.status, response.body); });
    }
    // The callbacks run inside step, not inside httpGet, and one step brings all three answers in
    // the order of the requests.
    EXPECT_TRUE(answers.empty());
    step();
    EXPECT_EQ(answers, (decltype(answers){{200, "picture"}, {404, ""}, {0, ""}}));
}

/// One second of 8-bit mono at 8 kHz.
std::string tone() {
    constexpr char kHeader[] =
        "RIFF\x64\x1f\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\x40\x1f\0\0";
    // The header contains zero bytes, so its length is given explicitly, less the literal's
    // terminator. Unsigned 8-bit samples of 0x80 are silence.
    return std::string(kHeader, sizeof kHeader - 1) + std::string(8000, '\x80');
}

TEST_F(ServicesTest, TheMixerKnowsFilesByContentAndAStaleIdStopsNothing) {
    const std::string sound = writeFile("tone", tone());
    // SDL reads this variable when audio starts, so it has to be set before the device opens.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioEngine* audio = AudioEngine::getInstance();
    ASSERT_TRUE(audio->openDevice());

    audio->playMusic(sound, true);
    EXPECT_EQ(audio->getMusicPath(), sound);
    const int stale = audio->playEffect(sound, true);
    audio->stopEffect(stale);
    std::vector<int> ids(12);
    for (int& id : ids) id = audio->playEffect(sound, true);
    // The first effect has ended and twelve newer ones are looping. Its old id must not match any
    // of them, even if they reuse its place in the mixer.
    audio->stopEffect(stale);
    for (int id : ids) EXPECT_TRUE(audio->isEffectPlaying(id));

    audio->playMusic(writeFile("noise", "not a sound"), false);
    EXPECT_EQ(audio->getMusicPath(), "");
    audio->closeDevice();
    clearLoggedErrors();
}

TEST_F(ServicesTest, MusicAskedForBeforeTheDeviceHasOpenedStartsOnceItHas) {
    const std::string sound = writeFile("tone", tone());
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioEngine* audio = AudioEngine::getInstance();
    // An earlier test may have left the shared engine's device open, and then the music would
    // start at once.
    audio->closeDevice();
    audio->playMusic(sound, true);
    EXPECT_FALSE(audio->isMusicPlaying());

    audio->startOpeningDevice();
    // Polls for at most 500 times 10 ms, about five seconds, so a device that does not open fails
    // the test instead of hanging it.
    for (int wait = 0; wait < 500 && !audio->isMusicPlaying(); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        audio->finishOpeningIfDone();
    }
    EXPECT_TRUE(audio->isMusicPlaying());
    EXPECT_EQ(audio->getMusicPath(), sound);
    audio->closeDevice();
}
