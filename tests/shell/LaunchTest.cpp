/*
 * Checks what GameApplication::prepareDatabases keeps and what it clears when a run starts. Each
 * test leaves databases and files as an earlier run would, calls it, and reads back the models,
 * the tables and the folder.
 */
#include <filesystem>

#include "App/GameApplication.h"
#include "Models/Model.h"
#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/DBHelper.h"
#include "UtilClasses/Resources/ResourceDBHelper.h"
#include "UtilClasses/Resources/ResourceDownloadClient.h"
#include "tests/support/ModelTest.h"

namespace {

using Launch = ModelTest;

TEST_F(Launch, ThePlayerStartsFromTheLastRunWhileTheAnswersStartFromNothing) {
    answer("status", R"({"chara_mst_id": 4, "nickname": "ミア", "clear_status": [{"ending_cd": "a1"}]})");
    // Drops the models held in memory, so that the partner and name read below must come from what
    // was stored.
    ModelManager::destroyInstance();

    GameApplication::prepareDatabases();
    EXPECT_EQ(user()->getCharaId(), 4);
    EXPECT_EQ(user()->getNickname(), "ミア");
    EXPECT_EQ(getString(Model::table(Model::TableType::UserModel).row("where id = 1"), "nickname"), "");
    EXPECT_TRUE(Model::table(Model::TableType::ClearStatus).rows().empty());

    // The first answer of the run reads the new file.
    answer("badge", R"({"story_ticket": 2})");
    // The badge answer names no partner, yet the 4 turns into 0: the user is now read from the new
    // row, which knows only what this run's answers have said.
    EXPECT_EQ(user()->getCharaId(), 0);
    EXPECT_EQ(user()->getStoryTicketCount(), 2);
}

TEST_F(Launch, AnOlderResourceDatabaseIsClearedOnlyWhileItsQueueHoldsWhatThePlayerNeedsNow) {
    // Before the end of the tutorial only the types of the first download list count.
    const struct {
        const char* queuedType;
        bool isCleared;
    } cases[] = {{"avatar", true}, {"sound", false}, {nullptr, false}};
    for (const auto& [queuedType, isCleared] : cases) {
        SCOPED_TRACE(queuedType ? queuedType : "nothing queued");
        // The cases share one folder, so each builds the database and the marker file anew.
        DBHelper::deleteDatabase(ResourceDBHelper::kDatabaseName);
        ResourceDownloadClient::createTable();
        // Without this table the database passes for an older one. It must be back after the call
        // in all three cases, cleared or not.
        DBHelper::executeSQL(ResourceDBHelper::kDatabaseName, "drop table MasterModelCreateTime");
        if (queuedType) ResourceDBHelper::addDownloadQue(queuedType, "http://127.0.0.1:1/a.zip", "", 10);
        writeFile("earlier.txt", "x");

        GameApplication::prepareDatabases();
        EXPECT_TRUE(ResourceDBHelper::isCreateTimeTable());
        EXPECT_EQ(std::filesystem::exists(CommonUtility::getWritablePath() + "earlier.txt"), !isCleared);
        // One entry is left only for "sound", which was queued and kept; "avatar" is cleared away
        // with its queue.
        EXPECT_EQ(ResourceDBHelper::getCountDownloadQue(DownloadType::All), queuedType && !isCleared ? 1 : 0);
    }
}

}  // namespace
