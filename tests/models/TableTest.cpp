/*
 * Writes a table in several ways and checks the result in the SQLite file itself. The first test
 * holds two partial rewrites against a plain one, using a column the table code is not told about
 * and SQLite's own change counter to see which rows were touched. The second takes one table
 * through a list of steps and compares its version before and after each; the steps must keep
 * their order, since each starts from the rows left by the last.
 */
#include "Models/Store/Table.h"

#include <functional>

#include "UtilClasses/DBHelper.h"
#include "tests/support/ModelTest.h"

namespace {

using TableTest = ModelTest;

constexpr char kDatabase[] = "table_test.db";

TEST_F(TableTest, ARewriteFromTheFirstChangeOrRowByRowLeavesWhatARewriteWouldAndKeepsTheRowsItNeedNotWrite) {
    const Columns columns = {{"id"}, Column::text("name"), Column::fixed("kind", -1)};
    const Table table(kDatabase, "Owned");
    // Ordering by rowid makes the comparison cover the order of the rows as well as their values.
    const auto contents = [] {
        return Variant(DBHelper::executeSQL(kDatabase, "select id, name, kind from Owned order by rowid"));
    };
    // count(mark) skips nulls, so a row inserted after fill, which has no mark, is not counted.
    const auto marked = [] {
        return getInt(DBHelper::executeSQL(kDatabase, "select count(mark) as n from Owned").front().asMap(), "n");
    };
    // Kept rows must form a leading run: marks of 1, 1, null pass, while 1, null, 1 fails. No
    // marks at all pass too.
    const auto markedFirst = [] {
        const VariantList rows = DBHelper::executeSQL(kDatabase, "select mark from Owned order by rowid");
        return std::ranges::is_partitioned(rows,
                                           [](const Variant& row) { return !getValue(row.asMap(), "mark").isNull(); });
    };
    const auto changes = [] {
        return getInt(DBHelper::executeSQL(kDatabase, "select total_changes() as n").front().asMap(), "n");
    };
    struct Case {
        const char* what;
        const char* before;
        const char* after;
        // How many leading rows are already right and stay untouched by the rewrite from the first
        // change. For 1, 2, 3 becoming 1, 3 it is 1: the second row differs, and everything from
        // there on is written again.
        int kept;
        /// Rows inserted, updated or deleted.
        int writtenRowByRow;
    } cases[] = {
        {"the same again", R"([{"id": 1, "name": "a"}, {"id": 2}])", R"([{"id": 1, "name": "a"}, {"id": 2}])", 2, 0},
        {"one more at the end", R"([{"id": 1}, {"id": 2}])", R"([{"id": 1}, {"id": 2}, {"id": 3}])", 2, 1},
        {"one changed in the middle", R"([{"id": 1}, {"id": 2}, {"id": 3}])",
         R"([{"id": 1}, {"id": 2, "name": "b"}, {"id": 3}])", 1, 1},
        {"one more at the start", R"([{"id": 1}, {"id": 2}])", R"([{"id": 0}, {"id": 1}, {"id": 2}])", 0, 3},
        {"one gone from the middle", R"([{"id": 1}, {"id": 2}, {"id": 3}])", R"([{"id": 1}, {"id": 3}])", 1, 2},
        {"the last one gone", R"([{"id": 1}, {"id": 2}, {"id": 3}])", R"([{"id": 1}, {"id": 2}])", 2, 1},
        {"the same twice over", R"([{"id": 1}, {"id": 1}])", R"([{"id": 1}, {"id": 1}, {"id": 1}])", 2, 1},
        {"all gone", R"([{"id": 1}])", "[]", 0, 1},
        {"into an empty table", "[]", R"([{"id": 1}])", 0, 1},
        {"entries that are not maps", R"([{"id": 1}, {"id": 2}])", R"([7, {"id": 1}, null, {"id": 2}, {"id": 3}])", 2,
         1},
        {"two changed apart", R"([{"id": 1}, {"id": 2}, {"id": 3}, {"id": 4}])",
         R"([{"id": 1, "name": "a"}, {"id": 2}, {"id": 3, "name": "c"}, {"id": 4}])", 0, 2},
    };
    const auto fill = [&](const char* entries) {
        DBHelper::executeSQL(kDatabase, "drop table if exists Owned");
        DBHelper::executeSQL(kDatabase, "create table Owned(id INT, name TEXT, kind INT, mark INT)");
        table.rewrite(json(entries).asList(), columns);
        // A column that is not written: the rows that were not written again keep their mark.
        DBHelper::executeSQL(kDatabase, "update Owned set mark = 1");
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A plain rewrite of the wanted entries gives the contents that both partial rewrites must
        // arrive at.
        fill(c.after);
        const Variant rewritten = contents();

        fill(c.before);
        table.rewriteFromFirstChange(json(c.after).asList(), columns);
        EXPECT_EQ(contents(), rewritten);
        EXPECT_EQ(marked(), c.kept);
        EXPECT_TRUE(markedFirst());

        fill(c.before);
        // total_changes() is a running total, so it is read after fill, whose own writes would
        // otherwise be counted.
        const int before = changes();
        // Rows are matched by position, not by id: 1, 2 becoming 0, 1, 2 takes two updates and an
        // insert, 3 in all, and 1, 2, 3 becoming 1, 3 takes an update and a delete. Marks could
        // not show this, as an updated row keeps its mark.
        table.rewriteRowByRow(json(c.after).asList(), columns);
        EXPECT_EQ(contents(), rewritten);
        EXPECT_EQ(changes() - before, c.writtenRowByRow);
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
             // Leaves ids 1 and 2, so the next step, which wants 1 alone, has a row to take away.
             table.insert({{"id", 2}}, columns);
         },
         true},
        {"a rewrite from the first change",
         [&] { table.rewriteFromFirstChange(json(R"([{"id": 1}])").asList(), columns); }, true},
        {"a rewrite from the first change that changes nothing",
         [&] { table.rewriteFromFirstChange(json(R"([{"id": 1}])").asList(), columns); }, false},
        {"a rewrite row by row that changes nothing",
         [&] { table.rewriteRowByRow(json(R"([{"id": 1}])").asList(), columns); }, false},
        {"a rewrite row by row", [&] { table.rewriteRowByRow(json(R"([{"id": 4}])").asList(), columns); }, true},
        {"an insert of nothing", [&] { table.insertAll({}, columns); }, false},
        {"an update",
         [&] {
             // The last row by row step left 4 as the single id, so this condition matches no row;
             // the version is expected to change all the same.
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
