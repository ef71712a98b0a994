#include "tests/server/ServerTest.h"

namespace server {
namespace {

using NoticesTest = ServerTest;

TEST_F(NoticesTest, OnlyAnEntryFlashOfTheMasterCanBeMarkedRead) {
    EXPECT_NE(statusOf("setReadEntryFlash", {{"entry_flash_id", 99}}), status::kOk);
    EXPECT_NE(statusOf("setReadEntryFlash", Json::object()), status::kOk);
    EXPECT_EQ(statusOf("setReadEntryFlash", {{"entry_flash_id", 1}}), status::kOk);
}

}  // namespace
}  // namespace server
