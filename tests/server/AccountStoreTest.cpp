/*
 * Checks how accounts are kept in SQLite, from a single section up to batches that compete for the
 * same file. An Account reads sections and list rows from a SectionSource when they are asked for
 * and reports what differs; AccountStore writes that and brings scores, cards and marks into line
 * with it. A Batch works on accounts under a reading transaction, and its changes are later tested
 * with isCurrent and saved through another connection. The AccountTest cases use a source in
 * memory that logs what it is asked, while the rest use a real file in a temporary folder, partly
 * one written by hand in an older layout.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <future>
#include <thread>

#include "server/core/AccountStore.h"
#include "server/core/Batch.h"
#include "server/core/Cipher.h"
#include "tests/support/Paths.h"

namespace server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// kSection is the name under which get<Purse>() looks the section up, and the one the scorers,
// carders and markers below are filed under.
struct Purse {
    static constexpr char kSection[] = "purse";
    int gold = 0;
    JSON_FIELDS(Purse, gold)
};

/// A list kept as rows: the notes of the diary.
struct Note {
    int id = 0;
    std::string text;
    JSON_FIELDS(Note, id, text)
};
// The list belongs to the field `notes` of the section `diary` and is keyed by the note's id. Its
// full name is "diary.notes", as listsRead() reports it.
constexpr RowList<Note> kNotes{"diary", "notes", &Note::id};

Indexes notesKept() {
    Indexes indexes;
    // The store knows lists by name only, so the type Note has to come in through these functions:
    // one opens the typed rows of an account, the next turns an entry of a document into a key and
    // a text.
    indexes.lists.emplace(kNotes.name(), ListKind{[](SectionSource* source, int account) -> std::unique_ptr<RowsBase> {
                                                      return std::make_unique<Rows<Note>>(source, account, kNotes);
                                                  },
                                                  [](const Json& entry, int) {
                                                      // Going through Note leaves only its own fields in
                                                      // the row's text, and takes the key from the entry
                                                      // itself.
                                                      const Note note = entry.get<Note>();
                                                      return std::pair{note.id, Json(note).dump()};
                                                  },
                                                  [] { return Json::object(); }});
    // Puts the list's length on the account's card as "notes", where cards() finds it without the
    // list being read.
    indexes.counters.emplace(kNotes.name(), "notes");
    return indexes;
}

std::vector<int> idsOf(Rows<Note>& notes) {
    std::vector<int> ids;
    for (const Note* note : notes.all()) ids.push_back(note->id);
    return ids;
}

/// Counts what an account asks of it.
struct CountingSource final : SectionSource {
    std::map<std::string, std::string> stored = {{"purse", R"({"gold":5})"}, {"diary", R"({"pages":[1,2,3]})"}};
    std::vector<std::string> asked;
    std::optional<std::string> section(int, const std::string& name) override {
        asked.push_back(name);
        const auto found = stored.find(name);
        return found == stored.end() ? std::nullopt : std::optional(found->second);
    }
    std::vector<std::pair<std::string, std::string>> sections(int) override {
        asked.push_back("*");
        return {stored.begin(), stored.end()};
    }
    std::optional<StoredRow> row(int, const std::string&, int key) override {
        asked.push_back("row " + std::to_string(key));
        if (key > 3) return std::nullopt;
        return StoredRow{key, key, Json(Note{key, "note"}).dump()};
    }
    std::vector<StoredRow> rows(int, const std::string&) override {
        asked.push_back("rows");
        std::vector<StoredRow> rows;
        for (const int key : {1, 2, 3}) rows.push_back({key, key, Json(Note{key, "note"}).dump()});
        return rows;
    }
    std::optional<StoredRow> firstRow(int, const std::string&, int skip) override {
        asked.push_back("first");
        // `skip` is how many stored rows to pass over: 0 gives row 1, 2 gives row 3, and from 3 on
        // there is none.
        if (skip > 2) return std::nullopt;
        return StoredRow{skip + 1, skip + 1, Json(Note{skip + 1, "note"}).dump()};
    }
    int rowCount(int, const std::string&) override {
        asked.push_back("count");
        return 3;
    }
    int lastKey(int, const std::string&) override { return 3; }
    int listVersion(int, const std::string&) override { return 7; }
};

TEST(AccountTest, ABatchReadsAndWritesOnlyTheSectionsItTouches) {
    CountingSource source;
    Account account(1, &source);
    EXPECT_EQ(account.get<Purse>().gold, 5);
    EXPECT_THAT(source.asked, ElementsAre("purse"));
    // get() hands out a plain reference, so the account isn't told of a write and must compare. A
    // section that was read but still says 5 is no change.
    EXPECT_THAT(account.changes(), IsEmpty());

    account.get<Purse>().gold = 7;
    const std::vector<Account::Change> changes = account.changes();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].text, R"({"gold":7})");
    // Makes the written text the new state to compare with; without this call the 7 would be
    // reported again.
    account.saved(changes);
    EXPECT_THAT(account.changes(), IsEmpty());

    // The whole document is every section, the changed one as it is now; a patch that takes one away removes it.
    EXPECT_EQ(account.toJson(), Json::parse(R"({"purse": {"gold": 7}, "diary": {"pages": [1, 2, 3]}})"));
    // `purse` is missing from the changes below because it was saved above. `letters` has no type
    // here and is still stored, and a removed section is a change without a text.
    account.merge({{"diary", nullptr}, {"letters", {{"read", 1}}}});
    std::vector<std::pair<std::string, std::optional<std::string>>> written;
    for (const Account::Change& change : account.changes()) written.emplace_back(change.name, change.text);
    EXPECT_THAT(written, ElementsAre(Pair("diary", std::nullopt), Pair("letters", R"({"read":1})")));
}

TEST(AccountTest, AListIsReadARowAtATimeAndWholeOnlyWhenItIsListed) {
    CountingSource source;
    Account account(1, &source);
    Rows<Note>& notes = account.rows(kNotes);
    EXPECT_EQ(notes.get(2)->text, "note");
    EXPECT_FALSE(notes.contains(9));
    // Row 2 is already held from get(2), so it isn't asked for again, and the change is made in
    // the held entry.
    notes.find(2)->text = "changed";
    // Adding asks for row 4 first, since an entry with that key might be stored already.
    notes.add({4, "new"});
    EXPECT_EQ(notes.first()->id, 1);
    EXPECT_TRUE(notes.erase(1));
    // The source counts 3; one was erased and one added, so it is 3 again, without reading the
    // rows.
    EXPECT_EQ(notes.size(), 3u);
    // The first that the batch has not taken out, without the whole list.
    EXPECT_EQ(notes.first()->id, 2);
    // The last two "first" are one call: with nothing skipped the source gives row 1, which is
    // erased, so it is asked again with one skipped and gives row 2. The check has to come before
    // idsOf(), which reads the whole list.
    EXPECT_THAT(source.asked, ElementsAre("diary", "row 2", "row 9", "row 4", "first", "count", "first", "first"));

    // Only what changed is written: the entry changed in place, the one gone, and the new one at the end.
    std::vector<std::pair<int, std::optional<std::string>>> written;
    const std::vector<Account::ListChange> changes = account.rowChanges();
    for (const RowChange& change : changes.at(0).rows) written.emplace_back(change.key, change.text);
    EXPECT_THAT(written, ElementsAre(Pair(1, std::nullopt), Pair(2, R"({"id":2,"text":"changed"})"),
                                     Pair(4, R"({"id":4,"text":"new"})")));
    // The list's version goes along with the read, so that a later writer can tell whether the
    // list was written in between.
    EXPECT_THAT(account.listsRead(), ElementsAre(Pair("diary.notes", 7)));
    EXPECT_THAT(idsOf(notes), ElementsAre(2, 3, 4));
}

TEST(AccountStoreTest, AListKeepsItsOrderCountAndCardAndShowsInTheWholeDocumentAsItsSectionsField) {
    const test::TempFolder folder;
    const Secret secret(folder.path(), 0);
    AccountStore store(folder.path() / "accounts.db", secret, notesKept());
    {
        Account account = store.create("device");
        // The ids are out of order on purpose: the list must come back as it was added, not sorted
        // by key.
        for (const int id : {3, 1, 2}) account.rows(kNotes).add({id, "note " + std::to_string(id)});
        account.get<Purse>().gold = 1;
        store.save(account);
    }
    Account account = *store.find(1);
    EXPECT_EQ(account.toJson(), Json::parse(R"({"purse": {"gold": 1}, "diary": {"notes": [
        {"id": 3, "text": "note 3"}, {"id": 1, "text": "note 1"}, {"id": 2, "text": "note 2"}]}})"));
    EXPECT_EQ(store.cards({1}).at(1).at("notes"), 3);

    // Added again, an entry goes to the end; a patch of the field makes the list what it says.
    Account again = *store.find(1);
    // Note 3 is stored already, so this replaces it and moves it to the end. With note 1 erased, 2
    // and 3 remain, and the size must be 2, not 3, which a count of every add would give.
    again.rows(kNotes).add({3, "again"});
    again.rows(kNotes).erase(1);
    store.save(again);
    Account stored = *store.find(1);
    EXPECT_THAT(idsOf(stored.rows(kNotes)), ElementsAre(2, 3));
    EXPECT_EQ(stored.rows(kNotes).size(), 2u);
    // The list in a patch is the whole new list: notes 2 and 3 go because it doesn't name them.
    stored.merge({{"diary", {{"notes", {{{"id", 5}, {"text", "five"}}}}}}});
    store.save(stored);
    EXPECT_EQ(store.find(1)->toJson()["diary"], Json::parse(R"({"notes": [{"id": 5, "text": "five"}]})"));
    EXPECT_EQ(store.cards({1}).at(1).at("notes"), 1);
    // The notes are stored as rows only, so the section's own text is empty; toJson() puts the
    // field back in.
    EXPECT_EQ(store.section(1, "diary"), "{}");
}

/// A file as this server wrote it when each section of an account was a row, the lists inside them.
void writeFileOfSections(const std::filesystem::path& file) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    sqlite3_exec(database,
                 "CREATE TABLE player (id INTEGER PRIMARY KEY, device TEXT UNIQUE, code TEXT, invitation TEXT, "
                 "played_at INTEGER NOT NULL DEFAULT 0);"
                 "CREATE TABLE section (account INTEGER, name TEXT, state TEXT NOT NULL, "
                 "PRIMARY KEY (account, name)) WITHOUT ROWID;"
                 "INSERT INTO player (id, device, code) VALUES (1, 'd', 'code0001');"
                 "INSERT INTO section VALUES (1, 'diary', "
                 "'{\"title\":\"mine\",\"notes\":[{\"id\":2,\"text\":\"b\"},{\"id\":1,\"text\":\"a\"}]}');"
                 "INSERT INTO section VALUES (1, 'purse', '{\"gold\":4}');",
                 nullptr, nullptr, nullptr);
    sqlite3_close(database);
}

TEST(AccountStoreTest, AFileOfSectionsHasItsListsMovedToRowsOnce) {
    const test::TempFolder folder;
    const Secret secret(folder.path(), 0);
    const auto file = folder.path() / "accounts.db";
    writeFileOfSections(file);
    const Json document =
        Json::parse(R"({"purse": {"gold": 4}, "diary": {"title": "mine", "notes": [{"id": 2, "text": "b"},
                    {"id": 1, "text": "a"}]}})");
    {
        // Opening the store does the move. The block closes it again before the second opening
        // below.
        AccountStore store(file, secret, notesKept());
        EXPECT_EQ(store.find(1)->toJson(), document);
        // What isn't a list stays in the section: the title is kept and only `notes` is taken out.
        EXPECT_EQ(store.section(1, "diary"), R"({"title":"mine"})");
        EXPECT_EQ(store.find(1)->rows(kNotes).get(1)->text, "a");
    }
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".before-migration"));
    // A second opening finds the rows already moved, and must neither move them again nor lose
    // them.
    AccountStore again(file, secret, notesKept());
    EXPECT_EQ(again.find(1)->toJson(), document);
}

/// A file as this server wrote it when an account was one document.
void writeOldFile(const std::filesystem::path& file, const std::vector<std::string>& states) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    sqlite3_exec(database,
                 "CREATE TABLE account (id INTEGER PRIMARY KEY, device TEXT UNIQUE, state TEXT);"
                 "CREATE TABLE answer (id INTEGER PRIMARY KEY, account INTEGER, request TEXT, body TEXT);",
                 nullptr, nullptr, nullptr);
    for (std::size_t made = 0; made < states.size(); ++made) {
        // Only the digest of a device is in the file. The test finds the account by the plain
        // name, so the store must digest what it looks up in the same way; the request "earlier"
        // below works alike.
        const std::string insert = "INSERT INTO account (device, state) VALUES ('" +
                                   digest("device " + std::to_string(made)) + "', '" + states[made] + "')";
        sqlite3_exec(database, insert.c_str(), nullptr, nullptr, nullptr);
    }
    const std::string answer =
        "INSERT INTO answer (account, request, body) VALUES (1, '" + digest("earlier") + "', '[1]')";
    sqlite3_exec(database, answer.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(database);
}

// Runs on the JSON of the section, so it needs no Purse. Gold that is missing counts as 0, and a
// score of 0 isn't ranked, as the ranking tests show.
Indexes goldScores() {
    return {.scorers = {{"purse", [](const Json& purse) { return Scores{{"gold", purse.value("gold", 0)}}; }}}};
}

TEST(AccountStoreTest, AnOldFileIsMigratedOnceAndItsCopyGoesWhenTheMigrationHasCommitted) {
    const test::TempFolder folder;
    const Secret secret(folder.path(), 0);
    const auto file = folder.path() / "accounts.db";
    writeOldFile(file, {R"({"purse": {"gold": 30}, "diary": {"pages": [1]}})", R"({"purse": {"gold": 80}})",
                        R"({"diary": {}})"});
    {
        AccountStore store(file, secret, goldScores());
        EXPECT_EQ(store.find("device 0")->toJson(), Json::parse(R"({"purse": {"gold": 30}, "diary": {"pages": [1]}})"));
        // Codes made before they were keyed, which anyone could work out from the id, are keyed now.
        EXPECT_NE(store.find(2)->code(), digest("search2").substr(0, 8));
        EXPECT_NE(store.find(2)->invitation(), digest("invite2").substr(0, 8));
        EXPECT_NE(store.find(2)->code(), store.find(1)->code());
        EXPECT_EQ(store.findByCode(store.find(2)->code())->id(), 2);
        EXPECT_EQ(store.findAnswer(*store.find(1), "earlier"), "[1]");
        // 80 goes before 30, and account 3 has no purse, so it has no place.
        EXPECT_THAT(store.ranked("gold", 10), ElementsAre(2, 1));
        EXPECT_EQ(store.newest()->id(), 3);
    }
    // The copy matters only until the migration has committed; a copy that stays behind is the
    // sign of one that failed.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".before-migration"));
    AccountStore again(file, secret, goldScores());
    EXPECT_EQ(again.find(2)->get<Purse>().gold, 80);
}

// Here the old table already has columns for the codes, unlike the one of writeOldFile(). Players
// may have passed such codes on, so they must not be replaced by new ones.
TEST(AccountStoreTest, AnOldFileThatKeptItsCodesKeepsThemThroughTheMigration) {
    const test::TempFolder folder;
    const Secret secret(folder.path(), 0);
    const auto file = folder.path() / "accounts.db";
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    sqlite3_exec(database,
                 "CREATE TABLE account (id INTEGER PRIMARY KEY, device TEXT UNIQUE, state TEXT, code TEXT, "
                 "invitation TEXT);"
                 "INSERT INTO account VALUES (1, NULL, '{}', 'kept0001', 'asks0001')",
                 nullptr, nullptr, nullptr);
    sqlite3_close(database);
    AccountStore store(file, secret);
    EXPECT_EQ(store.findByCode("kept0001")->invitation(), "asks0001");
}

TEST(AccountStoreTest, AMigrationThatFailsLeavesTheOldFileAndItsCopy) {
    const test::TempFolder folder;
    const Secret secret(folder.path(), 0);
    const auto file = folder.path() / "accounts.db";
    // The first state is good and the second can't be parsed, so the migration fails after it has
    // begun. The constructor must throw and take back what it did.
    writeOldFile(file, {R"({"purse": {"gold": 30}})", "not a document"});
    EXPECT_ANY_THROW(AccountStore store(file, secret));
    const auto copy = file.string() + ".before-migration";
    ASSERT_TRUE(std::filesystem::exists(copy));
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    // SQLite can only prepare this if the old table and its column are there, so success means
    // that the new layout didn't replace them.
    EXPECT_EQ(sqlite3_exec(database, "SELECT state FROM account", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
}

TEST(AccountStoreTest, ScoresRankBestFirstThenByWhoCameFirstAndFollowTheSection) {
    const test::TempFolder folder;
    const Secret secret(folder.path(), 0);
    AccountStore store(folder.path() / "accounts.db", secret, goldScores());
    int made = 0;
    for (const int gold : {20, 50, 20, 0}) {
        Account account = store.create("device " + std::to_string(++made));
        account.get<Purse>().gold = gold;
        store.save(account);
    }
    // 50 is first. Accounts 1 and 3 share 20, so the lower id goes first, and account 4 with 0 is
    // left out.
    EXPECT_THAT(store.ranked("gold", 10), ElementsAre(2, 1, 3));
    EXPECT_THAT(store.ranked("gold", 2), ElementsAre(2, 1));
    // Above means strictly above: the two accounts with 20 don't count, only the one with 50.
    EXPECT_EQ(store.countAbove("gold", 20), 1);

    Account first = *store.find(1);
    // Saving the section has to take the old score away as well, or account 1 would keep its place
    // with 20.
    first.get<Purse>().gold = 0;
    store.save(first);
    EXPECT_THAT(store.ranked("gold", 10), ElementsAre(2, 3));
}

/// How SQLite would answer `sql` on the store's file.
std::string planOf(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    std::string plan;
    // SQLite calls back once for each step of the plan, and the last column is its description.
    // The steps are joined with line breaks, so that a caller can search them all at once.
    sqlite3_exec(
        database, ("EXPLAIN QUERY PLAN " + sql).c_str(),
        [](void* plan, int columns, char** values, char**) {
            *static_cast<std::string*>(plan) += std::string(values[columns - 1]) + "\n";
            // Anything but 0 would make sqlite3_exec stop at the first step.
            return 0;
        },
        &plan, nullptr);
    sqlite3_close(database);
    return plan;
}

TEST(AccountStoreTest, AStoredAnswerIsFoundByAnIndexAndOnlyTheRecentOnesAreKept) {
    const test::TempFolder folder;
    const Secret secret(folder.path(), 0);
    const auto file = folder.path() / "accounts.db";
    AccountStore store(file, secret);
    const Account account = store.create("device");
    for (int sent = 0; sent < 250; ++sent)
        store.saveAnswer(account, "body " + std::to_string(sent), std::to_string(sent));
    // The test fixes the two ends only: of 250 answers the first is gone and the last is there.
    // How many are kept in between is left to the store.
    EXPECT_EQ(store.findAnswer(account, "body 0"), std::nullopt);
    EXPECT_EQ(store.findAnswer(account, "body 249"), "249");
    // The request needn't exist, as the query is planned but not run. Without a fitting index the
    // plan would say SCAN, and reading would slow down with the number of answers.
    EXPECT_THAT(planOf(file, "SELECT body FROM answer WHERE account = 1 AND request = 'x'"),
                testing::HasSubstr("USING INDEX"));
}

TEST(AccountStoreTest, AStoreToldOfItsLogLeavesCopyingItIntoTheFileToTheOneTold) {
    const test::TempFolder folder;
    const Secret secret(folder.path(), 0);
    const auto file = folder.path() / "accounts.db";
    std::vector<int> told;
    // Giving a callback is what hands the copying over. It is told the length of the log in pages,
    // and from then on the caller has to call checkpoint().
    AccountStore store(file, secret, {}, [&](int pages) { told.push_back(pages); });
    const Account account = store.create("device");
    // More than SQLite would let its log hold before it copied it back in the commit that filled it.
    for (int sent = 0; sent < 150; ++sent) store.saveAnswer(account, std::to_string(sent), std::string(40000, 'x'));
    ASSERT_FALSE(told.empty());
    // SQLite copies the log back by itself at 1000 pages unless told otherwise. The bodies come to
    // 150 * 40000 = 6,000,000 bytes, about 1,500 pages of 4096 bytes, so a log beyond 1000 shows
    // that this didn't happen.
    EXPECT_GT(told.back(), 1000);
    const auto before = std::filesystem::file_size(file);
    store.checkpoint();
    // 4 << 20 is 4,194,304 bytes, well under the 6,000,000 written, which leaves room for answers
    // that are dropped and pages that are used again.
    EXPECT_GT(std::filesystem::file_size(file), before + (4 << 20));
}

TEST(AccountStoreTest, ACheckpointThatFindsTheLogHeldLeavesItForTheNext) {
    const test::TempFolder folder;
    const Secret secret(folder.path(), 0);
    const auto file = folder.path() / "accounts.db";
    // The callback does nothing, but it has to be there: it keeps the store from copying the log
    // back, so that there is something left to copy.
    AccountStore store(file, secret, {}, [](int) {});
    const Account account = store.create("device");
    for (int sent = 0; sent < 150; ++sent) store.saveAnswer(account, std::to_string(sent), std::string(40000, 'x'));
    const auto before = std::filesystem::file_size(file);

    // A copy of the log by another connection, which holds the log while it waits for a writer to finish.
    sqlite3 *writer = nullptr, *copier = nullptr;
    sqlite3_open(file.c_str(), &writer);
    sqlite3_open(file.c_str(), &copier);
    // A connection opens the log when it first reads.
    sqlite3_exec(copier, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    // Takes the write lock and keeps it. A full checkpoint by `copier` then has to wait for this
    // writer, and holds the log meanwhile.
    ASSERT_EQ(sqlite3_exec(writer, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    // Two signals between the threads: `waiting` says that the copier has the log and is stuck,
    // `done` lets it go. `done` must be declared before `isDone`, whose initialiser uses it.
    struct Gate {
        std::promise<void> waiting, done;
        std::shared_future<void> isDone = done.get_future().share();
    } gate;
    auto waits = gate.waiting.get_future();
    sqlite3_busy_handler(
        copier,
        [](void* gate, int tries) {
            // Only the first call of a wait may signal, because setting a promise twice throws.
            if (tries == 0) static_cast<Gate*>(gate)->waiting.set_value();
            static_cast<Gate*>(gate)->isDone.wait();
            // 0 tells SQLite to wait no longer, so the thread can end while the writer still has
            // its lock.
            return 0;
        },
        &gate);
    std::thread copy([&] { sqlite3_wal_checkpoint_v2(copier, nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr); });
    // Without this the store might checkpoint before the copier holds the log, and the test would
    // pass or fail by chance.
    waits.wait();
    // Starts as true, so that the false expected below can only come from the call.
    bool copied = true;
    EXPECT_NO_THROW(copied = store.checkpoint()) << "it is no failure";
    EXPECT_FALSE(copied);
    EXPECT_EQ(std::filesystem::file_size(file), before);

    // The order matters: the copier is released and joined before its connection is closed and
    // before `gate`, which its handler uses, goes out of scope.
    gate.done.set_value();
    copy.join();
    sqlite3_exec(writer, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(writer);
    sqlite3_close(copier);
    // With the log free again the same call does its work, so nothing was lost by the refusal.
    EXPECT_TRUE(store.checkpoint());
    EXPECT_GT(std::filesystem::file_size(file), before + (4 << 20));
}

TEST(AccountStoreTest, MarksFollowTheSectionThatPutsThem) {
    const test::TempFolder folder;
    const Secret secret(folder.path(), 0);
    // The marker returns all the marks that the section puts, and an empty list takes away those
    // put before. The limit is exclusive: 10 isn't rich, 11 is.
    Indexes indexes = {.markers = {{"purse", [](const Json& purse) {
                                        return purse.value("gold", 0) > 10 ? std::vector<std::string>{"rich"}
                                                                           : std::vector<std::string>{};
                                    }}}};
    AccountStore store(folder.path() / "accounts.db", secret, std::move(indexes));
    Account account = store.create("device");
    account.get<Purse>().gold = 20;
    store.save(account);
    EXPECT_TRUE(store.hasMark(account.id(), "rich"));
    // The same Account is saved a second time, so save() must have made 20 its starting point for
    // this to count as a change.
    account.get<Purse>().gold = 5;
    store.save(account);
    EXPECT_FALSE(store.hasMark(account.id(), "rich"));
}

TEST(AccountStoreTest, PlayersComeByWhenTheyLastPlayed) {
    const test::TempFolder folder;
    const Secret secret(folder.path(), 0);
    AccountStore store(folder.path() / "accounts.db", secret);
    const Account seeded = store.createSeeded(), older = store.create("older"), newer = store.create("newer");
    store.played(older, 100);
    store.played(newer, 200);
    // The seeded account never played, so it comes after those that did. The first argument is how
    // many to give, the second how many to pass over.
    EXPECT_THAT(store.byLastPlayed(10, 0), ElementsAre(newer.id(), older.id(), seeded.id()));
    EXPECT_THAT(store.byLastPlayed(1, 1), ElementsAre(older.id()));
}

/// Gold ranks, shows on the card, and above 55 marks the player rich.
Indexes goldIndexes() {
    // One section feeds all three indexes, so a single save, or a single change in a batch, must
    // show in each of them. The accounts of BatchTest have 20, 50 and 30, so none is rich at the
    // start.
    Indexes indexes = goldScores();
    indexes.carders = {{"purse", [](const Json& purse) { return Json{{"gold", purse.value("gold", 0)}}; }}};
    indexes.markers = {{"purse", [](const Json& purse) {
                            return purse.value("gold", 0) > 55 ? std::vector<std::string>{"rich"}
                                                               : std::vector<std::string>{};
                        }}};
    return indexes;
}

// Accounts 1, 2 and 3 hold 20, 50 and 30 gold. The members are built in the order they are
// declared, so the folder is there before the stores open their file, and goes only after they
// have closed it.
struct BatchTest : testing::Test {
    BatchTest() {
        AccountStore::Transaction transaction(store);
        int made = 0;
        for (const int gold : {20, 50, 30}) {
            Account account = store.create("device " + std::to_string(++made));
            account.get<Purse>().gold = gold;
            store.save(account);
        }
        // `other` opened the file before the accounts were written, and sees them from this commit
        // on.
        transaction.commit();
    }

    const test::TempFolder folder;
    const Secret secret{folder.path(), 0};
    AccountStore store{folder.path() / "accounts.db", secret, goldIndexes()};
    /// Another thread's connection to the same file.
    AccountStore other{folder.path() / "accounts.db", secret, goldIndexes()};
    const SectionTable sections = {{"purse", typeid(Purse)}};
    std::seed_seq seed;
};

TEST_F(BatchTest, ABatchSeesWhatItChangedInTheListsWithoutWritingIt) {
    const AccountStore::Transaction reading(store, AccountStore::Transaction::Kind::Reading);
    Batch batch(store, sections, *store.find(1), seed);
    batch.caller().get<Purse>().gold = 60;
    // The file's best two are 2 and 3. The batch must fit its own 60 in before it cuts to two,
    // giving 1 and 2.
    EXPECT_THAT(batch.ranked("gold", 2), ElementsAre(1, 2));
    EXPECT_EQ(batch.countAbove("gold", 40), 2);
    EXPECT_EQ(batch.cards({1, 2}).at(1).at("gold"), 60);
    EXPECT_TRUE(batch.hasMark(1, "rich"));

    // With 0 gold account 2 leaves the ranking altogether, though its stored score is still 50.
    // Above 25 there are then 60 and 30.
    batch.find(2)->get<Purse>().gold = 0;
    EXPECT_THAT(batch.ranked("gold", 10), ElementsAre(1, 3));
    EXPECT_EQ(batch.countAbove("gold", 25), 2);
    EXPECT_EQ(batch.cards({2, 3}).at(2).at("gold"), 0);

    // The other connection still sees 50, 30 and 20, since a batch keeps its changes to itself
    // until they are saved.
    EXPECT_THAT(other.ranked("gold", 10), ElementsAre(2, 3, 1));
    EXPECT_FALSE(other.hasMark(1, "rich"));
}

TEST_F(BatchTest, ABatchIsCurrentUntilASectionThatItReadOfAnAccountThatItChangedIsChanged) {
    std::vector<Batch::Change> changes;
    {
        const AccountStore::Transaction reading(store, AccountStore::Transaction::Kind::Reading);
        Batch batch(store, sections, *store.find(1), seed);
        batch.caller().get<Purse>().gold += 40;
        // Only read: another batch may change it.
        EXPECT_EQ(batch.find(2)->get<Purse>().gold, 50);
        // The changes outlive the batch and its transaction, and carry what isCurrent() needs to
        // compare with the file later.
        changes = batch.changes();
    }
    ASSERT_EQ(changes.size(), 1u);

    const auto change = [&](int id, const Json& patch) {
        Account account = *other.find(id);
        account.merge(patch);
        other.save(account);
    };
    // Neither write disturbs the batch: it never read the diary of account 1, and account 2 it
    // read but didn't change.
    change(1, {{"diary", {{"pages", 1}}}});
    change(2, {{"purse", {{"gold", 10}}}});
    EXPECT_TRUE(Batch::isCurrent(other, changes));
    change(1, {{"purse", {{"gold", 21}}}});
    EXPECT_FALSE(Batch::isCurrent(other, changes));

    // Back at the 20 that the batch read, the changes are current again: a section is compared by
    // what it says, not by how often it was written.
    change(1, {{"purse", {{"gold", 20}}}});
    ASSERT_TRUE(Batch::isCurrent(other, changes));
    Batch::save(other, changes);
    // Only the purse is written, so the diary that was saved meanwhile stays. The 60 is the
    // batch's 20 + 40.
    EXPECT_EQ(other.find(1)->toJson(), Json::parse(R"({"purse": {"gold": 60}, "diary": {"pages": 1}})"));
    EXPECT_THAT(other.ranked("gold", 10), ElementsAre(1, 3, 2));
    EXPECT_TRUE(other.hasMark(1, "rich"));
}

TEST_F(BatchTest, ABatchIsNotCurrentOnceAListThatItReadOfAnAccountThatItChangedIsWritten) {
    // The fixture's stores know no lists, so this test opens two of its own on the same file. They
    // share nothing but that file, like two threads.
    const auto withNotes = [&] {
        Indexes indexes = goldIndexes();
        indexes.lists = notesKept().lists;
        return std::make_unique<AccountStore>(folder.path() / "accounts.db", secret, std::move(indexes));
    };
    const auto mine = withNotes(), theirs = withNotes();
    std::vector<Batch::Change> changes;
    {
        const AccountStore::Transaction reading(*mine, AccountStore::Transaction::Kind::Reading);
        Batch batch(*mine, sections, *mine->find(1), seed);
        // Needed for the test: an account that is only read isn't among the changes, and its lists
        // wouldn't be checked.
        batch.caller().get<Purse>().gold += 1;
        // A miss is a read too. The batch may have decided something because note 1 wasn't there,
        // so adding it later must count against the batch.
        EXPECT_FALSE(batch.caller().rows(kNotes).contains(1));
        changes = batch.changes();
    }
    EXPECT_TRUE(Batch::isCurrent(*theirs, changes));
    Account account = *theirs->find(1);
    account.rows(kNotes).add({1, "meanwhile"});
    theirs->save(account);
    EXPECT_FALSE(Batch::isCurrent(*theirs, changes));
}

// A message's rule reads whether the reader shuts the writer out from the marks, not from her sections; a block made
// meanwhile by another batch must stop the message from being written.
TEST_F(BatchTest, ABatchIsNotCurrentOnceAMarkThatItReadHasChanged) {
    std::vector<Batch::Change> changes;
    std::vector<Batch::MarkRead> marks;
    {
        const AccountStore::Transaction reading(store, AccountStore::Transaction::Kind::Reading);
        Batch batch(store, sections, *store.find(1), seed);
        ASSERT_FALSE(batch.hasMark(2, "rich"));
        // The batch changes account 1 only, so the changes say nothing of account 2; what it
        // learnt there comes from marksRead() alone.
        batch.caller().get<Purse>().gold += 1;
        changes = batch.changes();
        marks = batch.marksRead();
    }
    Account meanwhile = *other.find(2);
    // 60 is above the limit of 55, so this save gives account 2 the mark that the batch found
    // missing.
    meanwhile.get<Purse>().gold = 60;
    other.save(meanwhile);

    // The check runs inside a writing transaction, as a real save would need: no other connection
    // can then write between the check and the save.
    const AccountStore::Transaction writing(other);
    EXPECT_FALSE(Batch::isCurrent(other, changes, marks));
}

}  // namespace
}  // namespace server
