#include "UtilClasses/DBHelper.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <unordered_set>

#include "UtilClasses/Print.h"
#include "engine/base/BackgroundQueue.h"
#include "engine/base/FileUtils.h"

namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype([](sqlite3_stmt* statement) { sqlite3_finalize(statement); })>;
/// Closed once its statements are finalized too, whichever goes first.
using Handle = std::unique_ptr<sqlite3, decltype([](sqlite3* handle) { sqlite3_close_v2(handle); })>;

/// Room for every statement that the game runs on its largest database, about 230, and as many again.
constexpr std::size_t kStatementsKept = 512;
/// Fewer than the connection keeps, so that those prepared ahead leave room for the rest.
constexpr std::size_t kStatementsListed = 384;
constexpr char kListSuffix[] = "-statements";
/// Where the content keeps, for each database, the statements that the game's own runs prepare on it.
constexpr char kShippedLists[] = "statements/";

struct Connection {
    Handle handle;
    std::unordered_map<std::string, Statement> statements;
    int transactionDepth = 0;
    /// Why the open transaction was abandoned, if it was.
    StorageCheck::Fault abandoned = StorageCheck::Fault::None;
    /// Of the last statement run.
    int lastResult = SQLITE_OK;
};

std::recursive_mutex mutex;
std::map<std::string, Connection> connections;
/// A database being made in memory stands in for its file meanwhile.
struct {
    std::string path;
    Connection connection;
} building;

/// The texts of the statements prepared on a database, in a file beside it, so that a later run can prepare them before
/// it needs them. Each record ends in a zero byte, so that one cut short by the game's death is told apart.
struct Listing {
    bool isRead = false;
    /// In the file, or on their way there.
    std::unordered_set<std::string> texts;
    /// Prepared in this run, and perhaps not in the file.
    std::vector<std::string> unwritten;
    bool isWriting = false;
};
std::map<std::string, Listing> listings;

/// Reads and writes the lists, and prepares what they list, one job after another.
engine::BackgroundQueue& listWorker() {
    static engine::BackgroundQueue worker;
    return worker;
}

void removeFiles(const std::string& path) {
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) std::remove((path + suffix).c_str());
}

/// Whether SQLite finds the file damaged: not a database, a schema it cannot read, or pages that fail the check.
/// A file that is merely busy or unreadable for now is not.
bool isDamaged(sqlite3* handle) {
    sqlite3_stmt* raw = nullptr;
    int result = sqlite3_prepare_v2(handle, "PRAGMA quick_check", -1, &raw, nullptr);
    const Statement statement(raw);
    if (result == SQLITE_OK && (result = sqlite3_step(raw)) == SQLITE_ROW) {
        const auto* answer = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
        return !answer || std::strcmp(answer, "ok") != 0;
    }
    const int kind = result & 0xff;
    return kind == SQLITE_CORRUPT || kind == SQLITE_NOTADB;
}

/// Every database here holds what can be fetched or recorded again, so a damaged one is started afresh rather than
/// left failing at every launch.
Handle openHealthy(const std::string& path) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(path.c_str(), &opened);
    Handle handle(opened);
    if (result != SQLITE_OK || !isDamaged(opened)) return result == SQLITE_OK ? std::move(handle) : nullptr;
    handle.reset();
    Print::log("SQLite: %s is damaged, so it starts afresh", path.c_str());
    removeFiles(path);
    const int again = sqlite3_open(path.c_str(), &opened);
    handle.reset(opened);
    return again == SQLITE_OK ? std::move(handle) : nullptr;
}

