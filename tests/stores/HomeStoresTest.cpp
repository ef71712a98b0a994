/*
 * Checks the stores behind the home screen: login calendar, newcomer missions, banners, news,
 * campaigns, entry flashes and appeal pictures. Much of this content needs both a master and a
 * server answer, the master giving texts and order and the server saying what is live and when.
 * The tests send answers in sequence to show what the next one replaces, adds to or leaves alone.
 * They use ModelTest directly and need no helpers of their own.
 */
#include "Models/Appeal/AppealImageModelManager.h"
#include "Models/Banner/BannerModelManager.h"
#include "Models/Campaign/CampaignModelManager.h"
#include "Models/EntryFlash/EntryFlashModelManager.h"
#include "Models/LoginBonus/LoginBonusModelManager.h"
#include "Models/Newcomer/NewcomerModelManager.h"
#include "Models/News/NewsModelManager.h"
#include "tests/support/ModelTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using HomeStoresTest = ModelTest;

TEST_F(HomeStoresTest, TheLoginCalendarFollowsTheServer) {
    LoginBonusModelManager* login = models()->getLoginBonusModelManager();
    // Any non-zero login_flg counts as the day's first login, here 5. The gift days 7 and 21 are
    // not in this answer; they come from the master.
    answer("loginstamp", R"({"login_flg": 5, "loginstamp_mst_id": 1, "login_count": 3,
        "loginstamp_list": [{"login_number_of_days": 4}]})");
    EXPECT_TRUE(login->getIsFirstLoginToday());
    EXPECT_THAT(login->getRecieveLoginCountList(), ElementsAre(4));
    EXPECT_THAT(each(login->getLoginBonusModel()->getGiftItemInfoList(), &LoginBonusItemInfo::getDay),
                ElementsAre(7, 21));
    EXPECT_TRUE(login->getLoginBonusModel()->isPurchaseLoginStamp());

    // The next day's answer repeats the first pending day and adds one; the day itself changes.
    answer("loginstamp", R"({"login_flg": 0, "loginstamp_mst_id": 1, "login_count": 4,
        "loginstamp_list": [{"login_number_of_days": 4}, {"login_number_of_days": 5}]})");
    EXPECT_FALSE(login->getIsFirstLoginToday());
    EXPECT_EQ(login->getLoginCount(), 4);
    // Day 4 was already pending and must not be listed twice.
    EXPECT_THAT(login->getRecieveLoginCountList(), ElementsAre(4, 5));

    // An empty array clears the pending days but leaves the login count at 4.
    answer("loginstamp", "[]");
    EXPECT_THAT(login->getRecieveLoginCountList(), IsEmpty());
    EXPECT_EQ(login->getLoginCount(), 4);
}

TEST_F(HomeStoresTest, NewcomerAchievementsGatherUntilAnnounced) {
    NewcomerModelManager* newcomer = models()->getNewcomerModelManager();
    // Mission 5 is the one with order number 6, so IDs and order numbers must not be mixed up. It
    // is achieved with present_flg 0, which means a present is still to be received.
    answer("newcomerTop", R"({"timestamp": 50, "all_comp_present_flg": -1,
        "mission_list": [{"newcomer_mission_id": 5, "newcomer_mission_flg": 1, "present_flg": 0}]})");
    EXPECT_EQ(newcomer->getStartTime(), 50);
    EXPECT_TRUE(newcomer->getNewcomerModelByOrderNo(6)->getIsAchieve());
    EXPECT_TRUE(newcomer->isNotReceivePresent());
    EXPECT_FALSE(newcomer->isComplete());

    // Answers to quite different actions can carry achieved missions. They gather in order of
    // arrival, 8 then 1, and the all-complete flag survives the second answer, which does not
    // mention it. Only the reset empties the list.
    answer("readLetter", R"({"newcomer_all_comp_flg": 1, "newcomer_mission_list": [{"newcomer_mission_id": 8}]})");
    answer("setGacha", R"({"newcomer_mission_list": [{"newcomer_mission_id": 1}]})");
    EXPECT_THAT(newcomer->getNewcomerCheckModel()->getAchievedNewcomerIdList(), ElementsAre(8, 1));
    EXPECT_TRUE(newcomer->getNewcomerCheckModel()->getIsNewcomerAllComplete());
    newcomer->resetNewcomerCheckModel();
    EXPECT_THAT(newcomer->getNewcomerCheckModel()->getAchievedNewcomerIdList(), IsEmpty());
}

TEST_F(HomeStoresTest, OnlyListedBannersAreLive) {
    // Banner 2 is never listed by the server and must not show, although the master has it.
    writeFile("banner/json/banner.json", R"({"presentbox": [{"banner_id": 1, "order": 20, "link_url": "own"},
        {"banner_id": 2, "order": 10}, {"banner_id": 3, "order": 5, "link_url": "own"}]})");
    const auto live = [] {
        return models()->getBannerModelManager()->getBannerModelsByBannerType(
            BannerModelManager::BannerType::PresentBox);
    };
    // Before the server has sent a list, nothing is live.
    EXPECT_THAT(live(), IsEmpty());
    answer("bannerList", R"({"banner_list": [{"banner_id": 1}, {"banner_id": 3, "url": "old"},
        {"banner_id": 3, "url": "it's new"}]})");
    // Sorted by the master's order: banner 3 with 5, then banner 1 with 20. Banner 3 takes the
    // last URL sent over both "old" and its own, and banner 1 keeps its own for want of another.
    // The apostrophe has to come through storage intact.
    ASSERT_THAT(each(live(), &BannerModel::getLinkURL), ElementsAre("it's new", "own"));
    // A banner without a header still returns one, with an empty text.
    EXPECT_EQ(live()[0]->getBannerHeader()->getText(), "");
}

