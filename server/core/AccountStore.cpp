/*
 * Stores accounts in an SQLite file: players, their sections as JSON text, their growing lists as
 * rows, and tables derived from both for scores, marks and cards. Opening sets up the connection
 * and brings an older file to the present layout. Writes of sections and rows go through
 * `writeSection` and `writeRows`, which refresh the derived tables along with the data, so
 * rankings and cards are read without opening any section. Statements are prepared once and kept,
 * and `query` runs them, with `run` and `ids` as shorter forms of it. Saving opens no transaction
 * of its own; a caller that needs several writes to stand or fall together holds a `Transaction`
 * around them.
 */
#include "server/core/AccountStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <set>

#include "ProtocolAnswers.h"
#include "server/core/Cipher.h"

namespace server {
namespace {

constexpr std::size_t kCodeLength = 8;

/// How long a writer waits for another connection's transaction to end.
constexpr int kBusyMilliseconds = 10000;
/// The answers kept for each account. The game refreshes every 20 s behind a retry dialog, so this covers one left
/// open for more than an hour.
constexpr int kKeptAnswers = 200;
/// The layout of the files that this store writes, as `PRAGMA user_version` keeps it. Files of layout 0 kept the
/// histories of the mini game and of the make-up inside their sections.
constexpr int kLayout = 1;
constexpr char kSetLayout[] = "PRAGMA user_version = 1";

}  // namespace

AccountStore::AccountStore(const std::filesystem::path& file, const Secret& secret, Indexes indexes, LogGrown logGrown)
    : secret_(secret), indexes_(std::move(indexes)), logGrown_(std::move(logGrown)) {
    if (sqlite3_open(file.c_str(), &database_) != SQLITE_OK) {
        // SQLite usually hands out a connection even when opening fails, and it has to be closed
        // too.
        sqlite3_close(database_);
        throw std::runtime_error("cannot open " + file.string());
    }
    try {
        // Other connections, in other threads or processes, on the same file wait their turn rather than fail.
        sqlite3_busy_timeout(database_, kBusyMilliseconds);
        run("PRAGMA journal_mode = WAL");
        // With the write-ahead log this does not sync at every commit: a power cut may lose the
        // last commits but does not damage the file.
        run("PRAGMA synchronous = NORMAL");
        // In place of SQLite's own checkpoints.
        if (logGrown_) {
            // It captures nothing, so that it converts to the plain function pointer SQLite wants;
            // the store comes back through the first argument. The store must therefore stay at
            // its address while the connection is open.
            const auto told = [](void* store, sqlite3*, const char*, int pages) {
                static_cast<AccountStore*>(store)->logGrown_(pages);
                return SQLITE_OK;
            };
            sqlite3_wal_hook(database_, told, this);
        }
        migrate(file);
    } catch (...) {
        // The destructor does not run for an object whose constructor threw, so the connection is
        // released here.
        close();
        throw;
    }
}

AccountStore::~AccountStore() {
    close();
}

// A passive checkpoint waits for nobody and copies what it can, so true does not promise that the
// whole log has been copied. False means that the checkpoint could not get its lock, and a later
// call may try again.
bool AccountStore::checkpoint() {
    const int result = sqlite3_wal_checkpoint_v2(database_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (result == SQLITE_BUSY) return false;
    if (result != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(database_));
    return true;
}

void AccountStore::close() {
    // SQLite refuses to close a connection that still has prepared statements, so they go first.
    for (const auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    sqlite3_close(database_);
}

// Can run on a file that already has some of the tables, as `migrate` does: it adds what is
// missing and leaves existing tables as they are, columns included.
void AccountStore::createTables() {
    // `device` is unique, yet any number of seeded players fit, since SQLite does not count nulls
    // as equal.
    run("CREATE TABLE IF NOT EXISTS player (id INTEGER PRIMARY KEY, device TEXT UNIQUE, code TEXT, invitation TEXT, "
        "played_at INTEGER NOT NULL DEFAULT 0)");
    run("CREATE INDEX IF NOT EXISTS player_by_code ON player (code)");
    // The same order as in `byLastPlayed`, so that a page is read without sorting all players.
    run("CREATE INDEX IF NOT EXISTS player_by_play ON player (played_at DESC, id)");
    run("CREATE TABLE IF NOT EXISTS section (account INTEGER, name TEXT, state TEXT NOT NULL, "
        "PRIMARY KEY (account, name)) WITHOUT ROWID");
    // `source` is the section that gave the score, whose next version replaces it.
    run("CREATE TABLE IF NOT EXISTS score (kind TEXT, account INTEGER, value INTEGER NOT NULL, source TEXT NOT NULL, "
        "PRIMARY KEY (kind, account)) WITHOUT ROWID");
    // The order of `rankedScores`: best first, ties by the lower account.
    run("CREATE INDEX IF NOT EXISTS score_by_value ON score (kind, value DESC, account)");
    // Lets `writeSection` find the scores that a section gave before, which the primary key, led
    // by `kind`, does not.
    run("CREATE INDEX IF NOT EXISTS score_by_account ON score (account, source)");
    run("CREATE TABLE IF NOT EXISTS card (account INTEGER PRIMARY KEY, facts TEXT NOT NULL)");
    run("CREATE TABLE IF NOT EXISTS mark (mark TEXT, account INTEGER, source TEXT NOT NULL, "
        "PRIMARY KEY (mark, account)) WITHOUT ROWID");
    run("CREATE INDEX IF NOT EXISTS mark_by_account ON mark (account, source)");
    // The lists that grow, an entry a row in the list's order; `list` holds how many each has and a version that grows
    // with every write, by which a batch sees that another changed the list since it read it.
    run("CREATE TABLE IF NOT EXISTS entry (account INTEGER, list TEXT, key INTEGER, place INTEGER NOT NULL, "
        "state TEXT NOT NULL, PRIMARY KEY (account, list, key)) WITHOUT ROWID");
    run("CREATE INDEX IF NOT EXISTS entry_by_place ON entry (account, list, place)");
    run("CREATE TABLE IF NOT EXISTS list (account INTEGER, name TEXT, version INTEGER NOT NULL, "
        "count INTEGER NOT NULL, PRIMARY KEY (account, name)) WITHOUT ROWID");
    // `id` grows with each insert, and `saveAnswer` tells older answers from newer ones by it.
    run("CREATE TABLE IF NOT EXISTS answer (id INTEGER PRIMARY KEY, account INTEGER, request TEXT, body TEXT)");
    run("CREATE INDEX IF NOT EXISTS answer_by_request ON answer (account, request)");
}

/// A file of this server's first store kept each account as one document in `account.state`, and later its codes in
/// `account.code` and `account.invitation`; before that, the codes were a digest of the id, which are replaced. A later
/// one kept each section as a row, the lists that grow inside them; the next kept some of those lists as rows, and the
/// rest, of layout 1, keep them all as rows.
void AccountStore::migrate(const std::filesystem::path& file) {
    // These checks are functions rather than values because they are asked again inside the
    // transaction, when the answers may have changed.
    const auto hasTable = [this](const char* name) {
        return run("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?", {name}).has_value();
    };
    const auto isOfLayout = [this] { return std::stoi(run("PRAGMA user_version")->at(0)) >= kLayout; };
    const auto hasOldSections = [&] { return hasTable("section") && !isOfLayout(); };
    if (!hasTable("account") && !hasOldSections()) {
        // A file of the present layout only gets tables or indexes that it lacks.
        if (isOfLayout()) return createTables();
        // A new file is made whole at once, so that no other connection finds its sections without its layout.
        Transaction transaction(*this);
        createTables();
        run(kSetLayout);
        return transaction.commit();
    }

    // The copy is made before the transaction, as `VACUUM` cannot run inside one, and a leftover
    // copy is removed first because `VACUUM INTO` wants no filled file there. If a later step
    // throws, the copy stays beside the file; it is deleted only after the commit.
    const std::filesystem::path copy = file.string() + ".before-migration";
    std::filesystem::remove(copy);
    run("VACUUM INTO ?", {copy.string()});
    Transaction transaction(*this);
    // Another connection may have migrated it meanwhile.
    if (hasOldSections()) {
        // `splitLists` writes to `entry` and `list`, which an older file may not have.
        createTables();
        splitLists();
    }
    if (hasTable("account")) {
        createTables();
        const bool hasCodes = run("SELECT 1 FROM pragma_table_info('account') WHERE name = 'code'").has_value();
        // Players keep their ids, so what refers to an account by number still fits.
        run("INSERT INTO player (id, device) SELECT id, device FROM account");
        if (hasCodes)
            run("UPDATE player SET (code, invitation) = (SELECT code, invitation FROM account WHERE id = player.id)");
        // `query` has collected all rows and reset its statement before the loop starts, so the
        // body may write and the table can be dropped afterwards.
        for (const Row& row : query("SELECT id, state FROM account")) {
            const int id = std::stoi(row.at(0));
            // Its codes were a digest of its id, which anyone could work out: it gets keyed ones, as a new account.
            if (!hasCodes) giveCodes(id);
            const Json document = Json::parse(row.at(1));
            for (const auto& [name, value] : document.items()) storeWhole(id, name, value);
        }
        run("DROP TABLE account");
        // The answers' index of the first store, which `answer_by_request` replaces.
        run("DROP INDEX IF EXISTS answer_of_account");
    }
    // Part of the same transaction, so the file has the new layout number exactly when it has the
    // new contents.
    run(kSetLayout);
    transaction.commit();
    std::filesystem::remove(copy);
}

// Moves lists that still lie inside sections out into rows. The lists are grouped by section
// first: "a.x" and "a.y" become "a" with "x" and "y", so each stored section is parsed once
// however many lists it has.
void AccountStore::splitLists() {
    std::map<std::string, std::vector<std::string>> fields;
    for (const auto& [name, kind] : indexes_.lists) {
        const auto dot = name.find('.');
        fields[name.substr(0, dot)].push_back(name.substr(dot + 1));
    }
    for (const auto& [name, held] : fields) {
        for (const Row& row : query("SELECT account, state FROM section WHERE name = ?", {name})) {
            Json value = Json::parse(row.at(1));
            // A section whose lists are rows already is as it should be.
            const auto holds = [&](const std::string& field) { return value.is_object() && value.contains(field); };
            if (std::ranges::any_of(held, holds)) storeWhole(std::stoi(row.at(0)), name, std::move(value));
        }
    }
}

// Stores a section that may still hold its lists: each known list is cut out and written as rows,
// then the rest is written as the section. `value` is taken by copy because it is taken apart on
// the way.
void AccountStore::storeWhole(int account, const std::string& name, Json value) {
    for (const auto& [list, kind] : indexes_.lists) {
        const auto dot = list.find('.');
        // For the list "ab.x" the dot is at 2, so only the section "ab" passes. A list name
        // without a dot never matches.
        if (list.compare(0, dot, name) != 0 || dot != name.size() || !value.is_object()) continue;
        const std::string field = list.substr(dot + 1);
        const auto found = value.find(field);
        if (found == value.end()) continue;
        Account::ListChange change{list, {}};
        const auto add = [&](const Json& entry) {
            // The second argument numbers the entries from 1 in the order in which they are added;
            // the key is whatever `rowOf` makes of it.
            auto [key, text] = kind.rowOf(entry, static_cast<int>(change.rows.size()) + 1);
            change.rows.push_back({key, std::move(text), true});
        };
        // Rows are kept oldest first. A newest-first list [c, b, a] is walked from the back, so a
        // is number 1, b is 2 and c is 3, and each added row goes to the end.
        if (kind.isNewestFirst) {
            std::for_each(found->rbegin(), found->rend(), add);
        } else {
            std::for_each(found->begin(), found->end(), add);
        }
        value.erase(field);
        writeRows(account, change);
    }
    // Comes after the lists have been erased, so that the text and the facts drawn from the
    // section are those of the section without them.
    writeSection(account, name, value, value.dump());
}

AccountStore::Transaction::Transaction(AccountStore& store, Kind kind) : store_(store) {
    // A reading transaction that wrote later could find that another had written first, and fail.
    store_.run(kind == Kind::Writing ? "BEGIN IMMEDIATE" : "BEGIN");
}

// Outside a transaction SQLite is in autocommit mode, so nothing happens after a successful
// commit, or when SQLite has already rolled back by itself. The call bypasses `run`, which throws,
// as a destructor must not while another exception is under way.
AccountStore::Transaction::~Transaction() {
    if (!sqlite3_get_autocommit(store_.database_))
        sqlite3_exec(store_.database_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void AccountStore::Transaction::commit() {
    store_.run("COMMIT");
}

/// The columns that make an account, in the order in which `accountOf` reads them.
#define ACCOUNT_COLUMNS "id, code, invitation"

// The account gets this store as its source and a pointer to its table of lists, so it must not
// outlive the store. A null code arrives as an empty string.
std::optional<Account> AccountStore::accountOf(const std::optional<Row>& row) {
    if (!row) return std::nullopt;
    return Account(std::stoi(row->at(0)), this, row->at(1), row->at(2), &indexes_.lists);
}

std::optional<Account> AccountStore::find(const std::string& device) {
    // The device is looked up by its digest, the form in which `create` stores it.
    return accountOf(run("SELECT " ACCOUNT_COLUMNS " FROM player WHERE device = ?", {digest(device)}));
}

std::optional<Account> AccountStore::find(int id) {
    return accountOf(run("SELECT " ACCOUNT_COLUMNS " FROM player WHERE id = ?", {std::to_string(id)}));
}

std::optional<Account> AccountStore::findByCode(const std::string& code) {
    return accountOf(run("SELECT " ACCOUNT_COLUMNS " FROM player WHERE code = ?", {code}));
}

std::optional<Account> AccountStore::newest() {
    // Seeded players have no device and are passed over.
    return accountOf(run("SELECT " ACCOUNT_COLUMNS " FROM player WHERE device IS NOT NULL ORDER BY id DESC LIMIT 1"));
}

Account AccountStore::create(const std::string& device) {
    // A device that already has an account breaks the unique column, and `run` throws.
    run("INSERT INTO player (device) VALUES (?)", {digest(device)});
    // The last row id belongs to this connection, so an insert by another connection cannot slip
    // in between.
    return giveCodes(static_cast<int>(sqlite3_last_insert_rowid(database_)));
}

Account AccountStore::createSeeded() {
    run("INSERT INTO player (device) VALUES (NULL)");
    return giveCodes(static_cast<int>(sqlite3_last_insert_rowid(database_)));
}

// Codes are the first characters of a keyed signature. For id 17 the search code signs
// "search17/0", and if another player has that code, "search17/1", and so on. The invitation signs
// "invite17/0", so neither code reveals the other or the id.
Account AccountStore::giveCodes(int id) {
    const auto codeOf = [&](const char* purpose, int attempt) {
        return secret_.sign(purpose + std::to_string(id) + "/" + std::to_string(attempt)).substr(0, kCodeLength);
    };
    // A code is a name that no one else may have.
    int attempt = 0;
    while (run("SELECT 1 FROM player WHERE code = ?", {codeOf("search", attempt)})) ++attempt;
    run("UPDATE player SET code = ?, invitation = ? WHERE id = ?",
        {codeOf("search", attempt), codeOf("invite", 0), std::to_string(id)});
    // Nothing is stored of it yet.
    Account account = *find(id);
    // Without a source the new account does not query for sections that cannot be there. `migrate`
    // calls this for the codes alone and drops the result.
    return {id, nullptr, account.code(), account.invitation(), &indexes_.lists};
}

std::vector<int> AccountStore::seededIds() {
    return ids("SELECT id FROM player WHERE device IS NULL ORDER BY id");
}

// The changes are collected once and used for both steps, so what is marked as saved is exactly
// what was written. If a write throws, the account still counts them as changed. The marking does
// not wait for an enclosing transaction: after a rollback the account no longer agrees with the
// file.
void AccountStore::save(Account& account) {
    const std::vector<Account::Change> changes = account.changes();
    const std::vector<Account::ListChange> rows = account.rowChanges();
    save(account.id(), changes, rows);
    account.saved(changes);
    account.saved(rows);
}

void AccountStore::save(int account, const std::vector<Account::Change>& changes,
                        const std::vector<Account::ListChange>& rows) {
    for (const Account::Change& change : changes) writeSection(account, change.name, change.value, change.text);
    for (const Account::ListChange& change : rows) writeRows(account, change);
}

// Applies the changes of one list in order, then updates its count and version once. The count is
// carried forward from the stored one, so the cost depends on the changed rows and not on the
// length of the list.
void AccountStore::writeRows(int account, const Account::ListChange& change) {
    const std::string id = std::to_string(account);
    int count = 0;
    if (const auto stored = run("SELECT count FROM list WHERE account = ? AND name = ?", {id, change.name}))
        count = std::stoi(stored->at(0));
    for (const RowChange& row : change.rows) {
        const std::string key = std::to_string(row.key);
        // Has to be asked before the row is written, as afterwards the answer would be lost.
        const bool wasThere =
            run("SELECT 1 FROM entry WHERE account = ? AND list = ? AND key = ?", {id, change.name, key}).has_value();
        if (!row.text) {
            run("DELETE FROM entry WHERE account = ? AND list = ? AND key = ?", {id, change.name, key});
        } else if (row.toEnd) {
            // The new place is one past the highest, or 1 in an empty list. A key that exists
            // moves to the end: with places 1, 2 and 3, putting the first again gives it 4. The
            // gap left behind does no harm, since readers use places only for their order.
            run("INSERT INTO entry (account, list, key, place, state) VALUES (?1, ?2, ?3, "
                "(SELECT coalesce(max(place), 0) + 1 FROM entry WHERE account = ?1 AND list = ?2), ?4) "
                "ON CONFLICT (account, list, key) DO UPDATE SET place = excluded.place, state = excluded.state",
                {id, change.name, key, *row.text});
        } else {
            // Keeps the row's place. It adds nothing, so a change that is not `toEnd` must be for
            // a row already stored.
            run("UPDATE entry SET state = ? WHERE account = ? AND list = ? AND key = ?",
                {*row.text, id, change.name, key});
        }
        // A new row gives 1 - 0 = 1, a rewritten one 1 - 1 = 0, a deleted one 0 - 1 = -1, and
        // deleting a missing one 0.
        count += (row.text ? 1 : 0) - (wasThere ? 1 : 0);
    }
    // The first write sets version 1, which differs from the 0 that `listVersion` gives for a list
    // never written, so even that write can be noticed.
    run("INSERT INTO list (account, name, version, count) VALUES (?1, ?2, 1, ?3) "
        "ON CONFLICT (account, name) DO UPDATE SET version = version + 1, count = ?3",
        {id, change.name, std::to_string(count)});
    // Some lists show their length on the card, which is kept up to date here so that `cards` need
    // not read `list`.
    if (const auto counter = indexes_.counters.find(change.name); counter != indexes_.counters.end())
        updateCard(id, {{counter->second, count}});
}

// Replaces only the given facts and keeps the others, which come from other sections and counters.
// A first card starts from `emptyCard`, so it has the default for every fact not yet set.
void AccountStore::updateCard(const std::string& account, const Json& facts) {
    const auto stored = run("SELECT facts FROM card WHERE account = ?", {account});
    Json card = stored ? Json::parse(stored->at(0)) : emptyCard();
    card.update(facts);
    run("INSERT INTO card (account, facts) VALUES (?1, ?2) ON CONFLICT (account) DO UPDATE SET facts = ?2",
        {account, card.dump()});
}

// `value` and `text` are two forms of the same state and must both be there or both be missing;
// missing means that the section is deleted. Marks, card facts and scores that come from the
// section are worked out anew at each write.
void AccountStore::writeSection(int account, const std::string& name, const std::optional<Json>& value,
                                const std::optional<std::string>& text) {
    const std::string id = std::to_string(account);
    if (text) {
        run("INSERT INTO section (account, name, state) VALUES (?1, ?2, ?3) "
            "ON CONFLICT (account, name) DO UPDATE SET state = ?3",
            {id, name, *text});
    } else {
        run("DELETE FROM section WHERE account = ? AND name = ?", {id, name});
    }
    if (const auto [first, last] = indexes_.markers.equal_range(name); first != last) {
        // The section's former marks go first, so that one it no longer gives does not linger.
        run("DELETE FROM mark WHERE account = ? AND source = ?", {id, name});
        for (auto marker = first; value && marker != last; ++marker) {
            // A mark is held once per account: one given twice, or already there from another
            // section, stays as first recorded.
            for (const std::string& mark : marker->second(*value))
                run("INSERT OR IGNORE INTO mark (mark, account, source) VALUES (?, ?, ?)", {mark, id, name});
        }
    }
    if (const auto [first, last] = indexes_.carders.equal_range(name); first != last) {
        Json facts = Json::object();
        // A deleted section is treated as an empty object, which puts its facts back to the values
        // they have in `emptyCard`. Where carders give the same fact, the later one wins.
        for (auto carder = first; carder != last; ++carder)
            facts.update(carder->second(value.value_or(Json::object())));
        updateCard(id, facts);
    }
    const auto [first, last] = indexes_.scorers.equal_range(name);
    if (first == last) return;
    // This runs even for a deleted section, so that its scores leave the rankings; hence the test
    // of `value` comes after it.
    run("DELETE FROM score WHERE account = ? AND source = ?", {id, name});
    if (!value) return;
    for (auto scorer = first; scorer != last; ++scorer) {
        for (const auto& [kind, score] : scorer->second(*value)) {
            // Zero or less is not stored: the account is then missing from the ranking, and
            // `score` gives none.
            if (score <= 0) continue;
            // One account has one score of a kind. Two sections giving it the same kind would
            // break the primary key, and the write would throw.
            run("INSERT INTO score (kind, account, value, source) VALUES (?, ?, ?, ?)",
                {kind, id, std::to_string(score), name});
        }
    }
}

std::optional<std::string> AccountStore::section(int account, const std::string& name) {
    const auto row = run("SELECT state FROM section WHERE account = ? AND name = ?", {std::to_string(account), name});
    if (!row) return std::nullopt;
    return row->at(0);
}

std::vector<std::pair<std::string, std::string>> AccountStore::sections(int account) {
    std::vector<std::pair<std::string, std::string>> sections;
    for (Row& row : query("SELECT name, state FROM section WHERE account = ?", {std::to_string(account)}))
        sections.emplace_back(std::move(row.at(0)), std::move(row.at(1)));
    return sections;
}

namespace {

// Expects the columns key, place and state in this order, as the three queries below select them.
// The place is read as a wider number than the key.
StoredRow storedRow(const std::vector<std::string>& row) {
    return {std::stoi(row.at(0)), std::stoll(row.at(1)), row.at(2)};
}

}  // namespace

std::optional<StoredRow> AccountStore::row(int account, const std::string& list, int key) {
    const auto found = run("SELECT key, place, state FROM entry WHERE account = ? AND list = ? AND key = ?",
                           {std::to_string(account), list, std::to_string(key)});
    if (!found) return std::nullopt;
    return storedRow(*found);
}

std::vector<StoredRow> AccountStore::rows(int account, const std::string& list) {
    std::vector<StoredRow> rows;
    for (const Row& row : query("SELECT key, place, state FROM entry WHERE account = ? AND list = ? ORDER BY place",
                                {std::to_string(account), list}))
        rows.push_back(storedRow(row));
    return rows;
}

// Skips by order and not by place: with places 2, 5 and 9, a skip of 1 gives the row at 5. None
// when the list has no more than `skip` rows.
std::optional<StoredRow> AccountStore::firstRow(int account, const std::string& list, int skip) {
    const auto found =
        run("SELECT key, place, state FROM entry WHERE account = ? AND list = ? ORDER BY place LIMIT 1 OFFSET ?",
            {std::to_string(account), list, std::to_string(skip)});
    if (!found) return std::nullopt;
    return storedRow(*found);
}

// Reads the count that `writeRows` maintains instead of counting entries; a list never written has
// 0.
int AccountStore::rowCount(int account, const std::string& list) {
    const auto found = run("SELECT count FROM list WHERE account = ? AND name = ?", {std::to_string(account), list});
    return found ? std::stoi(found->at(0)) : 0;
}

int AccountStore::lastKey(int account, const std::string& list) {
    const auto found =
        run("SELECT max(key) FROM entry WHERE account = ? AND list = ?", {std::to_string(account), list});
    // `max` over no rows still returns one row, holding null, which `query` turns into an empty
    // string; that means 0 here.
    return found && !found->at(0).empty() ? std::stoi(found->at(0)) : 0;
}

// The version is 0 for a list never written and rises by one with each `writeRows`.
int AccountStore::listVersion(int account, const std::string& list) {
    const auto found = run("SELECT version FROM list WHERE account = ? AND name = ?", {std::to_string(account), list});
    return found ? std::stoi(found->at(0)) : 0;
}

void AccountStore::played(const Account& account, Time time) {
    run("UPDATE player SET played_at = ? WHERE id = ?", {std::to_string(time), std::to_string(account.id())});
}

std::vector<int> AccountStore::byLastPlayed(int count, int skip) {
    // Players who have never played have time 0 and come last. The id settles ties, so pages do
    // not overlap while nothing changes: count 20 and skip 40 give the 41st to the 60th.
    return ids("SELECT id FROM player ORDER BY played_at DESC, id LIMIT ? OFFSET ?",
               {std::to_string(count), std::to_string(skip)});
}

std::vector<int> AccountStore::ranked(const std::string& kind, int count) {
    std::vector<int> ids;
    for (const auto& [id, score] : rankedScores(kind, count)) ids.push_back(id);
    return ids;
}

std::vector<std::pair<int, int>> AccountStore::rankedScores(const std::string& kind, int count) {
    std::vector<std::pair<int, int>> scores;
    for (const Row& row : query("SELECT account, value FROM score WHERE kind = ? ORDER BY value DESC, account LIMIT ?",
                                {kind, std::to_string(count)}))
        scores.emplace_back(std::stoi(row.at(0)), std::stoi(row.at(1)));
    return scores;
}

std::optional<int> AccountStore::score(const std::string& kind, int account) {
    const auto row = run("SELECT value FROM score WHERE kind = ? AND account = ?", {kind, std::to_string(account)});
    if (!row) return std::nullopt;
    return std::stoi(row->at(0));
}

// Counts strictly higher scores, so equal ones share a rank: among 50, 40, 40 and 10, a score of
// 40 has one above it. `count(*)` returns a row even when nothing matches, so the result can be
// read directly.
int AccountStore::countAbove(const std::string& kind, int score) {
    return std::stoi(
        run("SELECT count(*) FROM score WHERE kind = ? AND value > ?", {kind, std::to_string(score)})->at(0));
}

// The ids travel as one JSON array such as "[3,8]", so a single prepared statement serves any
// number of them. Unknown ids are missing from the result.
std::map<int, Json> AccountStore::cards(const std::vector<int>& ids) {
    std::map<int, Json> cards;
    for (const Row& row : query("SELECT player.id, code, facts FROM player LEFT JOIN card ON account = player.id "
                                "WHERE player.id IN (SELECT value FROM json_each(?))",
                                {Json(ids).dump()})) {
        // The outer join keeps players without a card; their facts come as an empty string and are
        // replaced by the defaults.
        Json card = row.at(2).empty() ? emptyCard() : Json::parse(row.at(2));
        // The code lives in `player` and is added on reading, so it is not part of the stored
        // facts.
        card[protocol::out::kFriendSearchCode] = row.at(1);
        cards.emplace(std::stoi(row.at(0)), std::move(card));
    }
    return cards;
}

// Built at the first call and kept, as it depends only on the indexes. Each carder is given an
// empty object and must cope with it; counters start at 0.
const Json& AccountStore::emptyCard() {
    if (!emptyCard_) {
        emptyCard_ = Json::object();
        for (const auto& [source, carder] : indexes_.carders) emptyCard_->update(carder(Json::object()));
        for (const auto& [list, fact] : indexes_.counters) (*emptyCard_)[fact] = 0;
    }
    return *emptyCard_;
}

bool AccountStore::hasMark(int account, const std::string& mark) {
    return run("SELECT 1 FROM mark WHERE mark = ? AND account = ?", {mark, std::to_string(account)}).has_value();
}

std::optional<std::string> AccountStore::findAnswer(const Account& account, const std::string& request) {
    // Requests are compared by digest, so the text of the request is not kept.
    auto row = run("SELECT body FROM answer WHERE account = ? AND request = ?",
                   {std::to_string(account.id()), digest(request)});
    if (!row) return std::nullopt;
    return std::move(row->at(0));
}

void AccountStore::saveAnswer(const Account& account, const std::string& request, const std::string& answer) {
    const std::string id = std::to_string(account.id());
    run("INSERT INTO answer (account, request, body) VALUES (?, ?, ?)", {id, digest(request), answer});
    // The subquery finds the newest answer past the first `kKeptAnswers`, the 201st, and that one
    // and all older ones go. With fewer answers it yields null, the comparison holds for no row,
    // and nothing is deleted.
    run("DELETE FROM answer WHERE account = ?1 AND id <= "
        "(SELECT id FROM answer WHERE account = ?1 ORDER BY id DESC LIMIT 1 OFFSET ?2)",
        {id, std::to_string(kKeptAnswers)});
}

// Compiles a statement on first use and keeps it for the life of the connection; `close` finalizes
// them. After a failure the entry stays null, so the next call tries again.
sqlite3_stmt* AccountStore::prepared(const char* sql) {
    sqlite3_stmt*& statement = statements_[sql];
    if (!statement &&
        sqlite3_prepare_v3(database_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(database_));
    return statement;
}

// Binds the values as text in order, runs the statement to its end and returns all rows as
// strings. Numbers are bound as text too, and the columns' integer type converts them when they
// are stored or compared.
std::vector<AccountStore::Row> AccountStore::query(const char* sql, std::initializer_list<std::string> values) {
    sqlite3_stmt* statement = prepared(sql);
    // Resets the statement on every way out, a throw included. One left midway would keep its read
    // of the file open and could not be bound anew.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> resetter(statement, sqlite3_reset);
    // A kept statement still has the values of its last run, and those point to strings that are
    // gone.
    sqlite3_clear_bindings(statement);
    int index = 0;
    for (const std::string& value : values) {
        // SQLite does not copy the strings; they live in the caller's list, which outlasts this
        // call. Parameters are numbered from 1.
        sqlite3_bind_text(statement, ++index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    }
    std::vector<Row> rows;
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            // Null and an empty string look the same to callers, which `lastKey` and `cards` rely
            // on.
            row.emplace_back(text ? text : "");
        }
    }
    // Also reached when another connection held the file beyond the busy timeout.
    if (result != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(database_));
    return rows;
}

// Gives the first row only, though the statement runs to its end. None when there is no row, as
// for plain writes and `BEGIN`, so callers may use it as a test of existence.
std::optional<AccountStore::Row> AccountStore::run(const char* sql, std::initializer_list<std::string> values) {
    std::vector<Row> found = query(sql, values);
    if (found.empty()) return std::nullopt;
    return std::move(found.front());
}

std::vector<int> AccountStore::ids(const char* sql, std::initializer_list<std::string> values) {
    std::vector<int> ids;
    for (const Row& row : query(sql, values)) ids.push_back(std::stoi(row.at(0)));
    return ids;
}

}  // namespace server
