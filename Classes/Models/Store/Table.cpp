/*
 * Builds and runs the SQL for one table, with a list of `Column`s deciding both the names in a
 * statement and the values bound to it. The rewriting methods are put together from `update`,
 * `remove` and `insertAll` inside one outer transaction. Each write first passes through
 * `changed`, which takes a new number from a count shared by the whole process, and `version`
 * reports it to readers that cache rows.
 */
#include "Models/Store/Table.h"

#include <mutex>
#include <unordered_map>

#include "UtilClasses/DBHelper.h"

namespace {

/// The version of each table written to, under its database's name and its own, and of each database made afresh,
/// under the database's name: all drawn from one count, so that none is ever given twice.
struct Versions {
    // Guards both members below, since `version` may be called on any thread.
    std::mutex mutex;
    std::uint64_t last = 0;
    std::unordered_map<std::string, std::uint64_t> byName;

    static Versions& get() {
        static Versions versions;
        return versions;
    }
};

std::string versionKey(const std::string& database, const std::string& table) {
    // The line break keeps the two names apart, so that "a" with "bc" and "ab" with "c" get
    // different keys, and a table's key differs from its database's.
    return database + '\n' + table;
}

/// Each column's name put into `pattern`, with commas between.
std::string listOf(const Columns& columns, const char* pattern) {
    // Columns `id` and `name` give "[id], [name]" with the pattern "[%s]", and "?, ?" with "?",
    // which ignores the name.
    std::string list;
    for (const Column& column : columns) list += (list.empty() ? "" : ", ") + engine::format(pattern, column.name());
    return list;
}

// The values follow the order of `columns`, as the names from `listOf` do; the "?"s are matched by
// position alone.
VariantList valuesOf(const Columns& columns, const VariantMap& entry) {
    VariantList values;
    values.reserve(columns.size());
    for (const Column& column : columns) values.push_back(column.valueFrom(entry));
    return values;
}

/// Whether a stored row holds what `entry` would write into it.
bool isStored(const Columns& columns, const VariantMap& row, const VariantMap& entry) {
    return std::ranges::all_of(
        columns, [&](const Column& column) { return getValue(row, column.name()) == column.valueFrom(entry); });
}

}  // namespace

Column Column::text(const char* name, const char* key) {
    Column column(name, key);
    column.isText_ = true;
    return column;
}

Column Column::fixed(const char* name, Variant value) {
    Column column(name);
    column.fixed_ = std::move(value);
    return column;
}

Variant Column::valueFrom(const VariantMap& entry) const {
    // Null marks a column that is not fixed, so its value is read from the entry.
    if (!fixed_.isNull()) return fixed_;
    return isText_ ? Variant(getString(entry, key_)) : Variant(getInt(entry, key_));
}

VariantList Table::rows(const std::string& clause, const VariantList& parameters) const {
    // Without this check a query would go to a database that does not exist yet.
    if (!DBHelper::isExistDatabase(database_)) return {};
    return DBHelper::executeSQL(database_, "select * from " + name_ + " " + clause, parameters);
}

VariantMap Table::row(const std::string& clause, const VariantList& parameters) const {
    const VariantList found = rows(clause, parameters);
    return found.empty() ? VariantMap() : found.front().asMap();
}

void Table::insertAll(const VariantList& entries, const Columns& columns) const {
    if (entries.empty()) return;
    const std::string sql =
        "insert or ignore into " + name_ + "(" + listOf(columns, "[%s]") + ") values(" + listOf(columns, "?") + ")";
    // Comes after the check for an empty list, so that inserting nothing leaves the version as it
    // was.
    changed();
    const DBHelper::Transaction transaction(database_);
    for (const Variant& entry : entries) {
        if (entry.isMap()) DBHelper::executeSQL(database_, sql, valuesOf(columns, entry.asMap()));
    }
}

void Table::rewrite(const VariantList& entries, const Columns& columns) const {
    // Opened before the delete so that the delete and the inserts take effect together; the
    // transaction in `insertAll` joins this one.
    const DBHelper::Transaction transaction(database_);
    remove();
    insertAll(entries, columns);
}

void Table::rewriteFromFirstChange(const VariantList& entries, const Columns& columns) const {
    rewriteLeaving(entries, columns, false);
}

void Table::rewriteRowByRow(const VariantList& entries, const Columns& columns) const {
    rewriteLeaving(entries, columns, true);
}

// Walks the stored rows and the entries side by side. With rows A, B, C and entries A, X, C,
// `updatesRows` turns B into X in place and keeps the rest; without it, A stays, B and C are
// deleted, and X and C are inserted. When all match, nothing is written and the version stays.
void Table::rewriteLeaving(const VariantList& entries, const Columns& columns, bool updatesRows) const {
    const DBHelper::Transaction transaction(database_);
    // The rowid is fetched under a name of its own so that a row can be addressed later, and
    // ordering by it gives the order of insertion that the entries are compared with.
    const VariantList stored = DBHelper::executeSQL(
        database_, "select rowid as [rowid_], " + listOf(columns, "[%s]") + " from " + name_ + " order by rowid");
    std::size_t row = 0;
    auto entry = entries.begin();
    for (; entry != entries.end() && row < stored.size(); ++entry) {
        // Skips the entry without moving to the next row, as `insertAll` would store no row for
        // it.
        if (!entry->isMap()) continue;
        const VariantMap& values = stored[row].asMap();
        if (!isStored(columns, values, entry->asMap())) {
            // Leaves `entry` and `row` at the first difference, where the delete and the insert
            // below take over.
            if (!updatesRows) break;
            update(entry->asMap(), columns, "where rowid = ?", {getValue(values, "rowid_")});
        }
        ++row;
    }
    // Removes stored rows from this point on: those after the difference, or those left over when
    // the entries ran out first. It must precede the insert, or the new rows would be deleted too.
    if (row < stored.size()) remove("where rowid >= ?", {getValue(stored[row].asMap(), "rowid_")});
    insertAll(VariantList(entry, entries.end()), columns);
}

void Table::update(const VariantMap& entry, const Columns& columns, const std::string& clause,
                   const VariantList& parameters) const {
    changed();
    VariantList values = valuesOf(columns, entry);
    // The "?"s of the set list come before those of the clause, so the clause's parameters go
    // last.
    values.insert(values.end(), parameters.begin(), parameters.end());
    DBHelper::executeSQL(database_, "update " + name_ + " set " + listOf(columns, "[%s] = ?") + " " + clause, values);
}

void Table::remove(const std::string& clause, const VariantList& parameters) const {
    changed();
    DBHelper::executeSQL(database_, "delete from " + name_ + " " + clause, parameters);
}

std::uint64_t Table::version() const {
    Versions& versions = Versions::get();
    const std::lock_guard lock(versions.mutex);
    const auto versionOf = [&](const std::string& key) {
        const auto found = versions.byName.find(key);
        return found == versions.byName.end() ? std::uint64_t{0} : found->second;
    };
    // The larger number is the later event, as both come from one count: a table written at 3 in a
    // database replaced at 5 reports 5, and its next write gives at least 6.
    return std::max(versionOf(versionKey(database_, name_)), versionOf(database_));
}

void Table::databaseReplaced(const std::string& database) {
    Versions& versions = Versions::get();
    const std::lock_guard lock(versions.mutex);
    versions.byName[database] = ++versions.last;
}

void Table::changed() const {
    Versions& versions = Versions::get();
    const std::lock_guard lock(versions.mutex);
    versions.byName[versionKey(database_, name_)] = ++versions.last;
}
