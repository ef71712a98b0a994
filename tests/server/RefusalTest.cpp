#include <gtest/gtest.h>

#include "server/features/Features.h"
#include "tests/server/HostileData.h"
#include "tests/support/Paths.h"

namespace server {
namespace {

constexpr Time kNow = 1'800'000'000;

/// A regular account in the hands of the rules, as a batch holds it, to see what a refused action leaves behind.
class RefusalTest : public testing::Test {
protected:
    /// Whether the action was refused, and left the account as it found it.
    testing::AssertionResult refusesCleanly(const Json& patch, const char* action, const Json& data) {
        call_.account.merge(patch);
        const Json before = call_.account.toJson();
        try {
            rules_.perform(call_, Json::array({{{"action", action}, {"data", data}}}));
            return testing::AssertionFailure() << "it was performed";
        } catch (const GameError&) {
        } catch (const Json::exception&) {
        }
        const Json changes = Json::diff(before, call_.account.toJson());
        if (changes.empty()) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "it changed " << changes;
    }

    test::TempFolder folder_;
    Secret secret_{folder_.path(), 0};
    Rules rules_ = gameRules();
    AccountStore store_{folder_.path() / "accounts.db", secret_, rules_.indexes()};
    Masters masters_{test::buildFolder() / "content/server/masters"};
    std::seed_seq seed_;
    Batch batch_{store_, rules_.sections(), store_.create("device"), seed_};
    Call call_ = [this] {
        Call call(batch_, batch_.caller(), masters_, kNow, "http://server");
        rules_.setUpAccount(call, Preset::Regular);
        return call;
    }();
};

TEST_F(RefusalTest, AnActionThatIsRefusedHasChangedNothing) {
    constexpr int kSet = 1700, kStampItem = 35, kTicketPresent = 1, kNoSuchPresent = 999999;
    // In full, so that reading the box adds no defaults.
    Json waiting = Json::array();
    for (const int presentId : {kNoSuchPresent, kTicketPresent})
        waiting.push_back(
            {{"serial", waiting.size() + 1}, {"presentId", presentId}, {"addedAt", 0}, {"receivedAt", 0}});
    const Json box = {{"presents", {{"waiting", waiting}, {"received", Json::array()}, {"lastSerial", 2}}}};
    const struct {
        Json patch;
        const char* action;
        Json data;
    } cases[] = {
        // A set that the player cannot afford.
        {{{"profile", {{"points", 0}}}, {"boughtSets", {{"itemIds", Json::array()}}}},
         "buyItem",
         {{"shop_item_mst_id", kSet}, {"buy_type", 1}, {"item_count", 1}}},
        // More stamps than the calendar has room for.
        {{{"items", {{"counts", {{"35", 40}}}}}}, "useItem", {{"item_mst_id", kStampItem}, {"item_count", 30}}},
        // A box whose older present has left the masters, and a list that the receipt cannot read.
        {box, "setPresent", {{"present_type", 0}}},
        {box, "setPresent", {{"present_type", 1}, {"present_list", {{{"user_present_id", 2}}, "garbage"}}}},
        // An outfit that holds a dress the player does not own, or puts an unknown character in her garden.
        {Json::object(),
         "changeAvatar",
         {{"avatar_type", 1}, {"item_list", {{{"item_mst_id", 10101}}, {{"item_mst_id", 10999}}}}}},
        {Json::object(), "changeAvatar", {{"avatar_type", 2}, {"item_list", {{{"item_mst_id", 10101}}, 7}}}},
        {Json::object(),
         "changeAvatar",
         {{"avatar_type", 2}, {"item_list", {{{"item_mst_id", 10101}}}}, {"chara_id", 999}}},
    };
    for (const auto& [patch, action, data] : cases) EXPECT_TRUE(refusesCleanly(patch, action, data)) << action << data;
}

TEST_F(RefusalTest, ASocialActionRefusedForOneOfItsPlayersHasChangedNothingForTheOthers) {
    const Account known = store_.create("known"), stranger = store_.create("stranger");
    // In full, so that reading them adds no defaults.
    const Json request = {{"userId", known.id()}, {"sentAt", 0}, {"message", ""}};
    const Json relations = {{"friends",
                             {{"friends", Json::array()},
                              {"sent", {request}},
                              {"received", {request}},
                              {"blackList", Json::array()},
                              {"paid", {{"day", 0}, {"greeted", Json::array()}, {"messaged", Json::array()}}}}}};
    const Json blocked = {{"friends", {{"blackList", {known.id()}}}}};
    // The first named is in the list that the action needs; the second is not.
    const Json both = {
        {"friend_list", {{{"friend_search_code", known.code()}}, {{"friend_search_code", stranger.code()}}}}};
    for (const char* action : {"friendCancel", "friendRefuse", "friendApproval"})
        EXPECT_TRUE(refusesCleanly(relations, action, both)) << action;
    EXPECT_TRUE(refusesCleanly(blocked, "deleteBlacklist", both));
}

TEST_F(RefusalTest, AListOfMorePlayersThanTheFriendListHoldsIsRefusedBeforeAnyIsLookedUp) {
    Json codes = Json::array();
    for (int made = 0; made < 5000; ++made) codes.push_back({{"friend_search_code", std::to_string(made)}});
    for (const char* action : {"friendRequest", "friendApproval", "sendGreeting", "addBlacklist", "deleteFriend"}) {
        try {
            rules_.perform(call_, Json::array({{{"action", action}, {"data", {{"friend_list", codes}}}}}));
            ADD_FAILURE() << action << " was performed";
        } catch (const GameError& error) {
            EXPECT_EQ(error.message, "一度に選べる人数を超えています。") << action;
        }
    }
}

// Held outside a transaction, an action that changes the account and then refuses shows what it changed.
TEST_F(RefusalTest, EveryActionThatRefusesHostileValuesHasChangedNothing) {
    for (const std::string& action : rules_.actionNames()) {
        for (const Json& data : hostileData()) {
            const Json before = call_.account.toJson();
            try {
                rules_.perform(call_, Json::array({{{"action", action}, {"data", data}}}));
                continue;
            } catch (const GameError& error) {
                EXPECT_FALSE(error.message.empty()) << action << data;
            } catch (const Json::exception&) {
            }
            // A section read for the first time appears with its defaults, which is no change.
            Json changes = Json::array();
            for (const Json& change : Json::diff(before, call_.account.toJson())) {
                const bool isNewSection =
                    change["op"] == "add" && std::ranges::count(change["path"].get<std::string>(), '/') == 1;
                if (!isNewSection) changes.push_back(change);
            }
            EXPECT_EQ(changes, Json::array()) << action << data;
        }
    }
}

}  // namespace
}  // namespace server
