#pragma once

#include "UtilClasses/Prelude.h"
#include "UtilClasses/StorageCheck.h"

/// The only way to SQLite. A database goes by its file name in the writable folder, and has one shared connection
/// that keeps its prepared statements. A file found damaged on opening is started afresh, since everything here can be
/// fetched or recorded again. Failures are logged. Thread-safe.
class DBHelper {
public:
    /// Holds a transaction open for as long as it lives, or until `commit`.
    class Transaction {
    public:
        explicit Transaction(std::string name) : name_(std::move(name)) { beginTransaction(name_); }
        ~Transaction() {
            if (!isEnded_) endTransaction(name_);
        }
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        /// Ends it now, and says why it was not stored, if it was not: see `endTransaction`.
        StorageCheck::Fault commit() {
            isEnded_ = true;
            return endTransaction(name_);
        }

    private:
        std::string name_;
        bool isEnded_ = false;
    };

    static std::string getDatabasePath(const std::string& name);
    static bool isExistDatabase(const std::string& name);
    /// False for a database that is missing, or that was started afresh because it was damaged.
    static bool hasTables(const std::string& name);
    /// Closes the connection and removes the file. False when there was none.
    static bool deleteDatabase(const std::string& name);
    static void closeAllDatabases();
    /// Replaces the database with what `build` makes of an empty one in memory, written to its file at once: a schema
    /// of many tables would otherwise be written page by page and journalled. Other threads wait until the file is
    /// there.
    static void createAfresh(const std::string& name, void (*build)());
    /// Makes in memory what the next `createAfresh` with the same build writes, so that it takes little time. `build`
    /// must make the same each time.
    static void prepareAfresh(const std::string& name, void (*build)());

    /// Transactions nest; only the outermost counts. A transaction is stored whole or not at all: once a statement in
    /// it fails for want of a writable disk (full, read-only or failing), it is rolled back, if SQLite has not done so
    /// itself, and the rest of its statements do not run. Ending it says why, if it was not stored; one inside another
    /// says whether it has failed so far.
    static void beginTransaction(const std::string& name);
    static StorageCheck::Fault endTransaction(const std::string& name);

    /// Runs the first statement of `sql` with `parameters` for its "?"s. Each row of a query is a map by column name.
    static VariantList executeSQL(const std::string& name, const std::string& sql, const VariantList& parameters = {});
    /// Prepares on a worker thread, one at a time, the statements that earlier runs prepared on the open database and
    /// this one has not yet, so that the first of each costs the frame that runs it no preparing. Every run adds those
    /// it prepares to the database's list; one that no longer prepares is dropped from it quietly. A database without a
    /// list of its own, as on a new install, starts from the one that the content ships for it, if any
    /// (`statements/NAME.txt`, one statement a line).
    static void prepareAhead(const std::string& name);
    /// Opens the database on a worker thread, if its file is there and it is not open yet, so that the first statement
    /// on it, such as one that stores an answer after the cache was cleared, does not open and check it in its frame;
    /// then prepares its statements, as `prepareAhead`.
    static void openAhead(const std::string& name);
    /// For text that comes partly from outside: it runs only if it is one statement that changes nothing.
    static VariantList executeReadOnlySQL(const std::string& name, const std::string& sql,
                                          const VariantList& parameters = {});
};