/// Null when the file cannot be opened; the next call tries again.
Connection* openSharedDatabase(const std::string& name) {
    const std::string path = DBHelper::getDatabasePath(name);
    if (building.connection.handle && building.path == path) return &building.connection;
    if (const auto open = connections.find(path); open != connections.end()) return &open->second;

    Handle handle = openHealthy(path);
    if (!engine::verify(handle != nullptr, "DBを正常に開けませんでした")) return nullptr;
    sqlite3* opened = handle.get();
    LOG("open db %s succeeded.", path.c_str());
    // Everything here can be fetched again, so it has to survive the game's death but not the device's.
    sqlite3_exec(opened, "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
    // A write-ahead log: a rollback journal would be created and deleted again by every write, and checked for by
    // every read, which cost the frame that stores an answer more than the writing itself. It survives the game's
    // death as well.
    sqlite3_exec(opened, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
    return &(connections[path] = {std::move(handle)});
}

std::vector<std::string> textsOf(const std::string& records) {
    std::vector<std::string> texts;
    for (std::size_t start = 0, end; (end = records.find('\0', start)) != std::string::npos; start = end + 1) {
        texts.push_back(records.substr(start, end - start));
    }
    return texts;
}

std::string recordsOf(const std::vector<std::string>& texts) {
    std::string records;
    for (const std::string& text : texts) records.append(text).push_back('\0');
    return records;
}

/// On the list's worker: adds to the file what this run prepared that it lacks.
void writeListing(const std::string& path) {
    std::vector<std::string> added;
    {
        const std::lock_guard lock(mutex);
        Listing& listing = listings[path];
        listing.isWriting = false;
        for (std::string& text : std::exchange(listing.unwritten, {})) {
            if (listing.texts.size() < kStatementsListed && listing.texts.insert(text).second)
                added.push_back(std::move(text));
        }
    }
    if (added.empty()) return;
    if (FILE* file = std::fopen((path + kListSuffix).c_str(), "ab")) {
        const std::string records = recordsOf(added);
        std::fwrite(records.data(), 1, records.size(), file);
        std::fclose(file);
    }
}

void writeListingSoon(const std::string& path, Listing& listing) {
    if (!listing.isRead || listing.isWriting || listing.unwritten.empty()) return;
    listing.isWriting = true;
    listWorker().add([path] { writeListing(path); });
}

/// A statement prepared for the first time in this run goes on the database's list.
void noteStatement(const std::string& path, const std::string& sql) {
    Listing& listing = listings[path];
    if (listing.texts.contains(sql) || listing.unwritten.size() >= kStatementsListed) return;
    listing.unwritten.push_back(sql);
    writeListingSoon(path, listing);
}

/// Whether the open connection to `path` keeps the statement prepared now, or null when it has none. Prepared quietly:
/// a listed statement that no longer fits the database's tables is left off the list.
std::optional<bool> prepareListed(const std::string& path, const std::string& sql) {
    const std::lock_guard lock(mutex);
    const auto open = connections.find(path);
    if (open == connections.end() || open->second.statements.size() >= kStatementsKept - 1) return std::nullopt;
    Statement& statement = open->second.statements[sql];
    if (statement) return true;
    sqlite3_stmt* raw = nullptr;
    sqlite3_prepare_v2(open->second.handle.get(), sql.c_str(), -1, &raw, nullptr);
    statement.reset(raw);
    if (!statement) open->second.statements.erase(sql);
    return raw != nullptr;
}

/// The list that the game ships for a database, one statement a line, as records: on a new install, where the
/// database has no list of its own yet, the statements that its first answers need are prepared ahead all the same.
std::string shippedRecords(const std::string& name) {
    const std::string file = kShippedLists + name + ".txt";
    std::string records = engine::FileUtils::isFileExist(file) ? engine::FileUtils::getStringFromFile(file) : "";
    std::ranges::replace(records, '\n', '\0');
    return records;
}

/// On the list's worker: prepares what the file lists, or else what the content ships, one statement at a time so
/// that the connection is never held for long, then puts this run's own on the list. A file with records that no
/// longer prepare is written again without; the shipped list is written as the database's own, less those.
void prepareListing(const std::string& path, const std::string& name) {
    const std::string file = path + kListSuffix;
    const bool hasOwnList = engine::FileUtils::isFileExist(file);
    const std::string records = hasOwnList ? engine::FileUtils::getStringFromFile(file) : shippedRecords(name);
    const std::vector<std::string> listed = textsOf(records);
    std::vector<std::string> kept;
    // A record cut short would run into the next one added.
    bool isStale = recordsOf(listed).size() != records.size();
    for (auto text = listed.begin(); text != listed.end(); ++text) {
        const std::optional<bool> prepared =
            std::ranges::find(kept, *text) == kept.end() ? prepareListed(path, *text) : std::optional<bool>(false);
        // Gone, or as many kept as it may: the rest stay listed as they are.
        if (!prepared) {
            kept.insert(kept.end(), text, listed.end());
            break;
        }
        if (*prepared) kept.push_back(*text);
        isStale = isStale || !*prepared;
    }
    if (kept.size() > kStatementsListed) kept.resize(kStatementsListed);
    if (isStale || kept.size() < listed.size() || (!hasOwnList && !listed.empty())) {
        engine::FileUtils::writeFile(file + "-new", recordsOf(kept));
        std::rename((file + "-new").c_str(), file.c_str());
    }
    const std::lock_guard lock(mutex);
    // Closed meanwhile, perhaps with its files removed: the next run reads the list again.
    if (!connections.contains(path)) return;
    Listing& listing = listings[path];
    listing.isRead = true;
    listing.texts.insert(kept.begin(), kept.end());
    writeListingSoon(path, listing);
}

void logFailure(const Connection& connection, const std::string& sql) {
    Print::error("SQLite: %s: %s", sqlite3_errmsg(connection.handle.get()), sql.c_str());
}

/// A transaction whose statement could not be written is given up whole. SQLite rolls some back by itself and
/// undoes only the failed statement of others; either way none of it may commit without that statement.
void abandonTransaction(Connection& connection, StorageCheck::Fault fault) {
    connection.abandoned = fault;
    sqlite3* handle = connection.handle.get();
    if (!sqlite3_get_autocommit(handle)) sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
    Print::error("SQLite: the transaction is rolled back, since the disk cannot take it");
}

void noteResult(Connection& connection, int result) {
    connection.lastResult = result;
    if (connection.transactionDepth == 0 || connection.abandoned != StorageCheck::Fault::None) return;
    if (const auto fault = StorageCheck::ofSQLite(result); fault != StorageCheck::Fault::None)
        abandonTransaction(connection, fault);
}

Statement prepare(const Connection& connection, const std::string& sql, const char** rest = nullptr) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection.handle.get(), sql.c_str(), -1, &statement, rest) != SQLITE_OK)
        logFailure(connection, sql);
    return Statement(statement);
}

