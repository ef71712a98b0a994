/*
 * Runs the storage code against real SQLite files and a real settings file in a temporary folder:
 * statements, transactions, clearing, databases made or prepared ahead, damaged files, settings
 * and JSON. A later launch is imitated by closing the databases or reopening the settings, which
 * forces the next call to read from disk. Work done in the background has to be waited for through
 * PendingWork before its files or memory are looked at. Failed statements return an empty list and
 * log an error, so many tests also check the log.
 */
#include <filesystem>

#include <sqlite3.h>

#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/DBHelper.h"
#include "UtilClasses/JsonUtils.h"
#include "UtilClasses/Resources/ResourceDBHelper.h"
#include "UtilClasses/ShownManager.h"
#include "UtilClasses/UserConfig.h"
#include "engine/base/PendingWork.h"
#include "engine/base/Settings.h"
#include "tests/support/Paths.h"

namespace {

using engine::FileUtils;
using testing::ElementsAre;
using ShownType = ShownManager::ShownType;

class StorageTest : public testing::Test {
protected:
    StorageTest() {
        FileUtils::setDataPath(folder_.path().string() + "/");
        relaunchSettings();
        // The log outlives a single test, so what came before is dropped and a test can expect
        // exact contents.
        engine::clearLoggedErrors();
    }
    // The body runs before folder_ is destroyed, so the connections close while their files are
    // still there and none is carried into the next test.
    ~StorageTest() override { DBHelper::closeAllDatabases(); }

    void relaunchSettings() { engine::Settings::getInstance()->open(folder_.path() / "settings.json"); }
    static VariantList sql(const std::string& text, const VariantList& values = {}) {
        return DBHelper::executeSQL("test.db", text, values);
    }

