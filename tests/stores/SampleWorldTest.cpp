/*
 * Checks that the records the game data comes with fit together: an id held by one record must
 * lead to an existing record in another store. Apart from one banner answer, the tests send
 * nothing and read the stores as they are first loaded. They walk whole maps and lists where they
 * can, so newly added rows are checked without touching the tests. A failure here usually points
 * at the data and not at the code.
 */
#include "Models/Appeal/AppealImageModelManager.h"
#include "Models/Avatar/AvatarItemDBHelper.h"
#include "Models/Banner/BannerModelManager.h"
#include "Models/Birthday/BirthdayModelManager.h"
#include "Models/CombinedSale/CombinedSaleModelManager.h"
#include "Models/Gacha/GachaDataManager.h"
#include "Models/LoginBonus/LoginBonusModelManager.h"
#include "Models/Mission/MissionModelManager.h"
#include "Models/Newcomer/NewcomerModelManager.h"
#include "Models/Present/PresentModelManager.h"
#include "Models/SecretWord/SecretWordModelManager.h"
#include "Models/Tutorial/TutorialModelManager.h"
#include "tests/support/ModelTest.h"

namespace {

using testing::ElementsAre;
using testing::SizeIs;

using SampleWorldTest = ModelTest;

TEST_F(SampleWorldTest, EveryRewardAndOfferNamesSomethingReal) {
    PresentModelManager* presents = models()->getPresentModelManager();
    // The id is streamed into the message because the loop has no trace, and a bare failure would
    // not tell which present lacks its item.
    for (const auto& [id, present] : presents->getPresentModelMap()) EXPECT_TRUE(present->getItem()) << id;
    for (const auto& day : models()->getLoginBonusModelManager()->getLoginBonusModelById(1)->getItemInfoList())
        EXPECT_TRUE(presents->getPresentById(day->getPresentId()));
    for (const auto& [id, mission] : models()->getNewcomerModelManager()->getNewcomerModelMap())
        EXPECT_TRUE(presents->getPresentById(mission->getPresentId()));
    // The reward for finishing the whole newcomer list is held apart from the missions' own
    // presents, so the loop above does not reach it.
    EXPECT_TRUE(models()->getNewcomerModelManager()->getPresentOfCompleteNewcomer());

    CombinedSaleModelManager* sales = models()->getCombinedSaleModelManager();
    // The newcomer offer refers to a set by item id, and that set has to be found among the
    // combined sales.
    EXPECT_TRUE(sales->getCombinedSaleItemModelByItemID(sales->getCombinedSaleNewcomerInfo()->getItemId()));
    for (const auto& [id, sale] : sales->getCombinedSaleModelMap()) {
        // A set needs both the item it is sold as and at least one item inside it.
        for (const auto& set : sale->getItemList()) EXPECT_TRUE(set->getItemModel() && !set->getItemVector().empty());
    }
    for (const auto& set : BirthdayModelManager::getInstance()->getBirthdayModelById(1)->getBirthdayItemModelList())
        EXPECT_TRUE(set->getItemModel());
}

TEST_F(SampleWorldTest, EveryRarePieceHasItsReward) {
    GachaDataManager* manager = models()->getGachaDataManager();
    // Event and free gachas are gathered in one list of their base type, so that the same check
    // runs over both. The free ones come as a map from character to his gachas.
    RefList<BaseGachaModel> gachas = {manager->getEventGachaModelByGachaID(5001)};
    for (const auto& [character, own] : manager->getFreeGachaData())
        gachas.insert(gachas.end(), own.begin(), own.end());
    for (const BaseGachaModel* gacha : gachas) {
        SCOPED_TRACE(gacha->getGachaID());
        for (const GachaPanelModel* panel : gacha->getGachaPanels()) {
            // Normal panels need no reward record; every other rarity does.
            if (panel->getPanelType() == GachaRareItemRarity::Normal) continue;
            const auto* reward =
                findRecord(gacha->getGachaRareItems(), &GachaRareItemModel::getPanelID, panel->getPanelId());
            // ASSERT and not EXPECT, since the next line dereferences the reward. A missing one
            // ends the whole test, and the remaining gachas go unchecked.
            ASSERT_TRUE(reward);
            // A reward record alone is not enough: its id must resolve to a present, a letter, a
            // story or a character.
            EXPECT_TRUE(reward->getPresent() || reward->getMail() || reward->getAlbumStory() || reward->getCharacter());
        }
    }
    // The tutorial gacha is no separate record set; it has to be the first free gacha filed under
    // kTutorialGacha.
    EXPECT_EQ(manager->getGachaTutorialModel()->getGachaID(),
              manager->getFreeGachaData()[CharacterModel::kTutorialGacha].at(0)->getGachaID());
}

TEST_F(SampleWorldTest, EveryLeadHasHisGatesAndAppeals) {
    const MissionModelManager* missions = models()->getMissionModelManager();
    PresentModelManager* presents = models()->getPresentModelManager();
    // Mission ids are made of a lead's hundred and the number of the gate. For the lead with base
    // 400, the route selection is 417, the avatar check 418 and the secret end 442.
    for (const int base : {100, 400, 700}) {
        EXPECT_GT(missions->getRouteSelectModelByID(base + 17)->getBRouteParameter(), 0);
        EXPECT_TRUE(
            AvatarItemDBHelper::getAvatarItem(missions->getAvatarCheckModelByID(base + 18)->getPremiumItemID()));
        EXPECT_TRUE(presents->getPresentById(missions->getParameterCheckModelByID(base + 19)->getPresentItemID()));
        // The normal end asks for the same favorable value of all three leads, so this is an exact
        // match where the others only have to be above 0.
        EXPECT_EQ(missions->getNormalEndModelByID(base + 21)->getRequiredFavorable(), 180);
        EXPECT_GT(missions->getLetterAnnouncementModel(base + 41)->getRequiredFavorable(), 0);
        EXPECT_TRUE(presents->getPresentById(missions->getSecretEndModelByID(base + 42)->getCharacterPresentID()));
        // Four of the gates have an appeal picture, found under the same id as the mission itself.
        for (const int appeal : {1, 17, 18, 21})
            EXPECT_TRUE(models()->getAppealImageModelManager()->getAppealImageListModelByID(base + appeal, 1, 1));
    }
    EXPECT_TRUE(models()->getSecretWordModelManager()->getSecretWordModelByID(2));
    // Banners appear once the server lists them. The answer sends just an id, so the type that
    // puts the banner on MyPageAll comes from its record.
    answer("bannerList", R"({"banner_list": [{"banner_id": 1}]})");
    EXPECT_THAT(
        models()->getBannerModelManager()->getBannerModelsByBannerType(BannerModelManager::BannerType::MyPageAll),
        SizeIs(1));
}

TEST_F(SampleWorldTest, EveryGuideHasItsTexts) {
    std::vector<int> silent;
    // The bound is written by hand, so a new guide type has to be added here to be checked.
    for (int type = 1; type <= 41; ++type) {
        const auto* guide =
            models()->getTutorialModelManager()->getModelByType(static_cast<UserConfig::TutorialFirstAccessType>(type));
        if (guide->getIntroduction().empty()) silent.push_back(type);
    }
    // Seven of the 41 types are known to have no introduction. Giving one of them a text, or
    // losing another's, changes this list.
    EXPECT_THAT(silent, ElementsAre(9, 22, 23, 24, 36, 37, 40));
    // Each guide without a text reports exactly one error, and the 34 others report none.
    EXPECT_THAT(takeErrors(), SizeIs(silent.size()));
}

}  // namespace
