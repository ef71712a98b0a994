/*
 * Feeds the scenario event stores with server answers and master files, then checks what their
 * models give back. A test sends JSON under an action name through answer(), or replaces a master
 * with writeFile(), and reads the result through the event managers. Some managers are reached
 * from the ScenarioEventModelManager singleton and hold what the server said; others have static
 * lookups by event ID that join masters with those answers. Order matters: several tests take a
 * pointer first and answer afterwards, or send a second answer to see what it leaves of the first.
 * Where broken or unknown data is used, takeErrors() gives the number of logged errors.
 */
#include "Models/Avatar/AvatarItemDBHelper.h"
#include "Models/ScenarioEvent/MiniGame/ScenarioEventMiniGameModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventBonusModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventCharacterModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventCommonModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventEntryPresentModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventEpilogueModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventFeverModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventHistoryModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventMyPageModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventRecommendItemModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventShopItemModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventSpecialItemModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventTopModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventWordingModelManager.h"
#include "Models/ScenarioEvent/Story/ScenarioEventMissionManager.h"
#include "Models/ScenarioEvent/User/ScenarioEventUserModelManager.h"
#include "Models/Shop/ShopDataManager.h"
#include "tests/support/ModelTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using Bonuses = ScenarioEventBonusModelManager;
using Common = ScenarioEventCommonModelManager;
using Epilogues = ScenarioEventEpilogueModelManager;
using Partners = ScenarioEventCharacterModelManager;

class EventStoresTest : public ModelTest {
protected:
    static ScenarioEventModelManager* events() { return ScenarioEventModelManager::getInstance(); }
};

// The status pointer is taken before the first answer and never fetched again, so the store has to
// write into the same record. A new object for each answer would leave a screen reading old
// values.
TEST_F(EventStoresTest, EachStatusOverwritesTheRecordThatScreensHold) {
    const auto* status = events()->getScenarioEventUserModelManager()->getScenarioEventUserModel();
    EXPECT_EQ(status->getFeverID(), ScenarioEventUserModel::kNoFever);
    // An entry_flg of 2 must read as true, so the flag is not a comparison with 1. The ranking of
    // -1 means not ranked even though rankin_flg is set; the two are read independently.
    answer("eventStatus",
           R"({"entry_flg": 2, "chara_mst_id": 4, "total_event_p": 900, "ranking": -1, "rankin_flg": 1})");
    EXPECT_TRUE(status->getIsEntryFlg() && status->getIsRankIn());
    EXPECT_EQ(status->getTotalEventParameter(), 900);
    EXPECT_EQ(status->getRanking(), ScenarioEventUserModel::kNotRanked);
    // This answer leaves out entry_flg, and the flag must fall back to false instead of keeping
    // the true of the answer before.
    answer("eventStatus", R"({"chara_mst_id": 7})");
    EXPECT_EQ(status->getCharacterID(), 7);
    EXPECT_FALSE(status->getIsEntryFlg());
}

TEST_F(EventStoresTest, EventsRunByTheServersClockAndTheirLastEntry) {
    // Event 12 has both limits, event 7 has no end, and event 3 is listed twice, the later entry
    // having ended at 1.
    writeFile("event_common/json/event_common.json", R"({"event_list": [
        {"event_id": 12, "started_at": 100, "ended_at": 200, "scenario_event_title_1": "logo.png"},
        {"event_id": 7, "started_at": 150},
        {"event_id": 3, "scenario_event_text_color": "112233"}, {"event_id": 3, "ended_at": 1}]})");
    // Both limits are inclusive: event 12 runs at 100 and still at 200, but not at 201. Event 7
    // starts at 150 and, without an end, stays. Event 3 appears in no case. The IDs come in the
    // file's order, 12 before 7.
    const std::pair<int, std::vector<int>> cases[] = {{99, {}}, {100, {12}}, {200, {12, 7}}, {201, {7}}};
    for (const auto& [now, ids] : cases) {
        setServerTime(now);
        EXPECT_EQ(Common::getAvailableScenarioEventIds(), ids) << now;
    }
    EXPECT_FALSE(Common::isAvailableScenarioEvent(99));
    const auto* event = Common::getScenarioEventCommonModelByScenarioEventID(12);
    // The master holds the bare file name; the model puts the thumbnail folder in front of it.
    EXPECT_EQ(event->getTitle1(), "event_common/thumbnail/logo.png");
    // Event 12 names no colour and gets the default. Event 3 has its colour in the first of its
    // two entries, and the second, which has none, must not hide it.
    EXPECT_EQ(event->getTextColor(), "86581e");
    EXPECT_EQ(Common::getScenarioEventCommonModelByScenarioEventID(3)->getTextColor(), "112233");

    // A master that cannot be parsed gives an empty list and one logged error; the events read
    // before must not linger.
    writeFile("event_common/json/event_common.json", "{[");
    EXPECT_THAT(Common::getAvailableScenarioEventIds(), IsEmpty());
    EXPECT_THAT(takeErrors(), SizeIs(1));
}