    test::TempFolder folder_;
};

TEST_F(StorageTest, ValuesKeepTheirKindsAndAReusedStatementForgetsItsLastOnes) {
    const char* query = "SELECT ? AS a, ? AS b, ? AS c";
    EXPECT_THAT(sql(query, {true, 0.5f, "it's"}),
                ElementsAre(Variant(VariantMap{{"a", 1}, {"b", 0.5}, {"c", "it's"}})));
    // The same text with fewer values: b and c must come back null. Without clearing the old
    // bindings they would still be 0.5 and "it's".
    EXPECT_THAT(sql(query, {7}), ElementsAre(Variant(VariantMap{{"a", 7}, {"b", Variant()}, {"c", Variant()}})));
    // Of two columns of one name, the last counts.
    EXPECT_THAT(sql("SELECT 2 AS b, 1 AS a, 3 AS b"), ElementsAre(Variant(VariantMap{{"a", 1}, {"b", 3}})));
}

TEST_F(StorageTest, FailuresAreLoggedAndNotRemembered) {
    EXPECT_TRUE(sql("select * from t").empty());
    sql("create table t(id integer primary key)");
    for (int i = 0; i < 2; ++i) sql("insert into t values(1)");
    // This very query failed before the table existed. A remembered failure would make it fail
    // again.
    EXPECT_EQ(sql("select * from t").size(), 1u);
    // One error is from the query without a table, the other from the second insert of the same
    // primary key.
    EXPECT_EQ(engine::loggedErrors().size(), 2u);

    // The folder is missing, so the database cannot be opened. Once it exists, the same name has
    // to work without a restart.
    EXPECT_TRUE(DBHelper::executeSQL("later/a.db", "select 1").empty());
    CommonUtility::createDirectory(FileUtils::getWritablePath() + "later");
    EXPECT_EQ(DBHelper::executeSQL("later/a.db", "select 1").size(), 1u);
}

TEST_F(StorageTest, ATransactionThatTheDiskCannotTakeIsStoredNotAtAll) {
    using Fault = StorageCheck::Fault;
    sql("create table t (x text)");
    sql("insert into t values ('before')");
    const int pages = getInt(sql("PRAGMA page_count").at(0).asMap(), "page_count");
    // The first limit leaves three free pages for twenty rows of 3000 bytes, of which a page of
    // 4096 bytes holds one. The second refuses every write.
    const std::pair<std::string, Fault> cases[] = {
        {engine::format("PRAGMA max_page_count = %d", pages + 3), Fault::Full},
        {"PRAGMA query_only = 1", Fault::ReadOnly},
    };
    for (const auto& [limit, fault] : cases) {
        sql(limit);
        DBHelper::Transaction answer("test.db");
        {
            DBHelper::Transaction table("test.db");
            for (int row = 0; row < 20; ++row) sql("insert into t values (?)", {std::string(3000, 'a' + row)});
            EXPECT_EQ(table.commit(), fault);
        }
        // SQLite may roll a transaction back by itself when the disk is full. A plain insert after
        // that would be stored on its own, so the outer transaction has to keep this one out as
        // well.
        sql("insert into t values ('after')");
        // The outer commit reports the fault of the inner one, although the inner one has already
        // returned it.
        EXPECT_EQ(answer.commit(), fault);
        EXPECT_THAT(sql("select x from t"), ElementsAre(VariantMap{{"x", "before"}})) << limit;
    }
    // Ending a transaction that SQLite has already rolled back would log this error.
    EXPECT_THAT(engine::loggedErrors(), testing::Not(testing::Contains(testing::HasSubstr("no transaction"))));

    // Both limits belong to the open connection and would hold for the next transaction too. With
    // them lifted, it must succeed and show nothing of the earlier fault.
    sql("PRAGMA query_only = 0");
    sql("PRAGMA max_page_count = 1000000");
    DBHelper::Transaction next("test.db");
    sql("insert into t values ('next')");
    EXPECT_EQ(next.commit(), Fault::None);
    EXPECT_EQ(sql("select x from t").size(), 2u);
    engine::clearLoggedErrors();
}

TEST_F(StorageTest, ClearingTheCacheLeavesNoConnectionToADeletedFile) {
    ShownManager* shown = ShownManager::getInstance();
    shown->initTable();
    shown->add(ShownType::Still, 7);
    sql("create table t(id)");
    FileUtils::writeFile("story/1/a.json", "{}");
    // What a run that ended during its clear left behind.
    FileUtils::writeFile(".cleared-1/story/2/b.json", "{}");

    CommonUtility::clearCache();
    EXPECT_FALSE(FileUtils::isFileExist(FileUtils::getWritablePath() + "story"));
    EXPECT_FALSE(shown->isShown(ShownType::Still, 7));
    // On many systems a deleted file stays readable through an open handle, so a connection kept
    // over the clear would still find table t here.
    EXPECT_TRUE(sql("select name from sqlite_master").empty());
    // An empty log also means that the question about the shown entry met a table and not a
    // missing one.
    EXPECT_THAT(engine::loggedErrors(), ElementsAre());

    // The files are deleted behind the game, and none is left over.
    ASSERT_TRUE(engine::PendingWork::waitUntilNone(10));
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(FileUtils::getWritablePath())) {
        left.push_back(entry.path().filename().string());
    }
    EXPECT_THAT(left, testing::Each(testing::Not(testing::StartsWith(".cleared"))));
}

