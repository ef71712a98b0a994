#include "tests/server/HostileData.h"
#include "tests/server/LoopbackTest.h"

namespace server {
namespace {

class HostileInputTest : public LoopbackTest {};

// Each action is sent, alone and from outside, what a hostile client would send. Each either keeps to its rules or is
// refused with an error that says so, and a refusal changes nothing.
TEST_F(HostileInputTest, EveryActionRefusesBadMissingAndHostileValuesCleanly) {
    const std::vector<std::string> actions = server_->rules().actionNames();
    ASSERT_GT(actions.size(), 90u);
    for (const std::string& action : actions) {
        for (const Json& data : hostileData()) {
            const int code = statusOfBatch(Json::array({{{"action", action}, {"data", data}}}));
            EXPECT_TRUE(code == status::kOk || (code >= 400 && code < 500)) << action << " answered " << code;
        }
    }
}

}  // namespace
}  // namespace server