// The bonuses are sent with "from" 11 and then 1, and must come back sorted as 1, 11. Bonus 99 is
// not in the base master, so it keeps its place with the ID -1, while the unknown present 9999 is
// dropped from its list altogether. The second, empty entry for event 1 must not wipe out the
// first.
TEST_F(EventStoresTest, RankingBonusesAreSortedAndBuiltOnTheBaseMaster) {
    writeFile("event_bonus/json/ranking_bonus.json", R"({"event_list": [{"event_id": 1, "bonus_list": [
        {"bonus_id": 99, "from": 11}, {"bonus_id": 3, "from": 1, "present_list": [{"present_id": 9999}, {"present_id": 64}]}]},
        {"event_id": 1, "bonus_list": []}]})");
    const auto bonuses = Bonuses::getRankingBonusModelListByScenarioEventID(1);
    ASSERT_THAT(each(bonuses, &ScenarioEventBonusModel::getBonusID), ElementsAre(3, -1));
    EXPECT_EQ(bonuses[0]->getImage(), "event_bonus/thumbnail/1_bonus_3.png");
    EXPECT_THAT(each(bonuses[0]->getPresentList(), &PresentModel::getPresentId), ElementsAre(64));
    // A missing bonus is a model with the ID -1 and not null, so callers can read it without a
    // check.
    EXPECT_EQ(Bonuses::getFirstMissionBonusModelByScenarioEventID(2)->getBonusID(), -1);
}

// The list keeps the server's order, 7 before 1. Partner 4 is left out with open_type 1, and
// partner 9 is left out despite its open_type of 2, so that value alone does not bring a partner
// in.
TEST_F(EventStoresTest, PartnersFollowTheServersOfferAndTheStoryStep) {
    answer("eventSelectableChara",
           R"({"chara_list": [{"chara_mst_id": 7, "open_type": 2}, {"chara_mst_id": 4, "open_type": 1},
        {"chara_mst_id": 9, "open_type": 2}, {"chara_mst_id": 1, "open_type": 2}]})");
    EXPECT_THAT(each(Partners::getScenarioEventSelectableCharacterModelListByScenarioEventID(1),
                     &ScenarioEventCharacterModel::getCharacterID),
                ElementsAre(7, 1));

    const auto* home = events()->getScenarioEventMyPageModelManager()->getScenarioEventMyPageModel();
    const auto* partner = Partners::getScenarioEventCharacterModelByCharacterID(1, 4);
    // The first text is pasted into the JSON as it stands, which is why "b" carries its own
    // quotes: the step may come as a number or as a string. A step of 4 falls back to picture 1.
    // Only the first pair is spelled out, since it gives the list its element type.
    for (const auto& [sent, step] : {std::pair{"2", "2"}, {R"("b")", "b"}, {"4", "1"}}) {
        answer("eventMypage", engine::format(R"({"story_status": %s, "buy_item_ids": [{"epilog_item_id": 5}]})", sent));
        EXPECT_EQ(partner->getTopCharacterImageByProgress(home->getStoryStatus()),
                  engine::format("event_chara/thumbnail/1_home_4_%s.png", step));
    }
    // Three answers each brought one item; a size of 1 shows that they replace each other and do
    // not add up.
    ASSERT_THAT(home->getAppealItemStructVector(), SizeIs(1));
    EXPECT_EQ(home->getAppealItemStructVector()[0].epilogItemID, 5);
}

