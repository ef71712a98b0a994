#include <gmock/gmock.h>

#include <set>

#include "tests/journeys/harness/Server.h"

namespace journey {
namespace {

std::set<std::string> filesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

// What a system that shuts down does to the server: it ends at once, and leaves its accounts in one file, whole.
TEST(ServerProcess, AskedToEndItClosesItsStoreIntoOneFile) {
    Server server("regular");
    const Json made = server.account();
    EXPECT_TRUE(filesIn(server.dataFolder()).contains("accounts.db-wal"));
    EXPECT_EQ(server.terminate(), 0);
    std::set<std::string> left = filesIn(server.dataFolder());
    left.erase("secret");
    EXPECT_EQ(left, std::set<std::string>{"accounts.db"});

    server.start();
    EXPECT_EQ(server.account(), made);
}

}  // namespace
}  // namespace journey
