/*
 * Feeds server answers to the models by action name and checks what the player, the messages and
 * the listeners hold afterwards. An answer reaches both the database and the model in memory, and
 * some tests look at the two apart: through the table's version, a row read directly, or a manager
 * destroyed and made again. Two tests put several answers between willSaveAnswer and
 * didSaveAnswer, where listeners wait for the end but a later answer must already see the earlier
 * ones.
 */
#include "Models/AnswerDispatch.h"
#include "Models/Message/MessageModelManager.h"
#include "Models/Model.h"
#include "Models/ModelListener.h"
#include "Models/Story/ClearEndHistoryModel.h"
#include "UtilClasses/DBHelper.h"
#include "UtilClasses/ShownText.h"
#include "engine/base/Json.h"
#include "tests/support/ModelTest.h"

namespace {

using testing::ElementsAre;
using UserModelTest = ModelTest;

TEST_F(UserModelTest, StatusReplacesTheListsAndOtherAnswersOnlyTheirOwnColumns) {
    // Mission 9 comes twice, in groups 18 and 19, with 4 in between. The list read below is 4, 9,
    // so it is ordered by id and holds a mission once. The apostrophe in the name has to survive
    // being stored through SQL.
    answer("status", R"({"nickname": "O'Hara", "gold": 500, "point": 30, "route": "b", "story_status": 1,
        "clear_status": [{"ending_cd": "b2"}], "mission_list": [{"mission_mst_id": 9, "mission_group_cd": 18},
        {"mission_mst_id": 4, "mission_group_cd": 18}, {"mission_mst_id": 9, "mission_group_cd": 19}]})");
    answer("footer", R"({"shop_flg": 2})");
    answer("mypage", R"({"button_name": 3})");
    answer("top", R"({"tutorial_flg": true})");
    answer("buyItem", R"({"gold": 400, "point": 30})");
    // An empty list in place of a status changes nothing: the values checked below all come from
    // the earlier answers.
    answer("status", "[]");

    EXPECT_EQ(user()->getNickname(), "O'Hara");
    EXPECT_EQ(user()->getGold(), 400);
    EXPECT_TRUE(user()->getShopButtonFlg());
    EXPECT_FALSE(user()->getRoomButtonFlg());
    EXPECT_TRUE(user()->getIsTutorialFinished());
    EXPECT_EQ(user()->getStoryButtonType(), UserModel::StoryButtonType::Choice);
    EXPECT_TRUE(user()->isRouteType(UserModel::RouteType::B));
    EXPECT_TRUE(user()->isClearRoute(UserModel::RouteClearType::B2));
    EXPECT_FALSE(user()->isClearRoute(UserModel::RouteClearType::A2));
    EXPECT_THAT(each(user()->getMissionList(), &MissionInfoModel::getMissionID), ElementsAre(4, 9));
    EXPECT_EQ(user()->getMissionInfoModelInMissionByMissionType(StoryMissionType::AvatarCheck)->getMissionID(), 9);
    EXPECT_FALSE(user()->isMission(StoryMissionType::ParameterCheck));

    // A later status that repeats the first entries and changes what follows leaves nothing of the last one.
    answer("status", R"({"clear_status": [{"ending_cd": "b2"}, {"ending_cd": "a2"}],
        "mission_list": [{"mission_mst_id": 9, "mission_group_cd": 18}, {"mission_mst_id": 5, "mission_group_cd": 18}]})");
    EXPECT_TRUE(user()->isClearRoute(UserModel::RouteClearType::A2));
    EXPECT_THAT(each(user()->getMissionList(), &MissionInfoModel::getMissionID), ElementsAre(5, 9));

    // A status without the lists empties them, whereas footer, mypage and buyItem, which lack them
    // too, left them alone.
    answer("status", R"({"gold": 1})");
    EXPECT_FALSE(user()->isClearRoute(UserModel::RouteClearType::B2));
    EXPECT_TRUE(user()->getMissionList().empty());
}

TEST_F(UserModelTest, AnAnswerThatRepeatsThePlayerWritesNothingAndStillUndoesWhatWasSetInMemoryAlone) {
    const Table player = Model::table(Model::TableType::UserModel);
    const auto storedGold = [&] { return getInt(player.row("where id = 1"), "gold"); };
    const char* status = R"({"gold": 500, "nickname": "ミア", "mission_list": [{"mission_mst_id": 9}]})";
    answer("status", status);
    answer("badge", R"({"present": 2})");
    // Taken once both answers are stored, so an equal version later shows that the repeats wrote
    // nothing.
    const std::uint64_t stored = player.version();
    // The row still matches the next status, as these setters change memory alone. Skipping the
    // write must not skip the load, or gold would stay 1.
    user()->setGold(1);
    user()->setMissionList({});
    answer("status", status);
    answer("badge", R"({"present": 2})");
    EXPECT_EQ(player.version(), stored) << "written again";
    EXPECT_EQ(user()->getGold(), 500);
    EXPECT_EQ(user()->getNickname(), "ミア");
    EXPECT_THAT(each(user()->getMissionList(), &MissionInfoModel::getMissionID), ElementsAre(9));

    // A row changed by another writer, or a database made afresh, is not taken for the one last read.
    player.update({{"gold", 7}}, {{"gold"}}, "where id = 1");
    // The model holds 500 in memory while the row says 7. A comparison with memory alone would
    // find nothing new and leave the 7 in place.
    answer("status", status);
    EXPECT_EQ(storedGold(), 500);
    models()->initTable();
    answer("status", status);
    EXPECT_EQ(storedGold(), 500);
    answer("buyItem", R"({"gold": 400})");
    EXPECT_EQ(storedGold(), 400);
    EXPECT_EQ(user()->getGold(), 400);
}

