/*
 * Feeds canned JSON answers to the reward stores and checks what their getters return afterwards.
 * A test names a server action in answer(), and the stores reached through models() then report
 * the new state. An answer mostly carries ids and flags, which the stores join with records they
 * already have, so 999999 plays the id that matches none. What the player has already seen is kept
 * apart in ShownManager, and adding to it changes the unread results without a new answer. The
 * order of answers within a test matters, since later checks build on what earlier ones left.
 */
#include "Models/Album/AlbumStoryModelManager.h"
#include "Models/Album/StillModelManager.h"
#include "Models/Birthday/BirthdayModelManager.h"
#include "Models/CombinedSale/CombinedSaleModelManager.h"
#include "Models/Gacha/GachaDataManager.h"
#include "Models/Mail/MailModelManager.h"
#include "Models/Present/PresentModelManager.h"
#include "Models/Shop/ShopItemBaseModel.h"
#include "UtilClasses/ShownManager.h"
#include "tests/support/ModelTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using RewardStoresTest = ModelTest;

using Shown = ShownManager::ShownType;

TEST_F(RewardStoresTest, TheBoxAndItsHistoryAreNewestFirst) {
    using Box = PresentModelManager;
    Box* box = models()->getPresentModelManager();
    // Log id 4 points at present 999999, which has no record, so that row must drop out without
    // disturbing the rest. The order follows user_present_id and not the place in the answer: 2,
    // 9, 3 come back as 9, 3, 2.
    answer("getPresent", R"({"present_list": [{"user_present_id": 2, "present_id": 6},
        {"user_present_id": 9, "present_id": 1, "accept_limit": 5}, {"user_present_id": 4, "present_id": 999999},
        {"user_present_id": 3, "present_id": 1}], "present_history": [{"present_id": 2}, {"present_id": 1}]})");
    const auto ids = [&](Box::PresentLimitType limit, Box::PresentType type) {
        return each(box->getPresents(limit, type), &PresentModel::getPresentLogId);
    };
    EXPECT_THAT(ids(Box::PresentLimitType::All, Box::PresentType::All), ElementsAre(9, 3, 2));
    // Present 6 counts as an avatar and present 1 does not, so the avatar filter leaves log id 2.
    // Of the other two, only 9 has an accept_limit, which makes it the one limited row.
    EXPECT_THAT(ids(Box::PresentLimitType::All, Box::PresentType::Avatars), ElementsAre(2));
    EXPECT_THAT(ids(Box::PresentLimitType::Limited, Box::PresentType::ExceptAvatars), ElementsAre(9));
    // History rows have no log id to sort by; the answer gives 2, 1 and the getter returns 1, 2.
    EXPECT_THAT(each(box->getReceivedPresentsHistory(), &PresentModel::getPresentId), ElementsAre(1, 2));

    // Accepting a present fills the received list but does not take the row out of the box. All
    // three stay until the next getPresent.
    answer("setPresent", R"({"present_list": [{"user_present_id": 9, "status": 1}]})");
    EXPECT_EQ(box->getReceivedPresents().at(0)->getStatus(), PresentModel::PresentReceiveStatus::Received);
    EXPECT_THAT(box->getPresents(), SizeIs(3));
    // An answer without present_list empties the box; it does not mean "unchanged".
    answer("getPresent", "{}");
    EXPECT_THAT(box->getPresents(), IsEmpty());
}

