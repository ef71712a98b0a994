#pragma once

#include <cstdint>

#include "UtilClasses/Prelude.h"

/// Says where a column's value comes from: `{"item_id", "item_mst_id"}` reads an integer under that key of an entry.
/// Without a key, the column's own name is the key.
class Column {
public:
    Column(const char* name, const char* key = nullptr) : name_(name), key_(key ? key : name) {}
    static Column text(const char* name, const char* key = nullptr);
    /// The same value in every row.
    static Column fixed(const char* name, Variant value);

    const char* name() const { return name_; }
    bool isText() const { return isText_; }
    Variant valueFrom(const VariantMap& entry) const;

private:
    const char* name_;
    const char* key_;
    bool isText_ = false;
    Variant fixed_;
};

using Columns = std::vector<Column>;

/// One table of a local database. Each operation is one transaction, or joins the one that is open.
/// A `clause` is the rest of a statement ("where id = ? order by date"), with `parameters` for its "?"s.
class Table {
public:
    Table(std::string database, std::string name) : database_(std::move(database)), name_(std::move(name)) {}

    /// Each row is a map by column name. A database that has not been created yet has none.
    VariantList rows(const std::string& clause = {}, const VariantList& parameters = {}) const;
    /// The first of them; empty when there is none.
    VariantMap row(const std::string& clause = {}, const VariantList& parameters = {}) const;

    /// Adds a row for each map in `entries`. Of two rows with one primary key, the first stays.
    void insertAll(const VariantList& entries, const Columns& columns) const;
    void insert(const VariantMap& entry, const Columns& columns) const { insertAll({Variant(entry)}, columns); }
    /// Empties the table, then `insertAll`.
    void rewrite(const VariantList& entries, const Columns& columns) const;
    /// Leaves the rows that `rewrite` would, in the same order, but writes only from the first row that differs from
    /// its entry: an answer that repeats or extends the last one writes little.
    void rewriteFromFirstChange(const VariantList& entries, const Columns& columns) const;
    /// Leaves the rows that `rewrite` would, in the same order, writing only the rows that differ from their entries,
    /// each where it lies: an answer that changes one row in the middle writes that row alone. Only for a table
    /// without a unique column, where a row may take a value that a later one still holds.
    void rewriteRowByRow(const VariantList& entries, const Columns& columns) const;
    void update(const VariantMap& entry, const Columns& columns, const std::string& clause = {},
                const VariantList& parameters = {}) const;
    void remove(const std::string& clause = {}, const VariantList& parameters = {}) const;

    /// Differs from any earlier value once the table may have changed, by a write or by its database being made
    /// afresh, so that a reader may keep what it made of the rows until then. Any thread.
    std::uint64_t version() const;
    /// The database was made afresh, or emptied: every table of it counts as changed.
    static void databaseReplaced(const std::string& database);

private:
    /// Keeps the rows that hold their entries' values and writes the first that does not, then either goes on to the
    /// next (`updatesRows`) or writes all the rest.
    void rewriteLeaving(const VariantList& entries, const Columns& columns, bool updatesRows) const;
    void changed() const;

    std::string database_;
    std::string name_;
};