/// Prepares a statement that the connection keeps, noting a failure as `run` does.
Statement prepareKept(Connection& connection, const std::string& sql) {
    Statement statement = prepare(connection, sql);
    if (!statement) noteResult(connection, sqlite3_errcode(connection.handle.get()));
    return statement;
}

void replacePlaceholder(sqlite3_stmt* statement, const VariantList& parameters) {
    using enum Variant::Type;
    int index = 0;
    for (const Variant& value : parameters) {
        ++index;
        switch (value.getType()) {
            case Bool:
            case Integer: sqlite3_bind_int64(statement, index, value.asInt64()); break;
            case Float:
            case Double: sqlite3_bind_double(statement, index, value.asDouble()); break;
            case String: {
                const std::string text = value.asString();
                sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
                break;
            }
            default: engine::verify(false, "プレースホルダーを置き替えられない値が設定されています");
        }
    }
}

Variant getValueFromType(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: return sqlite3_column_int64(statement, column);
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        case SQLITE_TEXT: return reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        default: return {};
    }
}

VariantList run(Connection& connection, sqlite3_stmt* statement, const VariantList& parameters) {
    replacePlaceholder(statement, parameters);
    // Each row is a map by column name: the names are made once, in the map's order, so that every row's map is
    // filled from its end rather than searched and given new keys for each value.
    std::vector<std::pair<std::string, int>> columns;
    for (int column = 0; column < sqlite3_column_count(statement); ++column)
        columns.emplace_back(sqlite3_column_name(statement, column), column);
    // Of two columns of one name, the last stays, as it did when each replaced the one before.
    std::ranges::sort(columns, [](const auto& a, const auto& b) {
        return a.first < b.first || (a.first == b.first && a.second > b.second);
    });
    VariantList rows;
    int result;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        VariantMap row;
        for (const auto& [name, column] : columns)
            row.emplace_hint(row.end(), name, getValueFromType(statement, column));
        rows.emplace_back(std::move(row));
    }
    if (result != SQLITE_DONE) logFailure(connection, sqlite3_sql(statement));
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    noteResult(connection, result);
    return rows;
}

/// The bytes of the files that `prepareAfresh` made, until `createAfresh` writes them.
std::map<std::pair<std::string, void (*)()>, engine::Bytes> prepared;

/// What `build` makes of an empty database of that name, as the bytes of its file; empty when it cannot be made. The
/// file and its connection stay as they are.
engine::Bytes madeInMemory(const std::string& name, void (*build)()) {
    sqlite3* opened = nullptr;
    if (sqlite3_open(":memory:", &opened) != SQLITE_OK) {
        sqlite3_close(opened);
        return {};
    }
    building.path = DBHelper::getDatabasePath(name);
    building.connection = {Handle(opened)};
    build();
    sqlite3_int64 size = 0;
    unsigned char* serialized = sqlite3_serialize(opened, "main", &size, 0);
    engine::Bytes bytes(serialized, serialized ? serialized + size : serialized);
    sqlite3_free(serialized);
    // Its statements first: a connection with statements left is not closed.
    building.connection.statements.clear();
    building.connection.handle.reset();
    return bytes;
}

}  // namespace

std::string DBHelper::getDatabasePath(const std::string& name) {
    return engine::FileUtils::getWritablePath() + name;
}

bool DBHelper::isExistDatabase(const std::string& name) {
    return engine::FileUtils::isFileExist(getDatabasePath(name));
}

bool DBHelper::hasTables(const std::string& name) {
    return isExistDatabase(name) &&
           !executeSQL(name, "select name from sqlite_master where type = 'table' limit 1").empty();
}