TEST_F(UserModelTest, HistoryIsEmptiedByAnAnswerWithoutData) {
    answer("clearHistory", R"({"clear_end_history": [{"chara_id": 7, "clear_end_name": "星"}, {"chara_id": 1}]})");
    EXPECT_THAT(each(user()->getClearEndHistoryModelList(), &ClearEndHistoryModel::getCharacterId), ElementsAre(7, 1));
    // Unlike for status, an empty list here counts as a history with no entries.
    answer("clearHistory", "[]");
    EXPECT_TRUE(user()->getClearEndHistoryModelList().empty());
}

TEST_F(UserModelTest, ALaunchStartsFromTheLastRunOrQuietlyFromTheDefaults) {
    answer("status", R"({"chara_mst_id": 4})");
    // Destroying the manager drops what is in memory, so the next user() has to get the 4 from the
    // database.
    ModelManager::destroyInstance();
    EXPECT_EQ(user()->getCharaId(), 4);

    ModelManager::destroyInstance();
    DBHelper::deleteDatabase(Model::kDatabase);
    EXPECT_EQ(user()->getCharaId(), -1);
    // Reading the defaults must not create the database.
    EXPECT_FALSE(DBHelper::isExistDatabase(Model::kDatabase));
}

TEST_F(UserModelTest, TheScreensHearOfAnAnswerOnceItIsLoaded) {
    struct Listener : ModelListener {
        void didLoadUserModel() override { gold.push_back(ModelManager::getInstance()->getUserModel()->getGold()); }
        std::vector<int> gold;
    } listener;
    ModelListener::install(&listener);
    answer("status", R"({"gold": 5})");
    answer("item", "{}");
    // The listener is a local variable, so it has to be taken out before the test returns.
    ModelListener::install(nullptr);
    EXPECT_THAT(listener.gold, ElementsAre(5));
}

TEST_F(UserModelTest, AnAnswerOfManyActionsIsHeardOfOnceWhenItIsAllStored) {
    struct Listener : ModelListener {
        void didLoadUserModel() override { heard.push_back(engine::format("gold %d", gold())); }
        void updateMenuNotReadCount() override { heard.push_back(engine::format("badge %d", gold())); }
        static int gold() { return ModelManager::getInstance()->getUserModel()->getGold(); }
        std::vector<std::string> heard;
    } listener;
    ModelListener::install(&listener);
    AnswerDispatch dispatch;
    dispatch.willSaveAnswer();
    answer("status", R"({"gold": 5})");
    answer("getPresent", R"({"present_list": []})");
    answer("mypage", R"({"button_name": 3})");
    answer("buyItem", R"({"gold": 7})");
    EXPECT_THAT(listener.heard, ElementsAre());
    dispatch.didSaveAnswer();
    // The status and buyItem answers both load the player, yet each callback comes once, and both
    // see the gold stored last, 7, not the 5 stored first.
    EXPECT_THAT(listener.heard, ElementsAre("gold 7", "badge 7"));

    // With the answer closed, a callback goes out at once again, without another didSaveAnswer.
    answer("buyItem", R"({"gold": 8})");
    ModelListener::install(nullptr);
    EXPECT_THAT(listener.heard, ElementsAre("gold 7", "badge 7", "gold 8"));
}

TEST_F(UserModelTest, InOneAnswerAStoreThatReadsThePlayerSeesTheActionsStoredBeforeIt) {
    answer("status", R"({"nickname": "前の名"})");
    AnswerDispatch dispatch;
    dispatch.willSaveAnswer();
    answer("status", R"({"nickname": "新しい名", "gold": 5})");
    // The entry with sender_type 1 gets the player's own name, which must be the one stored just
    // before and not the older one; the entry with sender_type 2 gets the nickname sent here.
    answer("friendMessageMe", R"({"nickname": "彼女", "friend_list": [{"sender_type": 1}, {"sender_type": 2}]})");
    answer("buyItem", R"({"gold": 7})");
    dispatch.didSaveAnswer();

    const auto conversation =
        models()->getMessageModelManager()->getMessageModelsByType(MessageModelManager::displayType::TwoPeople);
    ASSERT_EQ(conversation.size(), 2u);
    EXPECT_EQ(conversation[0]->getNickname(), "新しい名");
    EXPECT_EQ(conversation[1]->getNickname(), "彼女");
    EXPECT_EQ(user()->getNickname(), "新しい名");
    EXPECT_EQ(user()->getGold(), 7);
}

TEST_F(UserModelTest, NamesAndMessagesOfAHostileServerAreCutToWhatIsShown) {
    // 1 << 20 is 1,048,576 letters. The expected texts below are as many letters as the bound
    // allows plus an ellipsis, which comes on top of the bound.
    const std::string longText(1 << 20, 'a');
    answer("status", engine::writeJson(VariantMap{{"nickname", longText}, {"introduction", longText}}));
    answer("friendMessageMe",
           engine::writeJson(
               VariantMap{{"nickname", longText},
                          {"friend_list", VariantList{VariantMap{{"sender_type", 2}, {"message_text", longText}}}}}));
    const std::string name = std::string(ShownText::kName, 'a') + "…";
    const std::string message = std::string(ShownText::kMessage, 'a') + "…";
    EXPECT_EQ(user()->getNickname(), name);
    EXPECT_EQ(user()->getIntroduction(), message);
    const auto conversation =
        models()->getMessageModelManager()->getMessageModelsByType(MessageModelManager::displayType::TwoPeople);
    ASSERT_EQ(conversation.size(), 1u);
    EXPECT_EQ(conversation[0]->getNickname(), name);
    EXPECT_EQ(conversation[0]->getMessage(), message);
}

}  // namespace
