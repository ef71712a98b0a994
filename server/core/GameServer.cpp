#include "server/core/GameServer.h"

#include <cstdio>
#include <ctime>

#include "BuildSettings.h"
#include "server/core/Body.h"
#include "server/core/Cipher.h"

namespace server {
namespace {

/// The game echoes the token but starts every launch without one, so it proves nothing: the device id is the login.
constexpr char kToken[] = "development";

std::filesystem::path databaseIn(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    return folder / "accounts.db";
}

std::string deviceOf(const Json& header) {
    const auto cipher = fromBase64(header.at("uuid").get<std::string>());
    const auto device = cipher ? decipher(*cipher, settings::kRequestKey, header.at("iv")) : std::nullopt;
    require(device && !device->empty(), "端末を確認できませんでした。", status::kUnknownDevice);
    return *device;
}

Account patched(const Account& account, const Json& patch) {
    Json state = account.toJson();
    state.merge_patch(patch);
    return {account.id(), std::move(state)};
}

}  // namespace

GameServer::GameServer(Options options, Rules rules)
    : options_(std::move(options)),
      rules_(std::move(rules)),
      accounts_(databaseIn(options_.data)),
      masters_(options_.content / "masters"),
      resources_(options_.content / "resources"),
      random_(options_.seed) {}

void GameServer::setAddress(const std::string& address) {
    address_ = address;
    resources_.setAddress(address);
}

Json GameServer::answer(const std::string& body) {
    try {
        Json elements = perform(body);
        const Json header = {{"status", status::kOk},
                             {"token", kToken},
                             {"timestamp", now()},
                             {"resource_hash", resources_.hash()},
                             {"resource_url", resources_.versionUrl()}};
        return {{"header", header}, {"response", std::move(elements)}};
    } catch (const GameError& error) {
        return errorAnswer(error);
    } catch (const Json::exception& error) {
        // Only the kind of fault: the text of a parse error quotes the request, credentials included.
        std::fprintf(stderr, "server: bad request (JSON error %d)\n", error.id);
        return errorAnswer(GameError::badRequest());
    }
}

Json GameServer::errorAnswer(const GameError& error) const {
    const Json header = {
        {"status", error.status}, {"token", kToken}, {"timestamp", now()}, {"error_msg", error.message}};
    return {{"header", header}, {"response", Json::array()}};
}

Json GameServer::perform(const std::string& body) {
    const Json request = parseBatch(body);
    const std::string device = deviceOf(request.at("header"));

    AccountStore::Transaction transaction(accounts_);
    std::optional<Account> account = accounts_.find(device);
    if (!account) account = createAccount(device);
    if (auto earlier = accounts_.findAnswer(*account, body)) return *earlier;

    Call call = callFor(*account);
    Json elements = rules_.perform(call, request.at("requests"));
    accounts_.save(*account);
    accounts_.saveAnswer(*account, body, elements);
    transaction.commit();
    waitingPatches_.clear();
    return elements;
}

Account GameServer::createAccount(const std::string& device) {
    Account account = accounts_.create(device);
    Call call = callFor(account);
    rules_.setUpAccount(call, options_.preset);
    for (const Json& patch : waitingPatches_) account = patched(account, patch);
    return account;
}

Call GameServer::callFor(Account& account) {
    return {account, masters_, random_, now(), address_};
}

Time GameServer::now() const {
    return std::time(nullptr) + clockOffset_;
}

Json GameServer::accountState() {
    const auto account = accounts_.newest();
    return account ? account->toJson() : Json();
}

void GameServer::patchAccount(const Json& patch) {
    if (const auto account = accounts_.newest()) {
        accounts_.save(patched(*account, patch));
    } else {
        waitingPatches_.push_back(patch);
    }
}

}  // namespace server
