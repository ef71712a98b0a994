/*
 * Checks the texts and reward lists worked out after a gacha draw. One answer says what the player
 * holds, another what the draw just gave, and the gacha_rewards functions compare the two. The
 * event gacha follows the same path with its own pair of actions and adds bonuses that depend on
 * how many draws were made. The models have to be fetched after the answers, as the fixtures'
 * helpers do.
 */
#include "Models/Gacha/GachaDataManager.h"
#include "Models/Gacha/GachaRewards.h"
#include "tests/support/ModelTest.h"

namespace {

using testing::ElementsAre;

// Must match the gacha_id written out in the JSON of drawn().
constexpr int kGacha = 101;

class GachaRewardsTest : public ModelTest {
protected:
    /// The gacha after a draw that gave `drawn` ([[piece, count]...]) and `items`, holding `held` afterwards.
    RefPtr<GachaModel> drawn(const std::string& held, const std::string& drawn, const std::string& items = "[]") {
        // The arguments are pasted in as raw JSON. Held pieces are named by panel_mst_id and drawn
        // ones by gacha_panel_id. The price of 100 points is what affordableDraws() divides by.
        answer("getGacha", R"({"gacha_list": [{"gacha_id": 101, "gacha_point": 100, "panel_list": )" + held + "}]}");
        answer("setGacha", R"({"item_list": )" + items + R"(, "panel_list": )" + drawn + "}");
        return gachas()->getGachaModelByGachaID(kGacha);
    }
    static GachaDataManager* gachas() { return models()->getGachaDataManager(); }
    static std::string hits(const GachaModel& gacha) {
        return gacha_rewards::hitText(gacha, gachas()->getGachaPlayModel()->getPanelList());
    }
};

// The draw's order is rare, normal 5, premier, normal 2, but the text goes from premier down to
// normal, with the normal hearts by number: 10102 is ② and 10105 is ⑤.
TEST_F(GachaRewardsTest, TheHitsAreAnnouncedByRarityAndTheNormalHeartsByNumber) {
    const auto gacha =
        drawn(R"([{"panel_mst_id": 10105, "panel_count": 1}, {"panel_mst_id": 10102, "panel_count": 3},
        {"panel_mst_id": 10108, "panel_count": 1}, {"panel_mst_id": 10106, "panel_count": 2}])",
              R"([{"gacha_panel_id": 10106, "panel_count": 1}, {"gacha_panel_id": 10105, "panel_count": 1},
        {"gacha_panel_id": 10108, "panel_count": 1}, {"gacha_panel_id": 10102, "panel_count": 2}])");
    EXPECT_EQ(hits(*gacha), "プレミアハート×1♥HIT!\nレアハート×1♥HIT!\nノーマルハート②×2⑤×1♥HIT!");

    using gacha_rewards::isNewPiece;
    const GachaPlayModel* draw = gachas()->getGachaPlayModel();
    // A piece is new when the draw accounts for all that is held: 10105 has 1 held and 1 drawn. Of
    // 10102, 3 are held and 2 drawn, so one was there before. The unknown 99999 has none of either
    // and counts as new.
    EXPECT_TRUE(isNewPiece(*gacha, draw, 10105));
    EXPECT_FALSE(isNewPiece(*gacha, draw, 10102));
    EXPECT_FALSE(isNewPiece(*gacha, draw, GachaRareItemRarity::Rare));
    EXPECT_TRUE(isNewPiece(*gacha, draw, GachaRareItemRarity::Premier));
    EXPECT_TRUE(isNewPiece(*gacha, draw, 99999));
}

TEST_F(GachaRewardsTest, RewardsComeInTheDrawsOrderOnceForEachTimeTheyWereGiven) {
    answer("letter", R"({"letter_list": [{"letter_mst_id": 103, "user_letter_id": 1, "receipt_date": 1}]})");
    answer("specialStory", R"({"story_list": [{"special_story_mst_id": 102}]})");
    // Five items give four rewards: 104 was given twice and counts twice, and 999 leads to no
    // piece. Only 10108 is among the drawn pieces, so the other rewards come from the item list.
    const auto gacha = drawn("[]", R"([{"gacha_panel_id": 10108, "panel_count": 1}])",
                             R"([{"special_story_id": 102}, {"present_item_id": 104}, {"letter_id": 103},
                                 {"present_item_id": 104}, {"present_item_id": 999}])");
    const auto rewards = gacha_rewards::rareRewardsOf(*gacha, *gachas()->getGachaPlayModel());
    EXPECT_THAT(each(rewards, &GachaRareItemModel::getPanelID), ElementsAre(10106, 10106, 10107, 10108));
}

