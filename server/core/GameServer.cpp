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

/// The seed of a batch's generator: the request signed with the server's secret, so that what a body draws cannot be
/// searched for outside; or, when a test fixes the seed, the request's digest and that seed.
std::seed_seq seedOf(const std::string& body, const Secret& secret, std::optional<unsigned> seed) {
    const std::string hash = seed ? digest(body) : secret.sign(body);
    std::vector<std::uint32_t> words;
    if (seed) words.push_back(*seed);
    for (std::size_t place = 0; place + 8 <= hash.size(); place += 8)
        words.push_back(static_cast<std::uint32_t>(std::stoul(hash.substr(place, 8), nullptr, 16)));
    return std::seed_seq(words.begin(), words.end());
}

}  // namespace

GameServer::GameServer(Options options, Rules rules)
    : options_(std::move(options)),
      secret_(options_.data, options_.seed),
      rules_(std::move(rules)),
      accounts_(databaseIn(options_.data), secret_, rules_.indexes()),
      masters_(options_.content / "masters"),
      resources_(options_.content / "resources") {
    rules_.checkHookNames();
    seedWorld();
}

void GameServer::seedWorld() {
    if (rules_.seededPlayers().empty() || !accounts_.seededIds().empty()) return;
    AccountStore::Transaction transaction(accounts_);
    // One moment for the whole world, so that what its players did keeps its order however long seeding takes.
    const Time seededAt = now();
    for (const Rules::Hook& maker : rules_.seededPlayers()) {
        std::seed_seq seed = seedOf("seeded", secret_, options_.seed);
        Batch batch(accounts_, rules_.sections(), accounts_.createSeeded(), seed);
        Call call = callFor(batch);
        call.now = seededAt;
        rules_.setUpAccount(call, Preset::Seeded);
        maker(call);
        batch.save();
    }
    transaction.commit();
}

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
    const bool isNew = !account;
    if (isNew) account = accounts_.create(device);
    if (auto earlier = accounts_.findAnswer(*account, body)) return *earlier;

    std::seed_seq seed = seedOf(body, secret_, options_.seed);
    Batch batch(accounts_, rules_.sections(), std::move(*account), seed);
    Call call = callFor(batch);
    if (isNew) setUpAccount(call);
    Json elements = rules_.perform(call, request.at("requests"));
    batch.save();
    accounts_.played(batch.caller(), now());
    accounts_.saveAnswer(batch.caller(), body, elements);
    transaction.commit();
    waitingPatches_.clear();
    return elements;
}

void GameServer::setUpAccount(Call& call) {
    rules_.setUpAccount(call, options_.preset);
    for (const Json& patch : waitingPatches_) call.account.merge(patch);
}

Json GameServer::develop(const std::string& route, const Json& body) {
    AccountStore::Transaction transaction(accounts_);
    std::optional<Account> account = accounts_.newest();
    require(account.has_value(), "まだアカウントがありません。", status::kBadRequest);
    std::seed_seq seed = seedOf(route + body.dump(), secret_, options_.seed);
    Batch batch(accounts_, rules_.sections(), std::move(*account), seed);
    Call call = callFor(batch);
    call.parameters = body;
    Json answer = rules_.developmentRoutes().at(route)(call, body);
    batch.save();
    transaction.commit();
    return answer;
}

Call GameServer::callFor(Batch& batch) {
    return {batch, batch.caller(), masters_, now(), address_};
}

Time GameServer::now() const {
    return stoppedAt_.value_or(std::time(nullptr)) + clockOffset_;
}

Json GameServer::accountState() {
    auto account = accounts_.newest();
    return account ? account->toJson() : Json();
}

void GameServer::patchAccount(const Json& patch) {
    if (auto account = accounts_.newest()) {
        AccountStore::Transaction transaction(accounts_);
        account->merge(patch);
        accounts_.save(*account);
        transaction.commit();
    } else {
        waitingPatches_.push_back(patch);
    }
}

}  // namespace server
