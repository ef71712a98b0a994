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
      stores_(databaseIn(options_.data), secret_, rules_.indexes()),
      masters_(options_.content / "masters"),
      resources_(options_.content / "resources") {
    rules_.checkHookNames();
    seedWorld();
}

GameServer::Stores::Lease GameServer::Stores::lease() {
    const std::lock_guard lock(mutex_);
    if (idle_.empty()) return {*this, std::make_unique<AccountStore>(file_, secret_, indexes_)};
    Lease lease(*this, std::move(idle_.back()));
    idle_.pop_back();
    return lease;
}

GameServer::Stores::Lease::~Lease() {
    if (!store_) return;
    const std::lock_guard lock(stores_.mutex_);
    stores_.idle_.push_back(std::move(store_));
}

void GameServer::seedWorld() {
    auto lease = stores_.lease();
    AccountStore& store = *lease;
    if (rules_.seededPlayers().empty() || !store.seededIds().empty()) return;
    AccountStore::Transaction transaction(store);
    // One moment for the whole world, so that what its players did keeps its order however long seeding takes.
    const Time seededAt = now();
    for (const Rules::Hook& maker : rules_.seededPlayers()) {
        std::seed_seq seed = seedOf("seeded", secret_, options_.seed);
        Batch batch(store, rules_.sections(), store.createSeeded(), seed);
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

GameServer::AccountLocks::Holding::Holding(AccountLocks& locks, std::set<int> ids)
    : locks_(locks), ids_(std::move(ids)) {
    if (ids_.empty()) return;
    std::unique_lock lock(locks_.mutex_);
    // All at once, so that no two batches each hold what the other waits for.
    locks_.freed_.wait(
        lock, [this] { return std::ranges::none_of(ids_, [this](int id) { return locks_.held_.contains(id); }); });
    locks_.held_.insert(ids_.begin(), ids_.end());
}

GameServer::AccountLocks::Holding::~Holding() {
    if (ids_.empty()) return;
    const std::lock_guard lock(locks_.mutex_);
    for (const int id : ids_) locks_.held_.erase(id);
    locks_.freed_.notify_all();
}

bool GameServer::AccountLocks::isHeldElsewhere(int id, const std::set<int>& mine) {
    const std::lock_guard lock(mutex_);
    return held_.contains(id) && !mine.contains(id);
}

Json GameServer::perform(const std::string& body) {
    const Json request = parseBatch(body);
    const std::string device = deviceOf(request.at("header"));
    const std::shared_lock world(world_);
    auto store = stores_.lease();
    // A batch that another overtook runs again holding what it changed, which it then cannot lose; a few times over,
    // should it reach more, and at last alone.
    constexpr int kRunsBeside = 4;
    std::set<int> held;
    for (int run = 0; run < kRunsBeside; ++run) {
        const AccountLocks::Holding holding(accountLocks_, held);
        Attempt attempt = performBeside(*store, body, request, device, held);
        if (attempt.elements) return std::move(*attempt.elements);
        if (attempt.isNew) break;
        held.insert(attempt.changed.begin(), attempt.changed.end());
    }
    const std::lock_guard writing(writing_);
    return performAlone(*store, body, request, device);
}

GameServer::Attempt GameServer::performBeside(AccountStore& store, const std::string& body, const Json& request,
                                              const std::string& device, const std::set<int>& held) {
    AccountStore::Transaction reading(store, AccountStore::Transaction::Kind::Reading);
    std::optional<Account> account = store.find(device);
    if (!account) return {.isNew = true};
    if (auto earlier = store.findAnswer(*account, body)) return {.elements = std::move(earlier)};

    std::seed_seq seed = seedOf(body, secret_, options_.seed);
    Batch batch(store, rules_.sections(), std::move(*account), seed);
    Call call = callFor(batch);
    Json elements = rules_.perform(call, request.at("requests"));
    reading.commit();
    const std::vector<Batch::Change> changes = batch.changes();
    const std::vector<Batch::MarkRead>& marks = batch.marksRead();
    const std::string answer = elements.dump();

    std::optional<Json> written = writeTogether(store, [&](AccountStore& writer) -> std::optional<Json> {
        // The same body, sent twice at once, was answered while this one was performed.
        if (auto earlier = writer.findAnswer(batch.caller(), body)) return earlier;
        const bool isHeld = std::ranges::any_of(
            changes, [&](const Batch::Change& change) { return accountLocks_.isHeldElsewhere(change.id, held); });
        if (isHeld || !Batch::isCurrent(writer, changes, marks)) return std::nullopt;
        Batch::save(writer, changes);
        writer.played(batch.caller(), call.now);
        writer.saveAnswer(batch.caller(), body, answer);
        waitingPatches_.clear();
        return std::move(elements);
    });
    if (written) return {.elements = std::move(written)};
    Attempt overtaken;
    for (const Batch::Change& change : changes) overtaken.changed.insert(change.id);
    return overtaken;
}

std::optional<Json> GameServer::writeTogether(AccountStore& store, Write write) {
    PendingWrite mine{.write = std::move(write)};
    std::unique_lock lock(pendingMutex_);
    pending_.push_back(&mine);
    while (!mine.isDone) {
        if (isWriting_) {
            written_.wait(lock);
            continue;
        }
        isWriting_ = true;
        const std::vector<PendingWrite*> group = std::exchange(pending_, {});
        lock.unlock();
        writeGroup(store, group);
        lock.lock();
        for (PendingWrite* pending : group) pending->isDone = true;
        isWriting_ = false;
        written_.notify_all();
    }
    if (mine.error) std::rethrow_exception(mine.error);
    return std::move(mine.result);
}

void GameServer::writeGroup(AccountStore& store, const std::vector<PendingWrite*>& group) {
    const std::lock_guard writing(writing_);
    try {
        AccountStore::Transaction transaction(store);
        for (PendingWrite* pending : group) pending->result = pending->write(store);
        transaction.commit();
    } catch (...) {
        // The store failed: none of the group is written.
        for (PendingWrite* pending : group) pending->error = std::current_exception();
    }
}

Json GameServer::performAlone(AccountStore& store, const std::string& body, const Json& request,
                              const std::string& device) {
    AccountStore::Transaction transaction(store);
    std::optional<Account> account = store.find(device);
    const bool isNew = !account;
    if (isNew) account = store.create(device);
    if (auto earlier = store.findAnswer(*account, body)) return *earlier;

    std::seed_seq seed = seedOf(body, secret_, options_.seed);
    Batch batch(store, rules_.sections(), std::move(*account), seed);
    Call call = callFor(batch);
    if (isNew) setUpAccount(call);
    Json elements = rules_.perform(call, request.at("requests"));
    batch.save();
    store.played(batch.caller(), call.now);
    store.saveAnswer(batch.caller(), body, elements.dump());
    transaction.commit();
    waitingPatches_.clear();
    return elements;
}

void GameServer::setUpAccount(Call& call) {
    rules_.setUpAccount(call, options_.preset);
    for (const Json& patch : waitingPatches_) call.account.merge(patch);
}

Json GameServer::develop(const std::string& route, const Json& body) {
    auto lease = stores_.lease();
    AccountStore& store = *lease;
    AccountStore::Transaction transaction(store);
    std::optional<Account> account = store.newest();
    require(account.has_value(), "まだアカウントがありません。", status::kBadRequest);
    std::seed_seq seed = seedOf(route + body.dump(), secret_, options_.seed);
    Batch batch(store, rules_.sections(), std::move(*account), seed);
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
    auto lease = stores_.lease();
    auto account = (*lease).newest();
    return account ? account->toJson() : Json();
}

void GameServer::patchAccount(const Json& patch) {
    auto lease = stores_.lease();
    AccountStore& store = *lease;
    if (auto account = store.newest()) {
        AccountStore::Transaction transaction(store);
        account->merge(patch);
        store.save(*account);
        transaction.commit();
    } else {
        waitingPatches_.push_back(patch);
    }
}

}  // namespace server