// The two answers speak of different partners and are joined per partner. Partner 4 is sent twice
// and the first limit, 60, wins. In the flags, -1 means the server did not name the partner, and 0
// that it named the partner without that flag.
TEST_F(EventStoresTest, EpiloguesJoinWhatTheServerSaidOfEachPartner) {
    answer("eventEpilog",
           R"({"chara_list": [{"chara_mst_id": 4, "limit_time": 60}, {"chara_mst_id": 4, "limit_time": 1}]})");
    answer("eventStoryStatus",
           R"({"chara_list": [{"chara_mst_id": 7, "b_comp_flg": 1}, {"chara_mst_id": 1, "a_comp_flg": 1}]})");
    const auto* sale = Epilogues::getScenarioEventEpilogueModelByScenarioEventID(1);
    const auto items = sale->getScenarioEventEpilogueItemModelList();
    EXPECT_THAT(each(items, &ScenarioEventEpilogueItemModel::getLimitTime), ElementsAre(-1, 60, -1));
    EXPECT_THAT(each(items, &ScenarioEventEpilogueItemModel::getPremierCompFlag), ElementsAre(0, -1, 1));
    EXPECT_EQ(sale->getExEndedAt(), -1);
    EXPECT_EQ(Epilogues::getScenarioEventEpilogueItemModelByItemID(1, 11401)->getSweetCompFlg(), 1);
    // An unknown item ID also gives a placeholder with the ID -1.
    EXPECT_EQ(Epilogues::getScenarioEventEpilogueItemModelByItemID(1, 5)->getItemId(), -1);
}

// Friend B counts as unread because only the approval history names B, and message 1 is in no
// history: 2 in all. Were the histories pooled, B would be taken as read and the count would be 1.
TEST_F(EventStoresTest, EachListIsComparedWithItsOwnHistory) {
    const auto* history = events()->getScenarioEventHistoryModelManager();
    answer("eventFriendlist", R"({"friend_list": [{"friend_search_code": "A"}, {"friend_search_code": "B"}]})");
    answer("eventFriendapprovallist", R"({"friend_list": [{"friend_search_code": "C"}]})");
    answer("eventMessageme", R"({"message_list": [{"message_id": 1}, {"message_id": 2}]})");
    answer(
        "eventGetHistory",
        R"({"list_friend_search_codes": ["A"], "apply_friend_search_codes": ["B", "C"], "friend_message_ids": [2]})");
    EXPECT_EQ(history->getNotReadFriendCount(), 2);
    // An empty array leaves the stored history alone, but an empty object clears it, so everything
    // is unread: 2 friends, 1 approval and 2 messages make 5.
    answer("eventGetHistory", "[]");
    EXPECT_EQ(history->getNotReadFriendCount(), 2);
    answer("eventGetHistory", "{}");
    EXPECT_EQ(history->getNotReadFriendCount(), 5);
}

TEST_F(EventStoresTest, OffersAndRewardsAreReplacedByEachAnswer) {
    // The same answers are sent twice, so a store that appended would show each entry double
    // below.
    for (int round = 0; round < 2; ++round) {
        answer("eventTop", R"({"entry_chapter_id": 5000})");
        answer("eventEntryPresent", R"({"entry_present_list": [{"present_item_id": 61}]})");
        answer("eventMatchItem", R"({"recommend_list": [{"item_mst_id": 71}, {"item_mst_id": 72, "fever_flg": 1}]})");
        answer("eventSpecialItem", R"({"special_item_list": [{"special_item_type": 5, "grey_out_flg": 1}]})");
    }
    EXPECT_EQ(events()->getScenarioEventTopModelManager()->getScenarioEventTopModel()->getEntryChapterID(), 5000);
    EXPECT_THAT(
        events()->getScenarioEventEntryPresentModelManager()->getScenarioEventEntryPresentModel()->getPresentIDs(),
        ElementsAre(61));
    // Item 71 has no fever_flg and must stay out of the fever list.
    EXPECT_THAT(
        each(events()->getScenarioEventRecommendItemModelManager()->getScenarioEventFeverRecommendItemModelList(),
             &ScenarioEventRecommendItemModel::getItemID),
        ElementsAre(72));
    EXPECT_THAT(each(events()->getScenarioEventSpecialItemModelManager()->getScenarioEventSpecialItemModelList(),
                     &ScenarioEventSpecialItemModel::getGlayOutFlg),
                ElementsAre(true));
}

