/*
 * Feeds answers to the dispatcher as the server would send them and looks at what the stores leave
 * in the database and in the managers. The stores get data of the wrong shape under each of their
 * save keys, and must neither raise a database error nor leave a transaction open. The table calls
 * are then told apart by whether rows outlive them, and the size check by counts on both sides of
 * a limit.
 */
#include "Models/AnswerDispatch.h"

#include "Models/Model.h"
#include "UtilClasses/DBHelper.h"
#include "tests/support/ModelTest.h"

namespace {

using AnswerDispatchTest = ModelTest;

/// Every key under which some store looks for a list.
constexpr const char* kListKeys[] = {
    "item_list",         "clear_status",
    "mission_list",      "clear_end_history",
    "have_avatar_list",  "selectable_chara_list",
    "avatar_list",       "present_list",
    "present_history",   "banner_list",
    "chara_list",        "info_list",
    "letter_list",       "login_list",
    "loginstamp_list",   "newcomer_mission_list",
    "next_chapter_list", "special_item_list",
    "still_list",        "story_list",
    "gacha_list",        "panel_list",
    "combinedsale_list", "birthdaysale_list",
};
/// Every key under which some store looks for an id.
constexpr const char* kIdKeys[] = {
    "item_id",        "item_mst_id",     "item_cd",         "chara_id",      "chara_mst_id",
    "mission_mst_id", "present_id",      "user_present_id", "gacha_id",      "cpn_id",
    "letter_mst_id",  "combinedsale_id", "birthdaysale_id", "ticket_mst_id", "next_ticket_mst_id",
};

// Fills both key tables at once, so one map reaches a store whichever of these keys it reads. No
// key stands in both tables, so the second loop overwrites nothing from the first.
VariantMap everyKeyHolding(const Variant& id, const Variant& list) {
    VariantMap data;
    for (const char* key : kIdKeys) data[key] = id;
    for (const char* key : kListKeys) data[key] = list;
    return data;
}

TEST_F(AnswerDispatchTest, EveryStoreSurvivesMalformedData) {
    // A map that also works as a list element: each id key holds 987654 and each list key an empty
    // list. The last case puts it twice into each list, so stores meet both an unknown id and a
    // duplicate.
    const Variant unknown = everyKeyHolding(987654, VariantList());
    // The shapes go from no data at all to right keys with wrong types. 1e300 is a valid number
    // that fits no integer, and the texts with quotes would break a statement that was put
    // together from them.
    const std::pair<const char*, Variant> cases[] = {
        {"null", Variant()},
        {"empty", VariantMap()},
        {"a list", json("[1, {}]")},
        {"a text", "'; drop table UserModel; --"},
        {"texts for everything", everyKeyHolding("x'", "x'")},
        {"maps for everything", everyKeyHolding(json(R"({"a": 1})"), json(R"({"a": 1})"))},
        {"lists of anything", everyKeyHolding(1e300, json(R"([null, 1, "x", [], {}])"))},
        {"unknown ids, twice", everyKeyHolding(987654, VariantList{unknown, unknown})},
    };
    for (const AnswerStore* store : AnswerDispatch::stores()) {
        // A store without save keys would skip the loop below and pass untested.
        ASSERT_FALSE(store->getSaveKeys().empty());
        for (const std::string& action : store->getSaveKeys()) {
            for (const auto& [name, data] : cases) {
                SCOPED_TRACE(action + " with " + name);
                AnswerDispatch().saveResponse({{"action", action}, {"data", data}});
                // Beginning fails, and says so, when a transaction was left open.
                DBHelper::executeSQL(Model::kDatabase, "begin");
                // Closes the transaction that the probe itself opened; otherwise the next case's
                // begin would fail and be blamed on the wrong store.
                DBHelper::executeSQL(Model::kDatabase, "rollback");
                // Logging a complaint about bad data is fine here; only messages that mention
                // SQLite fail the case.
                EXPECT_THAT(takeErrors(), testing::Each(testing::Not(testing::HasSubstr("SQLite"))));
            }
        }
    }
    // After all cases the user's row must still load, which also shows that the text with the drop
    // statement was handled as data.
    EXPECT_TRUE(user()->load());
}

TEST_F(AnswerDispatchTest, CreatingTablesKeepsRowsAndStartingAfreshDropsThem) {
    answer("buyItem", R"({"gold": 70, "item_cd": 10, "item_count": 1})");
    models()->createTable();
    // The same table object is read before and after initTable, so these checks need it to query
    // the database at each call.
    const Table player = Model::table(Model::TableType::UserModel);
    EXPECT_EQ(player.rows().size(), 1u);
    EXPECT_EQ(getInt(player.row(), "gold"), 70);

    models()->initTable();
    EXPECT_TRUE(getValue(player.row(), "gold").isNull());
    EXPECT_TRUE(Model::table(Model::TableType::ItemModelList).rows().empty());
    EXPECT_EQ(user()->getGold(), 70) << "the managers keep what they hold";
}

TEST_F(AnswerDispatchTest, AListFarBeyondTheGamesLimitsIsRefusedWhole) {
    // The elements are all alike and well formed, so the count alone decides whether a list is
    // admitted.
    const auto listOf = [](std::size_t count) { return VariantList(count, VariantMap{{"item_mst_id", 1}}); };
    const std::tuple<const char*, const char*, int> cases[] = {
        {"friendList", "friend_list", 1000},
        {"blacklist", "black_list", 1000},
        {"item", "item_list", 1000},
    };
    for (const auto& [action, key, most] : cases) {
        // With a limit of 1000 the counts are 0, 1000 and 1001: the first two are admitted and the
        // third is refused, so the limit itself still counts as allowed.
        for (const int count : {0, most, most + 1}) {
            const VariantMap element{{"action", action}, {"data", VariantMap{{key, listOf(count)}, {"kind", 1}}}};
            EXPECT_EQ(AnswerDispatch().admits(element), count <= most) << action << " of " << count;
        }
    }
    EXPECT_TRUE(AnswerDispatch().admits({{"action", "present"}, {"data", VariantMap{{"item_list", listOf(5000)}}}}))
        << "another action's list of the same name";
}

}  // namespace
