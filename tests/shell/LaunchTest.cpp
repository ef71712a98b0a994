#include "Layers/Shell/GameApplication.h"
#include "Models/Model.h"
#include "tests/support/ModelTest.h"

namespace {

using Launch = ModelTest;

TEST_F(Launch, ThePlayerStartsFromTheLastRunWhileTheAnswersStartFromNothing) {
    answer("status", R"({"chara_mst_id": 4, "nickname": "ミア", "clear_status": [{"ending_cd": "a1"}]})");
    ModelManager::destroyInstance();

    GameApplication::prepareDatabases();
    EXPECT_EQ(user()->getCharaId(), 4);
    EXPECT_EQ(user()->getNickname(), "ミア");
    EXPECT_EQ(getString(Model::table(Model::TableType::UserModel).row("where id = 1"), "nickname"), "");
    EXPECT_TRUE(Model::table(Model::TableType::ClearStatus).rows().empty());

    // The first answer of the run reads the new file.
    answer("badge", R"({"story_ticket": 2})");
    EXPECT_EQ(user()->getCharaId(), 0);
    EXPECT_EQ(user()->getStoryTicketCount(), 2);
}

}  // namespace
