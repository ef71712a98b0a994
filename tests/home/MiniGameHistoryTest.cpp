/*
 * Checks how one mini game history entry is turned into its lines, frame height, before-and-after
 * values and title. Each case comes from entry(), which fixes the totals and varies the gains, so
 * expected values can be worked out from 1000 gold, 200 points and 50 gacha points.
 */
#include "Layers/MiniGame/CellMiniGameHistory.h"
#include "tests/popups/PopupsTest.h"

namespace {

using testing::ElementsAre;
using Line = CellMiniGameHistory::Line;
using Type = CellMiniGameHistory::miniGamePointType;
using Result = MiniGameInfo::TrainingResultType;

// The totals already include the gold, training and gacha gains, but not the challenge points,
// which are added on top.
MiniGameHistoryModel* entry(Result result, int addGold, int training, int challenge, int addGacha = 0) {
    auto* made = engine::make<MiniGameHistoryModel>();
    made->setTrainingResult(result);
    made->setTotalGold(1000);
    made->setAddGold(addGold);
    made->setTotalMiniGamePoint(200);
    made->setTrainingMiniGamePoint(training);
    made->setChallengeMiniGamePoint(challenge);
    made->setTotalGachaPoint(50);
    made->setAddGachaPoint(addGacha);
    return made;
}

class MiniGameHistory : public PopupsTest {};

// Gains of zero or less get no line, and training and challenge points have separate ones: a
// challenge of 20 without training gives the detail line alone. The frame is 80 high plus 60 for
// each line, so four lines make 320 and none leaves 80.
TEST_F(MiniGameHistory, AnEntryHasALineForEachGainInOrderAndGrowsWithThem) {
    struct Case {
        MiniGameHistoryModel* entry;
        std::vector<Line> lines;
    };
    const Case cases[] = {
        {entry(Result::Good, 0, 0, 0), {}},
        {entry(Result::ExcellentBonus, 200, 10, 20, 10),
         {Line::Gold, Line::Elegance, Line::GachaPoints, Line::EleganceDetail}},
        {entry(Result::Excellent, 100, 0, 20), {Line::Gold, Line::EleganceDetail}},
        {entry(Result::Excellent, 100, 10, -5), {Line::Gold, Line::Elegance}},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(CellMiniGameHistory::linesOf(*each.entry), each.lines);
        CellMiniGameHistory cell;
        engine::NinePatch* frame = cell.drawCell(*each.entry);
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->getContentSize(), Size(560, 80 + 60 * static_cast<float>(each.lines.size())));
    }
}

TEST_F(MiniGameHistory, ElegancePutsTheChallengeAboveTheTotalAndANegativeOneCountsAsNothing) {
    using Values = std::pair<int, int>;
    // Gold before is 1000 - 300 = 700. The pair type has a short alias because the comma in its
    // template arguments would split the macro's arguments.
    EXPECT_EQ(CellMiniGameHistory::beforeAndAfter(*entry(Result::Good, 300, 10, 20), Type::Gold), Values(700, 1000));
    // Before is 200 - 10 = 190 and after is 200 + 20 = 220. A challenge of -20 is treated as 0, so
    // the next case ends at 200.
    EXPECT_EQ(CellMiniGameHistory::beforeAndAfter(*entry(Result::Good, 300, 10, 20), Type::Elegance), Values(190, 220));
    EXPECT_EQ(CellMiniGameHistory::beforeAndAfter(*entry(Result::Good, 300, 10, -20), Type::Elegance),
              Values(190, 200));
    EXPECT_EQ(CellMiniGameHistory::beforeAndAfter(*entry(Result::ExcellentBonus, 0, 0, 0, 10), Type::GachaPoints),
              Values(40, 50));
}

TEST_F(MiniGameHistory, TheTitleNamesTheResultAfterTheDate) {
    EXPECT_THAT(CellMiniGameHistory::titleOf(*entry(Result::Good, 0, 0, 0)), testing::EndsWith("【Good】"));
    EXPECT_THAT(CellMiniGameHistory::titleOf(*entry(Result::ExcellentBonus, 0, 0, 0)),
                testing::EndsWith("【Excellent Bonus】"));
    // A result value without a name leaves the brackets out altogether instead of showing them
    // empty.
    EXPECT_THAT(CellMiniGameHistory::titleOf(*entry(static_cast<Result>(7), 0, 0, 0)),
                testing::Not(testing::HasSubstr("【")));
}

}  // namespace
