#include "server/core/AccountStore.h"

#include <sqlite3.h>

#include "server/core/Cipher.h"

namespace server {
namespace {

/// The columns that make an account, in the order in which `toAccount` reads them.
#define ACCOUNT_COLUMNS "id, state, code, invitation"

std::optional<Account> toAccount(const std::optional<std::vector<std::string>>& row) {
    if (!row) return std::nullopt;
    return Account(std::stoi(row->at(0)), Json::parse(row->at(1)), row->at(2), row->at(3));
}

constexpr std::size_t kCodeLength = 8;

/// The codes of accounts made before codes were keyed: a digest of a word and the id.
std::string earlierCode(const char* purpose, int id) {
    return digest(purpose + std::to_string(id)).substr(0, kCodeLength);
}

}  // namespace

AccountStore::AccountStore(const std::filesystem::path& file, const Secret& secret) : secret_(secret) {
    if (sqlite3_open(file.c_str(), &database_) != SQLITE_OK) {
        sqlite3_close(database_);
        throw std::runtime_error("cannot open " + file.string());
    }
    // Other connections, in other threads or processes, on the same file wait their turn rather than fail.
    sqlite3_busy_timeout(database_, 10'000);
    run("PRAGMA journal_mode = WAL");
    run("PRAGMA synchronous = NORMAL");
    run("CREATE TABLE IF NOT EXISTS account (id INTEGER PRIMARY KEY, device TEXT UNIQUE, state TEXT)");
    run("CREATE TABLE IF NOT EXISTS answer (id INTEGER PRIMARY KEY, account INTEGER, request TEXT, body TEXT)");
    // Without it, finding an answer again reads every stored answer of every player.
    run("CREATE INDEX IF NOT EXISTS answer_of_account ON answer (account, request)");
    keepEarlierCodes();
    run("CREATE INDEX IF NOT EXISTS account_by_code ON account (code)");
}

void AccountStore::keepEarlierCodes() {
    if (run("SELECT 1 FROM pragma_table_info('account') WHERE name = 'code'")) return;
    run("BEGIN");
    run("ALTER TABLE account ADD COLUMN code TEXT");
    run("ALTER TABLE account ADD COLUMN invitation TEXT");
    for (const int id : ids("SELECT id FROM account")) {
        run("UPDATE account SET code = ?, invitation = ? WHERE id = ?",
            {earlierCode("search", id), earlierCode("invite", id), std::to_string(id)});
    }
    run("COMMIT");
}

Account AccountStore::giveCodes(int id) {
    const auto codeOf = [&](const char* purpose, int attempt) {
        return secret_.sign(purpose + std::to_string(id) + "/" + std::to_string(attempt)).substr(0, kCodeLength);
    };
    // A code is a name that no one else may have.
    int attempt = 0;
    while (run("SELECT 1 FROM account WHERE code = ?", {codeOf("search", attempt)})) ++attempt;
    run("UPDATE account SET code = ?, invitation = ? WHERE id = ?",
        {codeOf("search", attempt), codeOf("invite", 0), std::to_string(id)});
    return *find(id);
}

AccountStore::~AccountStore() {
    sqlite3_close(database_);
}

AccountStore::Transaction::Transaction(AccountStore& store, Kind kind) : store_(store) {
    // A reading transaction that wrote later could find that another had written first, and fail.
    store_.run(kind == Kind::Writing ? "BEGIN IMMEDIATE" : "BEGIN");
}

AccountStore::Transaction::~Transaction() {
    if (!sqlite3_get_autocommit(store_.database_))
        sqlite3_exec(store_.database_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void AccountStore::Transaction::commit() {
    store_.run("COMMIT");
}

std::optional<Account> AccountStore::find(const std::string& device) {
    return toAccount(run("SELECT " ACCOUNT_COLUMNS " FROM account WHERE device = ?", {digest(device)}));
}

std::optional<Account> AccountStore::find(int id) {
    return toAccount(run("SELECT " ACCOUNT_COLUMNS " FROM account WHERE id = ?", {std::to_string(id)}));
}

std::optional<Account> AccountStore::findByCode(const std::string& code) {
    return toAccount(run("SELECT " ACCOUNT_COLUMNS " FROM account WHERE code = ?", {code}));
}

std::optional<Account> AccountStore::newest() {
    return toAccount(run("SELECT " ACCOUNT_COLUMNS " FROM account WHERE device IS NOT NULL ORDER BY id DESC LIMIT 1"));
}

Account AccountStore::create(const std::string& device) {
    run("INSERT INTO account (device, state) VALUES (?, '{}')", {digest(device)});
    return giveCodes(static_cast<int>(sqlite3_last_insert_rowid(database_)));
}

Account AccountStore::createSeeded() {
    run("INSERT INTO account (device, state) VALUES (NULL, '{}')");
    return giveCodes(static_cast<int>(sqlite3_last_insert_rowid(database_)));
}

std::vector<int> AccountStore::seededIds() {
    return ids("SELECT id FROM account WHERE device IS NULL ORDER BY id");
}

void AccountStore::save(const Account& account) {
    save(account.id(), account.toJson().dump());
}

void AccountStore::save(int id, const std::string& state) {
    run("UPDATE account SET state = ? WHERE id = ?", {state, std::to_string(id)});
}

std::optional<std::string> AccountStore::stateOf(int id) {
    const auto row = run("SELECT state FROM account WHERE id = ?", {std::to_string(id)});
    return row ? std::optional(row->at(0)) : std::nullopt;
}

std::optional<Json> AccountStore::findAnswer(const Account& account, const std::string& request) {
    const auto row = run("SELECT body FROM answer WHERE account = ? AND request = ?",
                         {std::to_string(account.id()), digest(request)});
    if (!row) return std::nullopt;
    return Json::parse(row->at(0));
}

void AccountStore::saveAnswer(const Account& account, const std::string& request, const std::string& answer) {
    const std::string id = std::to_string(account.id());
    run("INSERT INTO answer (account, request, body) VALUES (?, ?, ?)", {id, digest(request), answer});
    // The game refreshes every 20 s behind a retry dialog, so this covers one left open for more than an hour.
    run("DELETE FROM answer WHERE account = ?1 AND id <= "
        "(SELECT id FROM answer WHERE account = ?1 ORDER BY id DESC LIMIT 1 OFFSET 200)",
        {id});
}

std::optional<AccountStore::Row> AccountStore::run(const char* sql, std::initializer_list<std::string> values) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database_, sql, -1, &statement, nullptr);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, sqlite3_finalize);
    int index = 0;
    for (const std::string& value : values) {
        sqlite3_bind_text(statement, ++index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    }

    const int result = sqlite3_step(statement);
    if (result == SQLITE_DONE) return std::nullopt;
    if (result != SQLITE_ROW) throw std::runtime_error(sqlite3_errmsg(database_));
    Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.emplace_back(text ? text : "");
    }
    return row;
}

std::vector<int> AccountStore::ids(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database_, sql, -1, &statement, nullptr);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, sqlite3_finalize);
    std::vector<int> ids;
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) ids.push_back(sqlite3_column_int(statement, 0));
    if (result != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(database_));
    return ids;
}

}  // namespace server
