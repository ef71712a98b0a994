#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>

#include "server/core/Account.h"

struct sqlite3;

namespace server {

/// The accounts and the answers last given to them, in SQLite. A device id is a credential, so only its digest is
/// stored. Throws `std::runtime_error` when the database fails.
class AccountStore {
public:
    explicit AccountStore(const std::filesystem::path& file);
    ~AccountStore();
    AccountStore(const AccountStore&) = delete;
    AccountStore& operator=(const AccountStore&) = delete;

    /// Rolls back unless it is committed.
    class Transaction {
    public:
        explicit Transaction(AccountStore& store);
        ~Transaction();
        void commit();

    private:
        AccountStore& store_;
    };

    std::optional<Account> find(const std::string& device);
    /// The account made last.
    std::optional<Account> newest();
    Account create(const std::string& device);
    void save(const Account& account);

    /// What `request` was answered with, if it is among the account's recent ones.
    std::optional<Json> findAnswer(const Account& account, const std::string& request);
    void saveAnswer(const Account& account, const std::string& request, const Json& answer);

private:
    using Row = std::vector<std::string>;
    /// Runs one statement and returns its first row.
    std::optional<Row> run(const char* sql, std::initializer_list<std::string> values = {});

    sqlite3* database_ = nullptr;
};

}  // namespace server