TEST_F(EventStoresTest, TheMakeupGameKeepsRivalsResultAndHistory) {
    const auto* game = events()->getScenarioEventMiniGameModelManager();
    const auto* result = game->getScenarioEventMiniGameResultModel();
    // Both models have getIncreaseMinigamePoint(), but the result reads add_minigame_point and the
    // history training_minigame_p. The history answer comes second and must leave the result's 40
    // as it is.
    answer("eventSetMinigame", R"({"result": 1, "add_minigame_point": 40})");
    answer("eventMinigameHistory", R"({"minigame_list": [{"training_minigame_p": 30}]})");
    EXPECT_EQ(result->getIncreaseMinigamePoint(), 40);
    EXPECT_EQ(game->getScenarioEventMiniGameHistoryModelList().at(0)->getIncreaseMinigamePoint(), 30);

    answer("eventMinigame", R"({"friend_list": [{"nickname": "マリー"}]})");
    EXPECT_EQ(game->getScenarioEventMiniGameCompetitorModelList().at(0)->getNickName(), "マリー");
    // An empty list has to remove the rival of the answer before.
    answer("eventMinigame", R"({"friend_list": []})");
    EXPECT_THAT(game->getScenarioEventMiniGameCompetitorModelList(), IsEmpty());
    // Nothing earlier in this test takes the errors, so this counts those of the whole test.
    EXPECT_THAT(takeErrors(), SizeIs(1));
}

// Writes no master of its own, so it checks that the IDs in the sample event's masters lead to
// entries in the others.
TEST_F(EventStoresTest, TheSampleEventNamesRealThings) {
    EXPECT_THAT(Common::getAvailableScenarioEventIds(), ElementsAre(1));
    EXPECT_THAT(Bonuses::getFirstMissionBonusModelByScenarioEventID(1)->getPresentList(), SizeIs(1));
    for (const auto& bonuses :
         {Bonuses::getClearBonusModelListByScenarioEventID(1), Bonuses::getRankingBonusModelListByScenarioEventID(1)}) {
        // testing::Each also passes on an empty list, so emptiness has to be ruled out first.
        ASSERT_FALSE(bonuses.empty());
        EXPECT_THAT(each(bonuses, &ScenarioEventBonusModel::getPresentList), testing::Each(SizeIs(1)));
    }
    EXPECT_EQ(Bonuses::getMyPageBonusModelListByScenarioEventID(1).at(0)->getAppealID(), 5000);
    EXPECT_NE(ScenarioEventFeverModelManager::getScenarioEventFeverModelByFeverID(1, 2)->getMinigameText(), "");
    // Lists that no screen reads yet, by the event's entry in their masters.
    EXPECT_THAT(each(ScenarioEventFeverModelManager::getScenarioEventFeverModelListByScenarioEventID(1),
                     &ScenarioEventFeverModel::getFeverID),
                ElementsAre(1, 2));
    EXPECT_EQ(ScenarioEventFeverModelManager::getFirstCharacterSelectTextByScenarioEventID(1),
              "お相手を選ぶとフィーバータイムが始まります");
    EXPECT_THAT(each(Bonuses::getScenarioEventBonusModelListByScenarioEventID(1), &ScenarioEventBonusModel::getBonusID),
                ElementsAre(1, 2, 3, 4, 5, 6, 7));
    EXPECT_NE(ScenarioEventWordingModelManager::getScenarioEventWordingModelByScenarioEventID(1)->get1ClearItem(), "");
    const auto entries = ScenarioEventShopItemModelManager::getScenarioEventShopItemModelListByScenarioEventID(1);
    // Without the fixed size, an empty list would skip the loop below and pass.
    ASSERT_THAT(entries, SizeIs(3));
    for (const auto& entry : entries)
        EXPECT_TRUE(ShopDataManager::getInstance()->getEventItemByShopId(entry->getShopId()));
    // Follows the chain from avatar check to required item to avatar master; a wrong ID at either
    // step fails here.
    EXPECT_TRUE(AvatarItemDBHelper::getAvatarItem(
        ScenarioEventMissionManager::getScenarioEventAvatarCheckModelByID(5418)->getRequiredItemID()));
    // An unknown check gives a model with mission 0, not the -1 used for bonuses and epilogue
    // items.
    EXPECT_EQ(ScenarioEventMissionManager::getScenarioEventAvatarCheckModelByID(1)->getMissionID(), 0);
    EXPECT_THAT(takeErrors(), SizeIs(1));
}

}  // namespace