TEST_F(StorageTest, ADatabaseMadeAfreshHoldsOnlyWhatItsBuildMakesAndMakingItAheadLeavesTheFileAlone) {
    // The plus turns the lambda into a plain function pointer, which works because it captures
    // nothing.
    const auto build = +[] {
        sql("create table t(id integer primary key, name text)");
        sql("insert into t(id, name) values(1, 'fixed')");
    };
    const auto names = [] {
        VariantList list;
        for (const Variant& row : sql("select name from t order by id")) list.push_back(row.asMap().at("name"));
        return list;
    };
    DBHelper::createAfresh("test.db", build);
    sql("insert into t(name) values('answer')");
    // Preparing only readies a later createAfresh(), so the answer added to the file has to
    // survive it.
    DBHelper::prepareAfresh("test.db", build);
    EXPECT_THAT(names(), ElementsAre("fixed", "answer"));

    // The second time, from what the first made; the file is whole without its connection.
    DBHelper::createAfresh("test.db", build);
    EXPECT_THAT(names(), ElementsAre("fixed"));
    // With the connection closed, the next query reads the file itself and shows that the fixed
    // row really got there.
    DBHelper::closeAllDatabases();
    EXPECT_THAT(names(), ElementsAre("fixed"));
    EXPECT_TRUE(DBHelper::hasTables("test.db"));
    EXPECT_THAT(engine::loggedErrors(), ElementsAre());

    // Each database made in memory is let go of, with the statements that its build kept.
    const auto buildInATransaction = +[] {
        DBHelper::beginTransaction("test.db");
        sql("create table t(id integer primary key, name text)");
        for (int row = 0; row < 50; ++row) sql("insert into t(name) values(?)", {std::string(200, 'x')});
        DBHelper::endTransaction("test.db");
    };
    DBHelper::createAfresh("test.db", buildInATransaction);
    // Measured after one full round, so that whatever is kept once for good does not count. Each
    // build holds at least 50 * 200 = 10,000 bytes, so five databases left in memory would far
    // exceed the 16,384 allowed.
    const sqlite3_int64 before = sqlite3_memory_used();
    for (int time = 0; time < 5; ++time) DBHelper::createAfresh("test.db", buildInATransaction);
    EXPECT_LT(sqlite3_memory_used() - before, 16 * 1024);
}

TEST_F(StorageTest, WhatARunPreparedIsPreparedAheadInTheNextAndWhatNoLongerFitsIsLeftOffQuietly) {
    const std::string list = DBHelper::getDatabasePath("test.db") + "-statements";
    const char* insert = "insert into t(id, name) values(?, ?)";
    const char* select = "select name from t where id = ?";
    sql("create table t(id integer primary key, name text)");
    sql("create table u(x)");
    DBHelper::prepareAhead("test.db");
    sql(insert, {1, "first"});
    sql("select x from u");
    // The statement just listed reads a table that the next run will not find, so it can no longer
    // be prepared and has to be dropped without an error.
    sql("drop table u");
    ASSERT_TRUE(engine::PendingWork::waitUntilNone(10));
    // A run that died while it added to the list.
    FileUtils::writeFile(list, FileUtils::getStringFromFile(list) + "select name fr");

    DBHelper::closeAllDatabases();
    // This opens the connection before the memory is measured, so the growth that follows comes
    // from the statements prepared ahead and not from opening the file.
    sql("select 1");
    const sqlite3_int64 before = sqlite3_memory_used();
    DBHelper::prepareAhead("test.db");
    ASSERT_TRUE(engine::PendingWork::waitUntilNone(10));
    EXPECT_GT(sqlite3_memory_used() - before, 2048);
    sql(insert, {2, "second"});
    sql(select, {2});
    // Both queries share one statement, so each must return the row for its own value.
    EXPECT_THAT(sql(select, {1}), ElementsAre(Variant(VariantMap{{"name", "first"}})));
    EXPECT_THAT(sql(select, {2}), ElementsAre(Variant(VariantMap{{"name", "second"}})));
    EXPECT_THAT(engine::loggedErrors(), ElementsAre());

    ASSERT_TRUE(engine::PendingWork::waitUntilNone(10));
    // Whole records, each of a statement that still prepares.
    const std::string listed = FileUtils::getStringFromFile(list);
    // The loop below collects only records that end in a zero byte and would pass over a cut one
    // at the end, so this check has to come first.
    ASSERT_EQ(listed.back(), '\0');
    std::vector<std::string> records;
    for (std::size_t start = 0, end; (end = listed.find('\0', start)) != std::string::npos; start = end + 1)
        records.push_back(listed.substr(start, end - start));
    EXPECT_THAT(records, testing::IsSupersetOf({insert, select}));
    // A list may keep what still prepares: creating u is possible again because u was dropped,
    // while selecting from it or dropping it once more is not.
    EXPECT_THAT(records, testing::IsSubsetOf({"create table u(x)", insert, select, "select 1"}));
}