TEST_F(RewardStoresTest, LettersAreFilteredAndReadOnTheDevice) {
    using Mail = MailModelManager;
    Mail* mail = models()->getMailModelManager();
    // The flags are spread so that each filter has something to reject: 402 is read according to
    // the server, 1 has had its present taken, 104 has neither flag, and 999999 is no known
    // letter.
    answer("letter", R"({"letter_list": [{"letter_mst_id": 402, "read_flg": 1}, {"letter_mst_id": 104},
        {"letter_mst_id": 1, "get_present_flg": 1}, {"letter_mst_id": 999999}]})");
    ShownManager::getInstance()->add(Shown::Letter, 104);
    const auto ids = [&](Mail::MailType type, int character, Mail::SearchType search) {
        return each(mail->getMails(type, character, search), &MailModel::getMailId);
    };
    // Unread is decided by ShownManager and not by read_flg: 402 is still unread although the
    // server sent read_flg 1, while 104 is left out because it was added above.
    EXPECT_THAT(ids(Mail::MailType::All, Mail::kAnyCharacter, Mail::SearchType::Unread), ElementsAre(402, 1));
    EXPECT_THAT(ids(Mail::MailType::All, Mail::kAnyCharacter, Mail::SearchType::PresentWaiting), ElementsAre(402));
    EXPECT_THAT(ids(Mail::MailType::Event, Mail::kAnyCharacter, Mail::SearchType::None), ElementsAre(104));
    // The type and character filters apply together, and a pair with no letters gives an empty
    // list.
    EXPECT_THAT(ids(Mail::MailType::Main, 1, Mail::SearchType::None), IsEmpty());
    answer("letterPresent", R"({"present_list": [{"present_id": 82}]})");
    EXPECT_THAT(mail->getReceiveMailPresents(), ElementsAre(82));
}

TEST_F(RewardStoresTest, TheAlbumCountsWhatIsOwnedAndUnseen) {
    StillModelManager* stills = models()->getStillModelManager();
    answer("still", R"({"still_list": [{"still_mst_id": 102}, {"still_mst_id": 401}, {"still_mst_id": 999999}]})");
    ShownManager::getInstance()->add(Shown::Still, 401);
    // The list for a character also holds stills the player does not own, with getObtained telling
    // them apart. Here the second one is owned, through id 102.
    EXPECT_THAT(each(stills->getStillByCharacterId(1), &StillModel::getObtained), ElementsAre(false, true));
    // Three ids were sent and one was shown, which leaves 2. The total therefore includes 999999,
    // although no still record matches it; the count for character 4 does not.
    EXPECT_EQ(stills->getNotReadCount(), 2);
    EXPECT_EQ(stills->getNotReadCountByCharacterId(4), 0);

    AlbumStoryModelManager* stories = models()->getAlbumStoryModelManager();
    answer("specialStory", R"({"story_list": [{"special_story_mst_id": 101}, {"special_story_mst_id": 999999}]})");
    // A null answer must leave the stories as they were. Had it cleared them, the count below
    // would be 0. Of the two ids sent just one is counted, so an unknown story is not treated like
    // an unknown still.
    answer("specialStory", "null");
    EXPECT_EQ(stories->getNotReadCount(), 1);
    EXPECT_EQ(stories->getNotReadCountByCharacterId(4), 0);
}

TEST_F(RewardStoresTest, ASetSaleAndItsAppealEndWithTheirPeriods) {
    CombinedSaleModelManager* sales = models()->getCombinedSaleModelManager();
    // Before any answer the set already exists as a record, but without an appeal period it shows
    // no appeal image.
    EXPECT_FALSE(sales->getCombinedSaleItemModelBySetID(3)->getIsDisplayAppealImage());
    answer("combinedsaleList", R"({"combinedsale_list": [{"combinedsale_id": 2, "end": 200,
        "combinedsale_item_list": [{"item_id": 72, "status": 2, "appeal_end": 100}]}]})");
    // No answer arrives between the turns, so both results must follow the server time alone. The
    // appeal's last second still counts: it shows at 100 and is gone at 101. The sale outlives it,
    // open at 101 and closed at 201.
    for (const int now : {100, 101, 201}) {
        setServerTime(now);
        EXPECT_EQ(sales->getCombinedSaleItemModelBySetID(3)->getIsDisplayAppealImage(), now <= 100);
        EXPECT_EQ(sales->isPurchaseCombinedSale(), now <= 200);
    }
    // Set id 3 and item id 72 lead to the same offer. The shop id and the link from gacha 5001 to
    // sale 2 come from stored records, as the answer mentions neither; the picture path is built
    // with the sale's id.
    EXPECT_EQ(ShopItemBaseModel::create(sales->getCombinedSaleItemModelByItemID(72))->getShopId(), 1720);
    EXPECT_EQ(sales->getCombinedSaleModelByGachaId(5001)->getTitlePath(), "combinedsale/thumbnail/2/header.png");
}

