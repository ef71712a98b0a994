#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>

#include "server/core/Account.h"
#include "server/core/Secret.h"

struct sqlite3;

namespace server {

/// The accounts and the answers last given to them, in SQLite. A device id is a credential, so only its digest is
/// stored. An account's codes are made when it is, keyed with the server's secret, and kept. Throws
/// `std::runtime_error` when the database fails.
class AccountStore {
public:
    AccountStore(const std::filesystem::path& file, const Secret& secret);
    ~AccountStore();
    AccountStore(const AccountStore&) = delete;
    AccountStore& operator=(const AccountStore&) = delete;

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
    void save(const Account& account);
    /// The same with the state as stored, printed already.
    void save(int id, const std::string& state);
    /// An account's state as stored.
    std::optional<std::string> stateOf(int id);

    /// What `request` was answered with, if it is among the account's recent ones.
    std::optional<Json> findAnswer(const Account& account, const std::string& request);
    /// `answer` is printed already.
    void saveAnswer(const Account& account, const std::string& request, const std::string& answer);

private:
    using Row = std::vector<std::string>;
    /// Runs one statement and returns its first row.
    std::optional<Row> run(const char* sql, std::initializer_list<std::string> values = {});
    /// The first column of every row of a statement without values.
    std::vector<int> ids(const char* sql);
    /// Gives the account of this row its codes, and returns it as it is now stored.
    Account giveCodes(int id);
    /// Accounts made before codes were kept keep the codes that other players know them by.
    void keepEarlierCodes();

    const Secret& secret_;
    sqlite3* database_ = nullptr;
};

}  // namespace server