TEST_F(GachaRewardsTest, ThePointsPayForTenDrawsAtMostAndNoneWithoutAPrice) {
    const auto gacha = drawn("[]", "[]");
    // At 100 points a draw, 99 pays for none, 350 for 3, and 2500 would pay for 25 but is capped
    // at 10.
    EXPECT_EQ(gacha->affordableDraws(99), 0);
    EXPECT_EQ(gacha->affordableDraws(350), 3);
    EXPECT_EQ(gacha->affordableDraws(2500), 10);
    // An unknown gacha has no price, and a gacha the server has not listed keeps that of the master.
    EXPECT_EQ(gachas()->getGachaModelByGachaID(12345)->affordableDraws(1000), 0);
}

}  // namespace

class EventGachaTest : public GachaRewardsTest {
protected:
    /// The event gacha once the server has listed it with these counts and the pieces in `won`.
    RefPtr<EventGachaModel> listed(int held, int needed, int draws, const std::string& won = "[]") {
        answer("getSpecialGacha", engine::format(R"({"gacha_list": [{"gacha_id": 5001, "gacha_item_count": %d,
            "gacha_required_item_count": %d, "gacha_execution_count": %d, "panel_list": %s}]})",
                                                 held, needed, draws, won.c_str()));
        return gachas()->getEventGachaModelByGachaID(5001);
    }
};

// The order of the cases shows which line wins. With every piece won, one draw made still gives
// the line for the second draw, and two draws made the line about the bonus; the congratulation
// comes only after those.
TEST_F(EventGachaTest, TheLineAboutTheNextDrawFollowsTheDrawsMadeTheBonusesAndThePiecesWon) {
    // Names all eight pieces, 500101 to 500108, which is what makes the gacha complete.
    std::string all = "[";
    for (int piece = 500101; piece <= 500108; ++piece)
        all += (piece > 500101 ? ", " : "") + engine::format(R"({"panel_mst_id": %d})", piece);
    all += "]";
    struct Case {
        int draws;
        bool isComplete;
        std::string text;
    };
    // The bonuses come with the third and the fifth draw.
    for (const Case& c : {Case{0, false, "初回は1枚で回せるよ♪"}, Case{1, true, "2回目は1枚で回せる☆"},
                          Case{2, true, "次は回数特典が貰える!"}, Case{5, true, "全種類GET☆おめでとう!"},
                          Case{5, false, "1枚で1回回せるよ♪"}}) {
        const auto gacha = listed(3, 1, c.draws, c.isComplete ? all : "[]");
        EXPECT_EQ(gacha_rewards::nextDrawText(*gacha), c.text) << c.draws;
        EXPECT_EQ(gacha->isCompleteGacha(), c.isComplete);
    }
    // Holding exactly the required count is enough.
    EXPECT_TRUE(listed(2, 2, 3)->isPlayGacha());
    EXPECT_FALSE(listed(1, 2, 3)->isPlayGacha());
}

TEST_F(EventGachaTest, AGachaTheServerHasNotListedCannotBeDrawn) {
    answer("getSpecialGacha", R"({"gacha_list": []})");
    const auto gacha = gachas()->getEventGachaModelByGachaID(5001);
    // The count is -1 when the server has not listed the gacha, which is different from holding 0.
    EXPECT_EQ(gacha->getGachaItemCount(), -1);
    EXPECT_FALSE(gacha->isListed());
    EXPECT_FALSE(gacha->isPlayGacha());
    EXPECT_EQ(gacha_rewards::nextDrawText(*gacha), "");
}

TEST_F(EventGachaTest, TheResultListsTheRewardThenTheBonusOfTheDrawJustMade) {
    // Present 41 belongs to piece 500106; 999 leads to nothing and is left out.
    answer("setSpecialGacha", R"({"item_list": [{"present_item_id": 41}, {"present_item_id": 999}],
                                  "panel_list": [{"gacha_panel_id": 500106, "panel_count": 1}]})");
    // The draw count already includes the draw just made, so 3 earns the bonus of the third draw,
    // present 44, after the reward itself.
    const auto third = listed(0, 3, 3, R"([{"panel_mst_id": 500106}])");
    const auto rewards = gacha_rewards::eventRewardsOf(*third, *gachas()->getGachaPlayModel());
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0]->getPanelID(), 500106);
    EXPECT_EQ(rewards[1]->getPresent()->getPresentId(), 44);
    // A bonus belongs to no piece and so has the default rarity.
    EXPECT_EQ(rewards[1]->getRare(), GachaRareItemRarity{});
    // The same draw counted as the fourth has no bonus, and only the reward remains.
    EXPECT_EQ(gacha_rewards::eventRewardsOf(*listed(0, 3, 4), *gachas()->getGachaPlayModel()).size(), 1u);
}
