/*
 * Plays effects and particle systems from small files that the tests write themselves, and checks
 * them by pixels, particle counts, logged errors and Redraw's counters. Pictures are written
 * before the file that names them is loaded, and are looked up from that file's folder. The tests
 * then step the engine through seconds of playing, in which the effects move and report their end.
 */
#include "engine/base/Log.h"
#include "engine/base/Redraw.h"
#include "engine/effects/EffectPlayer.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/TextureCache.h"
#include "tests/support/EngineTest.h"

using namespace engine;

using EffectTest = EngineTest;

TEST_F(EffectTest, AnEffectFollowsItsKeysLoopsAndEndsOnce) {
    writePicture("fx/dot.png", 10, 10, color::kRed);
    auto* player = show(EffectPlayer::create(), {300, 300});
    ASSERT_TRUE(player->load(writeFile("fx/a.ssbp", R"({"a01": {"duration": 1, "parts": [
        {"copies": 2, "copyRotation": 90, "parts": [{"image": "dot.png", "y": [[0, 0], [1, 200]]}]}]}})")));
    int ends = 0;
    player->setPlayEndCallback([&] { ++ends; });
    player->play("a01", 2);
    // This is halfway through the second loop, so y is 100. The two copies stand 90 degrees apart,
    // which puts one dot above the player and the other to its right.
    step(1.5);
    EXPECT_EQ(pixelAt({300, 400}), color::kRed);
    EXPECT_EQ(pixelAt({400, 300}), color::kRed);
    EXPECT_EQ(ends, 0);
    // The loops are over after 2 s. The time left must bring no second end, and the last key, y
    // 200, stays shown.
    step(2);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(pixelAt({300, 500}), color::kRed);
    player->setAlpha(0);
    step();
    EXPECT_EQ(pixelAt({300, 500}), color::kBlack);
}

TEST_F(EffectTest, DamagedFilesAreLoggedShowNothingAndEndAtOnce) {
    // The array and the billion copies are well-formed JSON, so a load has to check what the text
    // holds as well as its syntax.
    for (const char* text :
         {"", "\x01\xff", R"({"a01": {"dur)", "[1]", R"({"a01": {"copies": 1e9}})", "<plist><dict>"}) {
        SCOPED_TRACE(text);
        clearLoggedErrors();
        auto* player = show(EffectPlayer::create());
        EXPECT_FALSE(player->load(writeFile("bad", text)));
        EXPECT_FALSE(loggedErrors().empty());
        const WeakPtr<Node> watched = player;
        // An end must come even after a failed load, or a player that is removed by its end
        // callback would stay for good. The weak pointer turning null shows that it came and that
        // the player was freed.
        player->setPlayEndCallback([player] { player->removeFromParent(); });
        player->play("a01", 0);
        auto* particles = show(ParticleSystem::create("bad"));
        stepFrames(2);
        EXPECT_EQ(watched.get(), nullptr);
        EXPECT_EQ(particles->getParticleCount(), 0);
    }
    clearLoggedErrors();
}

TEST_F(EffectTest, AnEffectNamesThePicturesThatItsLoadTakesEachOnce) {
    for (const char* name : {"fx/dot.png", "fx/ring.png", "common/star.png"}) writePicture(name, 4, 4);
    const std::string path = writeFile("fx/b.ssbp", R"({
        "a01": {"parts": [{"image": "dot.png", "parts": [{"parts": [{"image": "/common/star.png"}]}]}]},
        "a02": {"parts": [{"image": "ring.png"}, {"image": "dot.png"}]}})");
    // dot.png is used by both animations and star.png lies three parts deep, yet each is listed
    // once. A leading slash counts from the root, not from the effect's folder, and the names are
    // the keys under which the texture cache holds the pictures after a load.
    const std::vector<std::string> pictures = EffectPlayer::picturesOf(path);
    EXPECT_THAT(pictures, testing::UnorderedElementsAre("fx/dot.png", "common/star.png", "fx/ring.png"));

    ASSERT_TRUE(EffectPlayer::create()->load(path));
    for (const std::string& picture : pictures) {
        EXPECT_NE(TextureCache::getInstance()->getTextureForKey(picture), nullptr) << picture;
    }
    const std::string damaged = writeFile("fx/bad.ssbp", R"({"a01": {"par)");
    for (const std::string& broken : {std::string("fx/none.ssbp"), damaged}) {
        EXPECT_THAT(EffectPlayer::picturesOf(broken), testing::IsEmpty()) << broken;
    }
}

TEST_F(EffectTest, ParticlesLeaveATrailAndDieOutAfterAStop) {
    writePicture("fx/dot.png", 10, 10);
    auto* system = show(ParticleSystem::create(writeFile("fx/p.plist", R"(<plist><dict>
        <key>texture</key><string>dot.png</string><key>maxParticles</key><integer>20</integer>
        <key>emissionRate</key><real>30</real><key>startColor</key><string>#ff0000</string></dict></plist>)")),
                        {100, 100});
    // At 30 a second, about 9 particles are out before the move. By 0.9 s it would be 27, so the
    // count of 20 is the file's limit.
    step(0.3);
    system->setPosition(200, 100);
    step(0.6);
    EXPECT_EQ(system->getParticleCount(), 20);
    EXPECT_EQ(pixelAt({100, 100}), color::kRed);
    EXPECT_EQ(pixelAt({200, 100}), color::kRed);
    system->stopSystem();
    step(1.1);
    EXPECT_EQ(system->getParticleCount(), 0);
}

TEST_F(EffectTest, SparklesThatGlowOrDriftAreDrawnAtThePaceOfSlowMotionsAndFlyingOnesAtEachFrame) {
    writePicture("fx/dot.png", 10, 10);
    // At 60 frames a second, a speed of 60 with a variance of 30 makes at most 1.5 points a frame,
    // and 220 makes over 3.5. Gravity of 320 brings a particle to just 64 in 0.2 s, yet it counts
    // as flying from the start of the measured time, so the speed of the moment alone can't decide
    // the pace.
    const struct {
        const char* keys;
        bool isPaced;
    } cases[] = {
        {"", true},
        {"<key>speed</key><real>60</real><key>speedVariance</key><real>30</real>", true},
        {"<key>speed</key><real>220</real>", false},
        {"<key>gravityY</key><real>-320</real>", false},
        {"<key>spinVariance</key><real>240</real>", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        auto* system = show(ParticleSystem::create(writeFile("fx/p.plist", std::string(R"(<plist><dict>
            <key>texture</key><string>dot.png</string><key>maxParticles</key><integer>5</integer>
            <key>emissionRate</key><real>30</real>)") + c.keys + "</dict></plist>")),
                            {100, 100});
        // All five particles are out after 5 / 30 = 0.17 s, so the counters are read once the
        // system is full.
        step(0.2);
        const std::uint64_t changes = engine::Redraw::count(), paced = engine::Redraw::pacedCount();
        step(0.2);
        EXPECT_EQ(engine::Redraw::count() == changes, c.isPaced);
        EXPECT_EQ(engine::Redraw::pacedCount() != paced, c.isPaced);
        system->removeFromParent();
    }
}