TEST_F(StorageTest, ADatabaseWithoutAListOfItsOwnPreparesWhatTheContentListsAndKeepsWhatPreparesAsItsOwn) {
    // The writable folder is searched before the content.
    FileUtils::writeFile("statements/test.db.txt", "select name from t where id = ?\nselect x from gone\n");
    const char* create = "create table t(id integer primary key, name text)";
    sql(create);
    // The table is created before measuring, so the open connection is not counted in the growth.
    const sqlite3_int64 before = sqlite3_memory_used();
    DBHelper::prepareAhead("test.db");
    ASSERT_TRUE(engine::PendingWork::waitUntilNone(10));
    EXPECT_GT(sqlite3_memory_used() - before, 1024);
    EXPECT_THAT(engine::loggedErrors(), ElementsAre());
    // Then what this run prepared itself.
    using namespace std::string_literals;
    // The suffix s makes a std::string that keeps the zero byte; a plain literal would end there.
    // The line about the missing table is left out, and the create statement is listed although it
    // ran before prepareAhead().
    EXPECT_EQ(FileUtils::getStringFromFile(DBHelper::getDatabasePath("test.db") + "-statements"),
              "select name from t where id = ?\0"s + create + '\0');
}

TEST_F(StorageTest, ADatabaseIsOpenedAheadOnlyIfItsFileIsThere) {
    sql("create table t(x)");
    sql("insert into t values (7)");
    DBHelper::closeAllDatabases();
    DBHelper::openAhead("test.db");
    // SQLite by default creates a file that it is asked to open, so an absent database has to be
    // passed over and not opened.
    DBHelper::openAhead("absent.db");
    ASSERT_TRUE(engine::PendingWork::waitUntilNone(10));
    EXPECT_FALSE(DBHelper::isExistDatabase("absent.db"));
    EXPECT_THAT(sql("select x from t"), ElementsAre(Variant(VariantMap{{"x", 7}})));
    EXPECT_THAT(engine::loggedErrors(), ElementsAre());
}

TEST_F(StorageTest, ShownKindsDoNotMixAndOneRemovalUndoesAnyNumberOfAdds) {
    ShownManager* shown = ShownManager::getInstance();
    shown->initTable();
    // The quote in the id would end a text literal if it were pasted into the SQL as it is.
    for (int i = 0; i < 2; ++i) shown->add(ShownType::Friend, "o'x");
    EXPECT_TRUE(shown->isShown(ShownType::Friend, "o'x"));
    EXPECT_FALSE(shown->isShown(ShownType::ReceivedRequest, "o'x"));
    shown->remove(ShownType::Friend, "o'x");
    EXPECT_THAT(shown->getShownTextList(ShownType::Friend), ElementsAre());
}

