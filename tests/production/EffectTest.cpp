/*
 * Plays effects from a master list and files written by the fixture, and checks when taps count
 * and which callbacks run. play() hooks the stop and button callbacks to `events`, so one string
 * shows both their order and their number. Time moves on just through step(), which makes the
 * waits exact.
 */
#include "UtilClasses/Display.h"
#include "UtilClasses/ProductionManager/ParticleEffectManager.h"
#include "UtilClasses/ProductionManager/SSEffectBgmSe.h"
#include "UtilClasses/ProductionManager/SSEffectManager.h"
#include "tests/support/EngineTest.h"

class ProductionTest : public EngineTest {
protected:
    // Well away from the button, which shows that a tap need not hit it.
    static constexpr Vec2 kAnywhere{5, 5};

    ProductionTest() {
        Display::_appVisibleSize = {640, 1136};
        writeFile("spritestudio/json/ss_effect.json", R"([{"ss_effect_id": 104, "file_name": "e", "loop_count": 1}])");
        writeFile("spritestudio/effect/e/e.ssbp", R"({"a01": {"duration": 1}})");
        writePicture("common/button/common_button_tap.png", 100, 40);
        // Reads the files above, so it has to come after them.
        SSEffectManager::getInstance()->loadMaster();
    }

    SSEffect* play(int id, bool skippable) {
        SSEffect* effect = show(SSEffectManager::getInstance()->getEffect(id, skippable), {320, 568});
        effect->setStopCallback([this] { events += "stop "; });
        effect->setButtonTouchEndCallback([this] { events += "button "; });
        effect->play();
        return effect;
    }

    std::string events;
};

TEST_F(ProductionTest, ATapSkipsToTheLastFrameAndTheEffectEndsOnce) {
    SSEffect* effect = play(effect::kGateEntry, true);
    effect->setPlayEndCallback([this] { events += "end "; });
    tap(kAnywhere);
    // Frames count from 0, so the last is one below the maximum.
    EXPECT_EQ(effect->getPlayer()->getFrameNo(), effect->getPlayer()->getMaxFrame() - 1);
    step(3);
    // Three seconds outlast the effect's one, so a second ending would show here.
    EXPECT_EQ(events, "stop end ");
}

TEST_F(ProductionTest, AnUnskippableEffectTakesTapsHalfASecondAfterItsButtonShows) {
    SSEffect* effect = play(effect::kGateEntry, false);
    step(1.9);
    EXPECT_EQ(effect->getChildrenCount(), 1);
    step(0.2);
    // 100x40 is the size of the picture that the fixture wrote.
    EXPECT_EQ(effect->getChildren().back()->getWorldBoundingBox(), Rect(510, 150, 100, 40));
    // Too early: the button has just come up, so this tap is dropped.
    tap(kAnywhere);
    EXPECT_EQ(events, "");
    step(0.5);
    tap(kAnywhere);
    EXPECT_EQ(events, "button ");
}

TEST_F(ProductionTest, UnknownIdsAreLoggedAndNeverHoldUpAFlow) {
    // The unknown effect is still an object that can be played, and its end callback runs, so code
    // that waits for the end goes on.
    play(999, false)->setPlayEndCallback([this] { events += "end "; });
    show(ParticleEffectManager::getInstance()->getEffect(static_cast<ParticleEffectManager::EffectType>(999)));
    step();
    EXPECT_EQ(events, "end ");
    EXPECT_GE(engine::loggedErrors().size(), 2u);
    engine::clearLoggedErrors();
}

TEST_F(ProductionTest, AnEffectWithSoundCentresItselfAndMayBeRemovedByItsCallback) {
    const WeakPtr<SSEffectBgmSe> node =
        show(SSEffectBgmSe::createWithType(SSEffectBgmSe::SSEffectBgmSeType::GateEntry));
    // The node is removed inside its own callback. The weak pointer neither keeps it alive nor
    // dangles once it has gone.
    node->setButtonTouchEndCallback([&] { node->removeFromParent(); });
    node->play();
    EXPECT_EQ(node->getPosition(), Vec2(320, 568));
    tap(kAnywhere);
    tap(kAnywhere);
    step();
    EXPECT_EQ(node.get(), nullptr);
}
