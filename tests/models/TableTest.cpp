#include "Models/Store/Table.h"

#include <functional>

#include "UtilClasses/DBHelper.h"
#include "tests/support/ModelTest.h"

namespace {

using TableTest = ModelTest;

constexpr char kDatabase[] = "table_test.db";

TEST_F(TableTest, ARewriteFromTheFirstChangeLeavesWhatARewriteWouldAndKeepsTheRowsBeforeIt) {
    const Columns columns = {{"id"}, Column::text("name"), Column::fixed("kind", -1)};
    const Table table(kDatabase, "Owned");
    const auto contents = [] {
        return Variant(DBHelper::executeSQL(kDatabase, "select id, name, kind from Owned order by rowid"));
    };
    const auto marked = [] {
        return getInt(DBHelper::executeSQL(kDatabase, "select count(mark) as n from Owned").front().asMap(), "n");
    };
    const auto markedFirst = [] {
        const VariantList rows = DBHelper::executeSQL(kDatabase, "select mark from Owned order by rowid");
        return std::ranges::is_partitioned(rows,
                                           [](const Variant& row) { return !getValue(row.asMap(), "mark").isNull(); });
    };
    struct Case {
        const char* what;
        const char* before;
        const char* after;
        int kept;
    } cases[] = {
        {"the same again", R"([{"id": 1, "name": "a"}, {"id": 2}])", R"([{"id": 1, "name": "a"}, {"id": 2}])", 2},
        {"one more at the end", R"([{"id": 1}, {"id": 2}])", R"([{"id": 1}, {"id": 2}, {"id": 3}])", 2},
        {"one changed in the middle", R"([{"id": 1}, {"id": 2}, {"id": 3}])",
         R"([{"id": 1}, {"id": 2, "name": "b"}, {"id": 3}])", 1},
        {"one more at the start", R"([{"id": 1}, {"id": 2}])", R"([{"id": 0}, {"id": 1}, {"id": 2}])", 0},
        {"the last one gone", R"([{"id": 1}, {"id": 2}, {"id": 3}])", R"([{"id": 1}, {"id": 2}])", 2},
        {"the same twice over", R"([{"id": 1}, {"id": 1}])", R"([{"id": 1}, {"id": 1}, {"id": 1}])", 2},
        {"all gone", R"([{"id": 1}])", "[]", 0},
        {"into an empty table", "[]", R"([{"id": 1}])", 0},
        {"entries that are not maps", R"([{"id": 1}, {"id": 2}])", R"([7, {"id": 1}, null, {"id": 2}, {"id": 3}])", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DBHelper::executeSQL(kDatabase, "drop table if exists Owned");
        DBHelper::executeSQL(kDatabase, "create table Owned(id INT, name TEXT, kind INT, mark INT)");
        table.rewrite(json(c.after).asList(), columns);
        const Variant rewritten = contents();

        table.rewrite(json(c.before).asList(), columns);
        // A column that is not written: the rows that were not written again keep their mark.
        DBHelper::executeSQL(kDatabase, "update Owned set mark = 1");
        table.rewriteFromFirstChange(json(c.after).asList(), columns);
        EXPECT_EQ(contents(), rewritten);
        EXPECT_EQ(marked(), c.kept);
        EXPECT_TRUE(markedFirst());
    }
}

TEST_F(TableTest,
       TheVersionChangesWithEveryWriteAndWhenTheDatabaseIsMadeAfreshButNotWithAReadAWriteOfNothingOrAnotherTable) {
    DBHelper::executeSQL(kDatabase, "create table Owned(id INT)");
    DBHelper::executeSQL(kDatabase, "create table Other(id INT)");
    const Table table(kDatabase, "Owned");
    const Table other(kDatabase, "Other");
    const Columns columns = {{"id"}};
    const struct {
        const char* what;
        std::function<void()> act;
        bool changes;
    } steps[] = {
        {"a rewrite", [&] { table.rewrite(json(R"([{"id": 1}])").asList(), columns); }, true},
        {"a read", [&] { table.rows(); }, false},
        {"another table's write",
         [&] {
             other.insert({{"id", 2}}, columns);
         },
         false},
        {"an insert",
         [&] {
             table.insert({{"id", 2}}, columns);
         },
         true},
        {"a rewrite from the first change",
         [&] { table.rewriteFromFirstChange(json(R"([{"id": 1}])").asList(), columns); }, true},
        {"a rewrite from the first change that changes nothing",
         [&] { table.rewriteFromFirstChange(json(R"([{"id": 1}])").asList(), columns); }, false},
        {"an insert of nothing", [&] { table.insertAll({}, columns); }, false},
        {"an update",
         [&] {
             table.update({{"id", 3}}, columns, "where id = 1");
         },
         true},
        {"a removal", [&] { table.remove(); }, true},
        {"another database made afresh", [&] { Table::databaseReplaced("other.db"); }, false},
        {"its database made afresh", [&] { Table::databaseReplaced(kDatabase); }, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        const std::uint64_t before = table.version();
        step.act();
        EXPECT_EQ(table.version() != before, step.changes);
    }
}

}  // namespace
