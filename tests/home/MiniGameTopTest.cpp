/*
 * Drives the mini game's top screen with served answers and reads the outcome from its node tree
 * by tag. A test begins with open(), which serves the rivals, pushes the layer and empties the
 * record of sent batches, so that a later sent() holds only what the test's own taps caused. The
 * cases cover the turning of the rivals, an empty list and a training outside the newcomers'
 * period.
 */
#include "Layers/MiniGame/LayerMiniGameTop.h"
#include "tests/shell/ShellTest.h"

namespace {

constexpr int kView = 100, kRivalName = 400, kNameLabel = 104, kChangeRival = 280, kTraining = 520;

std::string rivals(const std::vector<std::string>& names) {
    std::string list = "[";
    for (const std::string& name : names) {
        // The list starts as a lone bracket, so a size above 1 means that a rival is already in
        // it: no names give [], two names give two objects with one comma.
        if (list.size() > 1) list += ",";
        list += R"({"nickname": ")" + name + R"(", "friend_search_code": ")" + name + R"(", "minigame_point": 1})";
    }
    return list + "]";
}

class MiniGameTop : public ShellTest {
protected:
    /// The training's top, with these rivals.
    engine::Node* open(const std::vector<std::string>& names) {
        UserConfig::getInstance()->completedFirstAccess(UserConfig::TutorialFirstAccessType::MiniGameTop);
        user()->setStaminaPoint(100);
        serve(R"({"minigame": {"excellent_count": 0, "friend_list": )" + rivals(names) +
              R"(}, "minigameHistory": {"minigame_list": []}})");
        shell()->pushLayer(LayerType::MiniGameTop, false);
        step(3);
        sent();
        return top();
    }
    static engine::Node* top() {
        engine::Node* screen = shell()->getCurrentMainLayer();
        // Null while no main layer is current, which is what the last check of the test without
        // rivals relies on.
        return screen ? screen->getChildByTag(kView) : nullptr;
    }
    static std::string rivalShown() { return textOf(findByTag(top(), kRivalName), kNameLabel); }
};

TEST_F(MiniGameTop, TheRivalsGoRoundAndAShorterListStartsAgainAtTheFirst) {
    open({"A", "B", "C"});
    EXPECT_EQ(rivalShown(), "A");
    tapTag(top(), kChangeRival);
    tapTag(top(), kChangeRival);
    EXPECT_EQ(rivalShown(), "C");
    tapTag(top(), kChangeRival);
    EXPECT_EQ(rivalShown(), "A");
    // Two more taps lead from A to C, the third place, which the one-rival answer below no longer
    // has.
    tapTag(top(), kChangeRival);
    tapTag(top(), kChangeRival);

    // The list that a training brings back is shorter than the place of the rival shown.
    world.answer("minigame", R"({"excellent_count": 0, "friend_list": )" + rivals({"D"}) + "}");
    auto* screen = dynamic_cast<LayerMiniGameTop*>(shell()->getCurrentMainLayer());
    ASSERT_TRUE(screen);
    screen->didUseItem(ItemLv::StaminaRecovery, ItemLv2::Any);
    EXPECT_EQ(rivalShown(), "D");
}

TEST_F(MiniGameTop, WithoutARivalNoneIsShownAndNoTrainingIsSent) {
    open({});
    EXPECT_FALSE(findOptionalTag(findByTag(top(), kRivalName), kNameLabel));
    tapTag(top(), kTraining);
    // Other batches may go out; only the training itself is ruled out.
    for (const std::string& batch : sent()) EXPECT_EQ(batch.find("setMinigame"), std::string::npos) << batch;
    EXPECT_TRUE(top());
}

TEST_F(MiniGameTop, OutsideTheNewcomerPeriodTheTrainingAsksForNoMissions) {
    // The period from 1 to 2 is long over, and it has to be written before open() brings up the
    // screen.
    world.writeFile("newcomer/json/newcomer.json",
                    R"({"mission_list": [{"newcomer_mission_id": 2, "start": 1, "end": 2}]})");
    open({"A"});
    tapTag(top(), kTraining);
    const std::vector<std::string> batches = sent();
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_NE(batches[0].find("setMinigame"), std::string::npos);
    EXPECT_EQ(batches[0].find("newcomerTop"), std::string::npos);
    // The missions' store says that it has no such mission.
    EXPECT_THAT(world.takeErrors(), testing::Contains(testing::HasSubstr("新人ミッション")));
}

}  // namespace