TEST_F(RewardStoresTest, WhetherASetIsForSaleFollowsEachAnswerAndTheDatabaseMadeAfresh) {
    CombinedSaleModelManager* sales = models()->getCombinedSaleModelManager();
    // Builds an answer for one sale with one set, varying just the two values that decide whether
    // it can be bought.
    const auto list = [](int end, int status) {
        return engine::format(R"({"combinedsale_list": [{"combinedsale_id": 2, "end": %d,
            "combinedsale_item_list": [{"item_id": 72, "status": %d}]}]})",
                              end, status);
    };
    // Time stands still at 100 for the whole test, so an end of 200 lies ahead and an end of 50
    // has passed.
    setServerTime(100);
    EXPECT_FALSE(sales->isPurchaseCombinedSale());
    // The expected result flips with each row, so a result left over from the previous answer
    // would fail the next one. Status 2 can be bought and status 0 cannot; the last row has a
    // buyable status but is closed by its end.
    const struct {
        const char* what;
        int end;
        int status;
        bool isForSale;
    } answers[] = {
        {"a set to buy", 200, 2, true},
        {"its last set bought", 200, 0, false},
        {"on sale again", 200, 2, true},
        {"the sale ended", 50, 2, false},
    };
    for (const auto& a : answers) {
        SCOPED_TRACE(a.what);
        answer("combinedsaleList", list(a.end, a.status));
        EXPECT_EQ(sales->isPurchaseCombinedSale(), a.isForSale);
        // Asked a second time on purpose: if the first call keeps its result, the kept one has to
        // be right too.
        EXPECT_EQ(sales->isPurchaseCombinedSale(), a.isForSale);
    }
    answer("combinedsaleList", list(200, 2));
    // Without this check the final expectation could pass for the wrong reason, as a sale that was
    // never open would also give false.
    ASSERT_TRUE(sales->isPurchaseCombinedSale());
    // As when the cache is cleared: the answers stored so far are gone.
    ModelManager::initTable();
    EXPECT_FALSE(sales->isPurchaseCombinedSale());
}

TEST_F(RewardStoresTest, ABirthdaySetKnowsWhatHasArrived) {
    // Only item 74 is mentioned, so the first set keeps its default and is on sale. Status 0 makes
    // the second one purchased.
    answer("birthdaysaleList", R"({"birthdaysale_list": [{"birthdaysale_id": 1, "birthdaysale_item_list": [
        {"item_id": 74, "status": 0,
         "birthdaysale_item_detail_list": [{"birthdaysale_item_detail_id": 3, "present_status": 1}]}]}]})");
    const auto sets = BirthdayModelManager::getInstance()->getBirthdayModelById(1)->getBirthdayItemModelList();
    using Status = BirthdayItemModel::BirthdayItemStatus;
    ASSERT_THAT(each(sets, &BirthdayItemModel::getStatus), ElementsAre(Status::OnSale, Status::Purchased));
    // Detail 3 is the second of the set's three details. The two that the answer leaves out count
    // as not arrived.
    EXPECT_THAT(each(sets[1]->getBirthdayItemDetailModelList(), &BirthdayItemDetailModel::getIsReceivePresent),
                ElementsAre(false, true, false));
}