TEST_F(StorageTest, ADamagedDatabaseIsStartedAfreshOnOpen) {
    constexpr std::size_t kPage = 4096;
    const struct {
        const char* damage;
        std::function<void(std::string&)> apply;
    } cases[] = {
        {"not a database", [](std::string& bytes) { bytes = std::string(3 * kPage, 'x'); }},
        {"header overwritten", [](std::string& bytes) { bytes.replace(0, 16, 16, '\0'); }},
        {"cut short", [](std::string& bytes) { bytes.resize(kPage); }},
        {"a page overwritten", [](std::string& bytes) { bytes.replace(kPage, kPage, kPage, '\xff'); }},
        {"schema overwritten", [](std::string& bytes) { bytes.replace(kPage - 200, 200, 200, 'q'); }},
    };
    ShownManager* shown = ShownManager::getInstance();
    for (const auto& [damage, apply] : cases) {
        SCOPED_TRACE(damage);
        shown->initTable();
        DBHelper::deleteDatabase(ResourceDBHelper::kDatabaseName);
        ResourceDBHelper::createTable();
        ResourceDBHelper::updateUrlAndHash("version.json", "h1");
        // Enough rows to make the file longer than two pages, which the check further down
        // requires.
        for (int id = 0; id < 200; ++id) shown->add(ShownType::Still, id);
        // Closing comes before the damage, so the files are complete and the next call has to open
        // them again.
        DBHelper::closeAllDatabases();
        for (const char* name : {"RevudaVezoruShown.db", ResourceDBHelper::kDatabaseName}) {
            const std::string path = DBHelper::getDatabasePath(name);
            std::string bytes = FileUtils::getStringFromFile(path);
            // In a shorter file, cutting to one page or overwriting the second might damage
            // nothing.
            ASSERT_GT(bytes.size(), 2 * kPage);
            apply(bytes);
            FileUtils::writeFile(path, bytes);
        }
        engine::clearLoggedErrors();

        ResourceDBHelper::createTable();
        // An empty hash in place of h1 shows that the old contents are gone and the table is there
        // again.
        EXPECT_EQ(ResourceDBHelper::getLastUpdateHash(), "");
        ResourceDBHelper::addDownloadQue("avatar", "a.zip", "h2", 10);
        EXPECT_EQ(ResourceDBHelper::getTypeFromDownloadUrl("a.zip"), "avatar");
        // Nobody calls initTable() after the damage, so opening the database has to bring its
        // table back. The log is checked further down, where a missing table would show.
        EXPECT_FALSE(shown->isShown(ShownType::Still, 7));
        shown->add(ShownType::Still, 8);
        EXPECT_TRUE(shown->isShown(ShownType::Still, 8));
        EXPECT_THAT(engine::loggedErrors(), ElementsAre());
        DBHelper::closeAllDatabases();
    }
}

TEST_F(StorageTest, SettingsOutliveALaunchAndBadValuesGiveTheDefaults) {
    using Guide = UserConfig::TutorialFirstAccessType;
    UserConfig* config = UserConfig::getInstance();
    config->setBgmVolume(1);
    config->setSeVolume(-0.1f);
    config->setTrans(256);
    config->setTempWearingAvatarItems({12, 34}, UserConfig::WearingAvatarType::Garden);
    config->completedFirstAccess(Guide::Shop);
    // Reopening reads the file, so the values have to be written out first.
    engine::Settings::getInstance()->flush();
    relaunchSettings();

    // A value out of range falls back to the default: -0.1 gives 0.75 here, and 256 gives 255
    // below.
    EXPECT_EQ(config->getSeVolume(), 0.75f);
    EXPECT_EQ(config->getTrans(), 255);
    EXPECT_TRUE(config->isBeingDressed(34));
    // 3 is only a part of 34; ids are compared whole and not as pieces of a stored text.
    EXPECT_FALSE(config->isBeingDressed(3));
    EXPECT_TRUE(config->getFirstAccess(Guide::Shop));
    EXPECT_FALSE(config->getFirstAccess(Guide::Album));
    config->resetFirstAccess();
    EXPECT_FALSE(config->getFirstAccess(Guide::Shop));
    // Resetting the guides leaves the other settings as they were.
    EXPECT_EQ(config->getBgmVolume(), 1);
}

TEST(Json, ReadsOnlyObjectsAndWritesWhatTheServerExpects) {
    for (const char* text : {"", "3", "[1]", R"({"a": 1} x)", R"({"a":)"}) {
        EXPECT_TRUE(JsonUtils::getMapFromJsonString(text).empty()) << text;
    }
    // Of two equal keys the first counts, the reverse of two equal columns in a query result.
    EXPECT_EQ(getInt(JsonUtils::getMapFromJsonString(R"({"a": 1, "a": 2})"), "a"), 1);
    // Doubles are written with six significant digits, so 1234567.0 becomes 1.23457e+06 while the
    // integer keeps all of its digits. The raw literal expects a backslash and an n for the line
    // break, and the Japanese text unescaped.
    EXPECT_EQ(JsonUtils::getStringFromMap({{"a", VariantList{2.0, 1234567.0, 1234567, "薔薇\n", Variant()}}}),
              R"({"a":[2,1.23457e+06,1234567,"薔薇\n",null]})");
}

}  // namespace
