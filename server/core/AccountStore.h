#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>

#include "server/core/Account.h"
#include "server/core/Secret.h"

struct sqlite3;
struct sqlite3_stmt;

namespace server {

/// What a section gives the rankings: a score by its kind, such as "charm". Only scores above 0 are ranked.
using Scores = std::vector<std::pair<std::string, int>>;
/// Reads the scores from a section's JSON, by the section's name.
using Scorers = std::multimap<std::string, std::function<Scores(const Json& section)>>;
/// Reads from a section's JSON what other players' lists show of the player, by the section's name.
using Carders = std::multimap<std::string, std::function<Json(const Json& section)>>;
/// Reads from a section's JSON the marks that it puts on the player, such as "blocks 12", by the section's name.
using Markers = std::multimap<std::string, std::function<std::vector<std::string>(const Json& section)>>;

/// What the store keeps indexed of the sections, read from each whenever it is stored, and the lists that it keeps as
/// rows.
struct Indexes {
    Scorers scorers;
    Carders carders;
    Markers markers;
    ListTable lists;
    /// The facts of the card that count the entries of a list, by the list's name.
    std::map<std::string, std::string> counters;
};

/// The accounts and the answers last given to them, in SQLite. Each section of an account is a row of its own, so that
/// a batch reads and writes only what it touches, and what the other players are found by (code, scores, when they last
/// played) are indexed columns. A device id is a credential, so only its digest is stored. An account's codes are made
/// when it is, keyed with the server's secret, and kept. Each thread opens an
/// instance of its own on the same file; a writer waits for another's transaction rather than failing. Throws
/// `std::runtime_error` when the database fails.
class AccountStore final : public SectionSource {
public:
    /// Told after each commit how many pages the write-ahead log holds.
    using LogGrown = std::function<void(int pages)>;

    /// Migrates a file in which each account was one document, once; a copy of the old file stays beside it until the
    /// migration has committed. With `logGrown`, the store leaves copying its log into the file to whoever is told,
    /// through `checkpoint`, rather than doing it in the commit that fills the log.
    AccountStore(const std::filesystem::path& file, const Secret& secret, Indexes indexes = {}, LogGrown logGrown = {});
    ~AccountStore() override;
    AccountStore(const AccountStore&) = delete;
    AccountStore& operator=(const AccountStore&) = delete;

    /// Copies what it can of the write-ahead log into the file, beside readers and writers, waiting for none. Returns
    /// false, having copied nothing, when another connection holds the log for a moment: one that copies it, or a
    /// commit that it caught in the middle of writing the log's header.
    bool checkpoint();

    /// Rolls back unless it is committed. One that only reads sees the store as it was when it began, beside others
    /// that read or write; one that writes takes the store's one writer's place at its start, waiting for it if need
    /// be.
    class Transaction {
    public:
        enum class Kind { Reading, Writing };
        explicit Transaction(AccountStore& store, Kind kind = Kind::Writing);
        ~Transaction();
        void commit();

    private:
        AccountStore& store_;
    };

    std::optional<Account> find(const std::string& device);
    std::optional<Account> find(int id);
    /// By `Account::code`.
    std::optional<Account> findByCode(const std::string& code);
    /// The player's account made last; the seeded players do not count.
    std::optional<Account> newest();
    Account create(const std::string& device);

    /// The other players that the server seeds, with no device to play them: a new one, and all of them in the order
    /// in which they were made.
    Account createSeeded();
    std::vector<int> seededIds();
    /// Writes the sections that changed, and the scores, cards and marks read from them.
    void save(Account& account);
    /// The same with changes worked out already, perhaps on another connection to the same file.
    void save(int account, const std::vector<Account::Change>& changes,
              const std::vector<Account::ListChange>& rows = {});

    /// The player played at `time`.
    void played(const Account& account, Time time);
    /// Players by when they last played, the latest first and then in the order in which they were made; the seeded
    /// players have never played.
    std::vector<int> byLastPlayed(int count, int skip);
    /// The first `count` players by a score, best first; equal scores by who came first.
    std::vector<int> ranked(const std::string& kind, int count);
    /// How many players have more than `score`.
    int countAbove(const std::string& kind, int score);
    /// The same as `ranked`, with each player's score.
    std::vector<std::pair<int, int>> rankedScores(const std::string& kind, int count);
    /// The player's score, if she has one above 0.
    std::optional<int> score(const std::string& kind, int account);
    /// What the lists show of those of these players who exist: the facts of every carder and her code
    /// ("friend_search_code"), by user id. A section that the player does not have gives the facts of an empty one.
    std::map<int, Json> cards(const std::vector<int>& ids);
    /// Whether the player's sections, as stored, put this mark on her.
    bool hasMark(int account, const std::string& mark);
    /// What the store indexes of the sections.
    const Indexes& indexes() const { return indexes_; }

    /// What `request` was answered with, if it is among the account's recent ones: the answer as it was printed.
    std::optional<std::string> findAnswer(const Account& account, const std::string& request);
    /// `answer` is printed already.
    void saveAnswer(const Account& account, const std::string& request, const std::string& answer);

    std::optional<std::string> section(int account, const std::string& name) override;
    std::vector<std::pair<std::string, std::string>> sections(int account) override;
    std::optional<StoredRow> row(int account, const std::string& list, int key) override;
    std::vector<StoredRow> rows(int account, const std::string& list) override;
    std::optional<StoredRow> firstRow(int account, const std::string& list, int skip) override;
    int rowCount(int account, const std::string& list) override;
    int lastKey(int account, const std::string& list) override;
    int listVersion(int account, const std::string& list) override;

private:
    using Row = std::vector<std::string>;
    /// The statement of `sql`, which is a literal, prepared once for the life of the connection.
    sqlite3_stmt* prepared(const char* sql);
    void close();
    /// Runs one statement and returns its first row. A null column reads as empty.
    std::optional<Row> run(const char* sql, std::initializer_list<std::string> values = {});
    /// Every row of a statement.
    std::vector<Row> query(const char* sql, std::initializer_list<std::string> values = {});
    std::vector<int> ids(const char* sql, std::initializer_list<std::string> values = {});
    void createTables();
    void migrate(const std::filesystem::path& file);
    /// Moves the lists that are kept as rows out of the sections that held them.
    void splitLists();
    /// Writes a section that may hold lists that are kept as rows, as a migration finds it.
    void storeWhole(int account, const std::string& name, Json value);
    void writeRows(int account, const Account::ListChange& change);
    /// Lays these facts over the player's card.
    void updateCard(const std::string& account, const Json& facts);
    void writeSection(int account, const std::string& name, const std::optional<Json>& value,
                      const std::optional<std::string>& text);
    std::optional<Account> accountOf(const std::optional<Row>& row);
    /// Gives the player of this row her codes, and returns her account as it is now stored.
    Account giveCodes(int id);
    /// The card of a player who has none of the sections that give it.
    const Json& emptyCard();

    const Secret& secret_;
    sqlite3* database_ = nullptr;
    std::map<const char*, sqlite3_stmt*> statements_;
    Indexes indexes_;
    std::optional<Json> emptyCard_;
    LogGrown logGrown_;
};

}  // namespace server