bool DBHelper::deleteDatabase(const std::string& name) {
    const std::lock_guard lock(mutex);
    const std::string path = getDatabasePath(name);
    connections.erase(path);
    const bool removed = std::remove(path.c_str()) == 0;
    removeFiles(path);
    return removed;
}

void DBHelper::closeAllDatabases() {
    const std::lock_guard lock(mutex);
    connections.clear();
    listings.clear();
}

void DBHelper::prepareAfresh(const std::string& name, void (*build)()) {
    const std::lock_guard lock(mutex);
    engine::Bytes& bytes = prepared[{name, build}];
    if (bytes.empty()) bytes = madeInMemory(name, build);
}

void DBHelper::createAfresh(const std::string& name, void (*build)()) {
    const std::lock_guard lock(mutex);
    const std::string path = getDatabasePath(name);
    connections.erase(path);
    removeFiles(path);
    auto made = prepared.extract({name, build});
    const engine::Bytes bytes = made ? std::move(made.mapped()) : madeInMemory(name, build);
    if (!bytes.empty() && engine::FileUtils::writeFile(path, bytes)) return;
    Print::log("SQLite: %s is built in its file", path.c_str());
    removeFiles(path);
    build();
}

void DBHelper::beginTransaction(const std::string& name) {
    const std::lock_guard lock(mutex);
    Connection* connection = openSharedDatabase(name);
    if (!connection || connection->transactionDepth++ > 0) return;
    connection->abandoned = StorageCheck::Fault::None;
    executeSQL(name, "BEGIN TRANSACTION;");
}

StorageCheck::Fault DBHelper::endTransaction(const std::string& name) {
    using Fault = StorageCheck::Fault;
    const std::lock_guard lock(mutex);
    Connection* connection = openSharedDatabase(name);
    if (!connection) {
        const Fault fault = StorageCheck::check();
        return fault == Fault::None ? Fault::Failed : fault;
    }
    if (connection->transactionDepth > 0 && --connection->transactionDepth > 0) return connection->abandoned;
    // Rolled back already: there is nothing left to end.
    if (const Fault fault = std::exchange(connection->abandoned, Fault::None); fault != Fault::None) return fault;
    executeSQL(name, "END TRANSACTION;");
    if (connection->lastResult == SQLITE_DONE) return Fault::None;
    // Not committed, perhaps still open: what follows must not become part of it.
    const Fault fault = StorageCheck::ofSQLite(connection->lastResult);
    abandonTransaction(*connection, fault == Fault::None ? Fault::Failed : fault);
    return std::exchange(connection->abandoned, Fault::None);
}

VariantList DBHelper::executeSQL(const std::string& name, const std::string& sql, const VariantList& parameters) {
    const std::lock_guard lock(mutex);
    LOG("%s", sql.c_str());
    Connection* connection = openSharedDatabase(name);
    if (!connection) return {};
    // The rest of an abandoned transaction: nothing of it is stored, so nothing of it runs.
    if (connection->transactionDepth > 0 && connection->abandoned != StorageCheck::Fault::None) return {};
    if (connection->statements.size() >= kStatementsKept) connection->statements.clear();
    Statement& statement = connection->statements[sql];
    if (!statement) {
        statement = prepareKept(*connection, sql);
        if (statement && connection != &building.connection) noteStatement(getDatabasePath(name), sql);
    }
    return statement ? run(*connection, statement.get(), parameters) : VariantList();
}

void DBHelper::prepareAhead(const std::string& name) {
    const std::lock_guard lock(mutex);
    const std::string path = getDatabasePath(name);
    if (!connections.contains(path) || listings[path].isRead) return;
    listWorker().add([path, name] { prepareListing(path, name); });
}

void DBHelper::openAhead(const std::string& name) {
    listWorker().add([name] {
        {
            const std::lock_guard lock(mutex);
            if (!isExistDatabase(name) || !openSharedDatabase(name)) return;
        }
        // Its statements too: one opened anew, as after a clear, has none of them ready for the first answer.
        prepareAhead(name);
    });
}

VariantList DBHelper::executeReadOnlySQL(const std::string& name, const std::string& sql,
                                         const VariantList& parameters) {
    const std::lock_guard lock(mutex);
    Connection* connection = openSharedDatabase(name);
    if (!connection) return {};
    const char* rest = "";
    const Statement statement = prepare(*connection, sql, &rest);
    if (!statement) return {};
    if (!sqlite3_stmt_readonly(statement.get()) || rest[std::strspn(rest, " \t\r\n;")] != '\0') {
        Print::error("SQLite: not a single query: %s", sql.c_str());
        return {};
    }
    return run(*connection, statement.get(), parameters);
}