TEST_F(HomeStoresTest, NewsKeepsTheMastersOrderAndTheServersDates) {
    NewsModelManager* news = models()->getNewsModelManager();
    // Sent as 3 then 1 but returned in the master's order, with the server's start dates. News 999
    // has no master entry, so it is neither listed nor taken as the latest.
    answer("news", R"({"info_list": [{"info_id": 3, "start": 30}, {"info_id": 1, "start": 10}, {"info_id": 999}]})");
    EXPECT_THAT(each(news->getNewsModelList(), &NewsModel::getStart), ElementsAre(10, 30));
    EXPECT_EQ(news->getLatestInfoId(), 3);
    // An answer without a list forgets the news, and the latest ID goes back to 0.
    answer("news", "{}");
    EXPECT_EQ(news->getLatestInfoId(), 0);
}

TEST_F(HomeStoresTest, ACampaignsPresentWaitsOnlyOnceTheServerSaysSo) {
    CampaignModelManager* campaigns = models()->getCampaignModelManager();
    // The campaign master alone does not make a present wait; the two answers below do.
    EXPECT_THAT(campaigns->getExistLoginBonusCampaignModelList(), IsEmpty());
    answer("roundCampaignStatus", R"({"cpn_id": 1, "link_url": "page", "today_get_present_flg": 0})");
    answer("campaignLogin", R"({"cpn_id": 1, "present_list": [{"present_mst_id": 22}, {"present_mst_id": 21}]})");
    // The presents keep the order in which the server sent them, 22 before 21.
    EXPECT_THAT(campaigns->getExistLoginBonusCampaignModelList().at(0)->getPresentIdList(), ElementsAre(22, 21));
    EXPECT_EQ(campaigns->getCampaignPageUrl(60), "page");
    EXPECT_EQ(campaigns->getCampaignPageUrl(10), "");
}

TEST_F(HomeStoresTest, AReadFlashOutlivesTheList) {
    auto* flashes = EntryFlashModelManager::getInstance();
    constexpr auto kPlace = EntryFlashModelManager::EntryFlashType::Gacha;
    answer("getEntryFlash", R"({"gacha": {"entry_flash_id": 3}})");
    // The flash marked as read is the one the next answer drops from the list, so the manager has
    // to keep hold of it itself.
    flashes->setReadEntryFlash(flashes->getEntryFlash(kPlace));
    answer("getEntryFlash", R"({"mypage": {"entry_flash_id": 4}})");
    // Frees what only the autorelease pool still keeps alive. Without this the last check could
    // pass on a flash that nobody owns.
    engine::drainAutoreleasePool();
    EXPECT_EQ(flashes->getEntryFlash(kPlace), nullptr);
    EXPECT_EQ(flashes->getReadEntryFlash()->getEntryFlashId(), 3);
}

TEST_F(HomeStoresTest, AnAppealDropsPicturesOutsideTheirPeriod) {
    // The first picture ended at 5 and is dropped. The second then moves up to index 0, and index
    // 1 is null. A message_text of -1 stands for no text.
    writeFile("image_appeal_v2/json/image_appeal_v2_9.json", R"({"appeal_list": [
        {"appeal_id": 9, "position_id": 2, "group_id": 1,
         "image_list": [{"end": 5}, {"file_name": "a.png", "message_text": -1}]}]})");
    const AppealImageModelManager* appeals = models()->getAppealImageModelManager();
    const AppealImageListModel* list = appeals->getAppealImageListModelByID(9, 2, 1);
    EXPECT_EQ(list->getAppealImageModelByIndex(0)->getImagePath(), "image_appeal_v2/thumbnail/a.png");
    EXPECT_EQ(list->getAppealImageModelByIndex(0)->getMessageText(), "");
    EXPECT_EQ(list->getAppealImageModelByIndex(1), nullptr);
    // The position is part of the key: the list is stored under 2, so 1 finds nothing. Unlike the
    // event stores' placeholders, a miss here is null and callers must check for it.
    EXPECT_EQ(appeals->getAppealImageListModelByID(9, 1, 1), nullptr);
    EXPECT_EQ(appeals->getAppealImageListModelByID(-1, 1, 1), nullptr);
}

TEST_F(HomeStoresTest, AMalformedMasterIsLoggedAndTriedAgain) {
    // A failed read must not count as loaded: the map is empty and one error is logged, but once
    // the file is whole the next call reads it again and finds ticket 2.
    writeFile("newcomer/json/newcomer.json", "{broken");
    EXPECT_THAT(models()->getNewcomerModelManager()->getNewcomerModelMap(), IsEmpty());
    EXPECT_THAT(takeErrors(), SizeIs(1));
    writeFile("newcomer/json/newcomer.json", R"({"ticket_id": 2, "mission_list": [{}]})");
    EXPECT_EQ(models()->getNewcomerModelManager()->getTicketId(), 2);
}

}  // namespace
