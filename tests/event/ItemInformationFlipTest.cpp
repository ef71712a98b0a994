/*
 * Runs the event's two-sided item panel through its turns on a shown node, moving time by hand
 * with `step`. A turn changes the current type at once, while the flag that tells of the animation
 * falls later, and requests made in between are dropped. The steps therefore have to stay in this
 * order.
 */
#include "Layers/ScenarioEvent/Home/ScenarioEventItemInformation.h"
#include "tests/support/EngineTest.h"

namespace {

using Type = ScenarioEventItemInformation::ItemInformationType;
using ItemInformationFlipTest = EngineTest;

TEST_F(ItemInformationFlipTest, ATurnShowsTheOtherPanelOnceAndIgnoresWhatIsAskedMeanwhile) {
    auto* node = show(ScenarioEventItemInformation::createWithScenarioEventID(1, nullptr), {320, 568});
    ASSERT_NE(node, nullptr);
    auto* recommend = node->getRecommendItemInformationLayer();
    auto* special = node->getSpecialItemInformationLayer();
    EXPECT_TRUE(recommend->isVisible());
    EXPECT_FALSE(special->isVisible());

    // Asking for the side already shown must not start a turn.
    node->changeInformation(Type::Recommend);
    EXPECT_FALSE(node->isAnimating());

    node->changeInformation(Type::Special);
    EXPECT_TRUE(node->isAnimating());
    EXPECT_EQ(node->getCurrent(), Type::Special);
    step(0.1);
    // A second turn, asked for during this one, is ignored.
    node->changeInformation(Type::Recommend);
    EXPECT_EQ(node->getCurrent(), Type::Special);
    // Together with the 0.1 above, 0.6 has passed, enough for the turn to end.
    step(0.5);
    EXPECT_FALSE(node->isAnimating());
    EXPECT_TRUE(special->isVisible());
    EXPECT_FALSE(recommend->isVisible());
    EXPECT_EQ(special->getPosition(), node->getContentSize().center());
    // The panel turned away is also moved far below, not just hidden.
    EXPECT_LT(recommend->getPositionY(), -1000);

    node->changeInformation(Type::Recommend);
    step(0.5);
    EXPECT_TRUE(recommend->isVisible());
    EXPECT_FALSE(special->isVisible());
}

}  // namespace
