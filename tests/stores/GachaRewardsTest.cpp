#include "Models/Gacha/GachaDataManager.h"
#include "Models/Gacha/GachaRewards.h"
#include "tests/support/ModelTest.h"

namespace {

using testing::ElementsAre;

constexpr int kGacha = 101;

class GachaRewardsTest : public ModelTest {
protected:
    /// The gacha after a draw that gave `drawn` ([[piece, count]...]) and `items`, holding `held` afterwards.
    RefPtr<GachaModel> drawn(const std::string& held, const std::string& drawn, const std::string& items = "[]") {
        answer("getGacha", R"({"gacha_list": [{"gacha_id": 101, "gacha_point": 100, "panel_list": )" + held + "}]}");
        answer("setGacha", R"({"item_list": )" + items + R"(, "panel_list": )" + drawn + "}");
        return gachas()->getGachaModelByGachaID(kGacha);
    }
    static GachaDataManager* gachas() { return models()->getGachaDataManager(); }
    static std::string hits(const GachaModel& gacha) {
        return gacha_rewards::hitText(gacha, gachas()->getGachaPlayModel()->getPanelList());
    }
};

TEST_F(GachaRewardsTest, TheHitsAreAnnouncedByRarityAndTheNormalHeartsByNumber) {
    const auto gacha =
        drawn(R"([{"panel_mst_id": 10105, "panel_count": 1}, {"panel_mst_id": 10102, "panel_count": 3},
        {"panel_mst_id": 10108, "panel_count": 1}, {"panel_mst_id": 10106, "panel_count": 2}])",
              R"([{"gacha_panel_id": 10106, "panel_count": 1}, {"gacha_panel_id": 10105, "panel_count": 1},
        {"gacha_panel_id": 10108, "panel_count": 1}, {"gacha_panel_id": 10102, "panel_count": 2}])");
    EXPECT_EQ(hits(*gacha), "プレミアハート×1♥HIT!\nレアハート×1♥HIT!\nノーマルハート②×2⑤×1♥HIT!");

    using gacha_rewards::isNewPiece;
    const GachaPlayModel* draw = gachas()->getGachaPlayModel();
    EXPECT_TRUE(isNewPiece(*gacha, draw, 10105));
    EXPECT_FALSE(isNewPiece(*gacha, draw, 10102));
    EXPECT_FALSE(isNewPiece(*gacha, draw, GachaRareItemRarity::Rare));
    EXPECT_TRUE(isNewPiece(*gacha, draw, GachaRareItemRarity::Premier));
    EXPECT_TRUE(isNewPiece(*gacha, draw, 99999));
}

TEST_F(GachaRewardsTest, RewardsComeInTheDrawsOrderOnceForEachTimeTheyWereGiven) {
    answer("letter", R"({"letter_list": [{"letter_mst_id": 103, "user_letter_id": 1, "receipt_date": 1}]})");
    answer("specialStory", R"({"story_list": [{"special_story_mst_id": 102}]})");
    const auto gacha = drawn("[]", R"([{"gacha_panel_id": 10108, "panel_count": 1}])",
                             R"([{"special_story_id": 102}, {"present_item_id": 104}, {"letter_id": 103},
                                 {"present_item_id": 104}, {"present_item_id": 999}])");
    const auto rewards = gacha_rewards::rareRewardsOf(*gacha, *gachas()->getGachaPlayModel());
    EXPECT_THAT(each(rewards, &GachaRareItemModel::getPanelID), ElementsAre(10106, 10106, 10107, 10108));
}

TEST_F(GachaRewardsTest, ThePointsPayForTenDrawsAtMostAndNoneWithoutAPrice) {
    const auto gacha = drawn("[]", "[]");
    EXPECT_EQ(gacha->affordableDraws(99), 0);
    EXPECT_EQ(gacha->affordableDraws(350), 3);
    EXPECT_EQ(gacha->affordableDraws(2500), 10);
    // An unknown gacha has no price, and a gacha the server has not listed keeps that of the master.
    EXPECT_EQ(gachas()->getGachaModelByGachaID(12345)->affordableDraws(1000), 0);
}

}  // namespace