TEST_F(RewardStoresTest, AGachaOpensWhenTheServerListsIt) {
    GachaDataManager* gachas = models()->getGachaDataManager();
    // RefPtr holds the record across the answer and the pool drain below; a bare pointer could
    // dangle once the store replaces its gachas.
    const RefPtr<GachaModel> before = gachas->getFreeGachaData()[4].at(0);
    answer("getGacha", R"({"gacha_list": [{"gacha_id": 101},
        {"gacha_id": 401, "gacha_point": 7, "panel_list": [{"panel_mst_id": 40102, "panel_count": 3}]}]})");
    engine::drainAutoreleasePool();
    // An answer replaces the gacha and leaves the old object alone: the one held from before is
    // still Locked, and the new state shows only after asking the manager again.
    EXPECT_EQ(before->getGachaStatus(), GachaModel::GachaStatus::Locked);
    const RefPtr<GachaModel> after = gachas->getFreeGachaData()[4].at(0);
    EXPECT_EQ(after->getGachaPoint(), 7);
    EXPECT_EQ(after->getGachaPanelModelByPanelID(40102)->getPanelCount(), 3);
    // A later answer that repeats the first gacha and changes the next leaves nothing of the last one.
    answer("getGacha", R"({"gacha_list": [{"gacha_id": 101},
        {"gacha_id": 401, "gacha_point": 8, "panel_list": [{"panel_mst_id": 40103, "panel_count": 2}]}]})");
    engine::drainAutoreleasePool();
    const RefPtr<GachaModel> again = gachas->getFreeGachaData()[4].at(0);
    EXPECT_EQ(again->getGachaPoint(), 8);
    // Panel 40102 had count 3 in the previous answer and is missing from this one, so it must fall
    // back to its count from before any answer.
    EXPECT_EQ(again->getGachaPanelModelByPanelID(40102)->getPanelCount(),
              before->getGachaPanelModelByPanelID(40102)->getPanelCount());
    EXPECT_EQ(again->getGachaPanelModelByPanelID(40103)->getPanelCount(), 2);

    user()->setCharaId(4);
    // Gacha 101 was listed as well, yet only 401 is reported while the user's character is 4.
    EXPECT_THAT(gachas->getNotReadGachaIdList(), ElementsAre(401));
    ShownManager::getInstance()->add(Shown::Gacha, 401);
    EXPECT_THAT(gachas->getNotReadGachaIdList(), IsEmpty());

    // An item count of -1 means that no answer has given one yet.
    EXPECT_EQ(gachas->getEventGachaModelByGachaID(5001)->getGachaItemCount(), -1);
    answer("getSpecialGacha", R"({"gacha_list": [{"gacha_id": 5001, "gacha_item_count": 4,
        "panel_list": [{"panel_mst_id": 500101, "panel_count": 9}]}]})");
    const EventGachaModel* event = gachas->getEventGachaModelByGachaID(5001);
    EXPECT_EQ(event->getGachaItemCount(), 4);
    // The event gacha takes its item count from the answer but not its panel counts: 9 was sent
    // and the panel still says 1.
    EXPECT_EQ(event->getGachaPanelModelByPanelID(500101)->getPanelCount(), 1);
}

TEST_F(RewardStoresTest, AGachaKeepsOneRewardPictureForEachRarity) {
    // The record is built straight from one entry, without a store. Entries that are not maps,
    // here 7 and "x", are skipped, and when a rarity comes twice the later picture wins, so rarity
    // 2 ends with new.png.
    const Variant entry = json(R"({"gacha_rare_item_images": [{"rare": 2, "item_image": "old.png"}, 7,
        {"rare": 2, "item_image": "new.png"}, "x", {"rare": 4, "item_image": "premier.png"}]})");
    const RefPtr<GachaModel> gacha = recordFrom<GachaModel>(entry.asMap());
    using Rarity = GachaRareItemRarity;
    EXPECT_THAT(gacha->getGachaRareItemImages(),
                ElementsAre(std::pair(Rarity::Rare, "new.png"), std::pair(Rarity::Premier, "premier.png")));
}

TEST_F(RewardStoresTest, ADrawSortsItsRewardsByKind) {
    // Each row yields at most one reward. The first names a present and a letter and counts as a
    // present only, which is why the mail list stays empty. An id of -1 stands for no present, so
    // the second row adds nothing.
    answer("setGacha", R"({"chara_id": 4, "panel_list": [{"gacha_panel_id": 40106, "panel_count": 2}], "item_list": [
        {"present_item_id": 1, "letter_id": 1}, {"present_item_id": -1}, {"special_story_id": 402}]})");
    const GachaPlayModel* draw = models()->getGachaDataManager()->getGachaPlayModel();
    EXPECT_THAT(draw->getPresentList(), SizeIs(1));
    EXPECT_THAT(draw->getMailList(), IsEmpty());
    EXPECT_THAT(draw->getAlbumStoryList(), SizeIs(1));
    EXPECT_EQ(draw->getCharacterModel()->getCharaID(), 4);
    EXPECT_THAT(each(draw->getPanelList(), &GachaPanelModel::getPanelCount), ElementsAre(2));
}

}  // namespace
