/*
 * Keeps one row in an SQLite table for each thing seen: its type, and either a number in
 * `shown_id` or a text in `shown_text`. Both reading and writing make the table first when it is
 * missing, so no method has to be called before another. Nothing is cached here, so each question
 * is a query.
 */
#include "UtilClasses/ShownManager.h"

#include "UtilClasses/DBHelper.h"

namespace {

constexpr char kDatabase[] = "RevudaVezoruShown.db";
constexpr char kAddText[] = "insert into ShownList(type, shown_text) values(?, ?)";

void createTable() {
    DBHelper::executeSQL(kDatabase,
                         "create table if not exists ShownList "
                         "(id integer primary key autoincrement, type integer, shown_id integer, shown_text text)");
}

VariantList run(const char* sql, const VariantList& parameters) {
    createTable();
    return DBHelper::executeSQL(kDatabase, sql, parameters);
}

}  // namespace

ShownManager* ShownManager::getInstance() {
    static ShownManager instance;
    return &instance;
}

void ShownManager::initTable() {
    // `prepareInitTable` hands over the same `createTable`, so both describe one and the same
    // table.
    DBHelper::createAfresh(kDatabase, createTable);
}

void ShownManager::prepareInitTable() {
    DBHelper::prepareAfresh(kDatabase, createTable);
}

// The table has no unique key: adding a thing twice leaves two rows, and `remove` deletes both.
void ShownManager::add(ShownType type, int id) {
    run("insert into ShownList(type, shown_id) values(?, ?)", {type, id});
}

void ShownManager::add(ShownType type, const std::string& key) {
    run(kAddText, {type, key});
}

void ShownManager::add(ShownType type, const std::vector<std::string>& keys) {
    if (keys.empty()) return;
    createTable();
    // Stays in force until the function returns, so it spans all the inserts. The table is made
    // once, before it, rather than for every key.
    const DBHelper::Transaction transaction(kDatabase);
    for (const std::string& key : keys) DBHelper::executeSQL(kDatabase, kAddText, {type, key});
}

void ShownManager::remove(ShownType type, int id) {
    run("delete from ShownList where type = ? and shown_id = ?", {type, id});
}

void ShownManager::remove(ShownType type, const std::string& key) {
    run("delete from ShownList where type = ? and shown_text = ?", {type, key});
}

bool ShownManager::isShown(ShownType type, int id) {
    return !run("select shown_id from ShownList where type = ? and shown_id = ?", {type, id}).empty();
}

bool ShownManager::isShown(ShownType type, const std::string& key) {
    return !run("select shown_text from ShownList where type = ? and shown_text = ?", {type, key}).empty();
}

std::vector<std::string> ShownManager::getShownTextList(ShownType type) {
    std::vector<std::string> keys;
    // Gives one text a row in no promised order, so a key added twice comes twice;
    // `getShownTextSet` merges such repeats.
    for (const Variant& row : run("select shown_text from ShownList where type = ?", {type})) {
        keys.push_back(getString(row.asMap(), "shown_text"));
    }
    return keys;
}

std::unordered_set<std::string> ShownManager::getShownTextSet(ShownType type) {
    const std::vector<std::string> keys = getShownTextList(type);
    return {keys.begin(), keys.end()};
}
