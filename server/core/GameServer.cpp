#include "server/core/GameServer.h"

#include <cstdio>
#include <ctime>
#include <future>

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
      resources_(options_.content / "resources"),
      stoppedAt_(options_.clock) {
    rules_.checkHookNames();
    seedWorld();
}

// SQLite's own measure of a full log.
constexpr int kFullLogPages = 1000;

GameServer::Stores::Stores(std::filesystem::path file, const Secret& secret, Indexes indexes)
    : file_(std::move(file)), secret_(secret), indexes_(std::move(indexes)) {
    checkpointer_ = std::thread([this] { checkpointWhenFull(); });
}

GameServer::Stores::~Stores() {
    std::unique_lock lock(logMutex_);
    isStopping_ = true;
    lock.unlock();
    logFilled_.notify_all();
    checkpointer_.join();
}

void GameServer::Stores::checkpointWhenFull() {
    // Made when first needed, once the file has been opened and migrated.
    std::unique_ptr<AccountStore> store;
    std::unique_lock lock(logMutex_);
    while (true) {
        logFilled_.wait(lock, [this] { return isLogFull_ || isStopping_; });
        if (isStopping_) return;
        isLogFull_ = false;
        lock.unlock();
        try {
            if (!store) store = std::make_unique<AccountStore>(file_, secret_, indexes_);
            // While another connection holds the log it copies nothing, and the next commit that fills it asks again.
            store->checkpoint();
        } catch (const std::exception& error) {
            // The next commit that fills the log asks again.
            std::fprintf(stderr, "server: a checkpoint failed: %s\n", error.what());
        }
        lock.lock();
    }
}

GameServer::Stores::Lease GameServer::Stores::lease() {
    const std::lock_guard lock(mutex_);
    const auto logGrown = [this](int pages) {
        if (pages < kFullLogPages) return;
        const std::lock_guard log(logMutex_);
        isLogFull_ = true;
        logFilled_.notify_one();
    };
    if (idle_.empty()) return {*this, std::make_unique<AccountStore>(file_, secret_, indexes_, logGrown)};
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

void GameServer::answer(const std::string& body, Answered answered) {
    auto job = std::make_shared<Job>(Job{.body = body, .answered = std::move(answered)});
    try {
        job->request = parseBatch(body);
        job->device = deviceOf(job->request.at("header"));
    } catch (...) {
        return answerJob(*job, std::nullopt, std::current_exception());
    }
    perform(job);
}

GameServer::Answer GameServer::answerNow(const std::string& body) {
    std::promise<std::optional<Answer>> promise;
    std::future<std::optional<Answer>> future = promise.get_future();
    answer(body, [&promise](std::optional<Answer> answer) { promise.set_value(std::move(answer)); });
    std::optional<Answer> answer = future.get();
    if (!answer) throw std::runtime_error("the server failed to perform a batch");
    return std::move(*answer);
}

Json GameServer::answer(const std::string& body) {
    return Json::parse(answerNow(body).body);
}

void GameServer::answerJob(Job& job, std::optional<std::string> elements, std::exception_ptr failure) {
    std::optional<Answer> answer;
    try {
        if (failure) std::rethrow_exception(failure);
        const Json header = {{"status", status::kOk},
                             {"token", kToken},
                             {"timestamp", now()},
                             {"resource_hash", resources_.hash()},
                             {"resource_url", resources_.versionUrl()}};
        // What printing {"header", "response"} would print, the elements as they were printed for the replays: a
        // list of a thousand rows is printed once.
        std::string text = "{\"header\":" + header.dump() + ",\"response\":";
        text.reserve(text.size() + elements->size() + 1);
        answer = Answer{.body = std::move(text.append(*elements).append("}"))};
    } catch (const GameError& error) {
        answer = errorAnswer(error);
    } catch (const Json::exception& error) {
        // Only the kind of fault: the text of a parse error quotes the request, credentials included.
        std::fprintf(stderr, "server: bad request (JSON error %d)\n", error.id);
        answer = errorAnswer(GameError::badRequest());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "server: a batch failed: %s\n", error.what());
    }
    job.answered(std::move(answer));
}

GameServer::Answer GameServer::errorAnswer(const GameError& error) const {
    const Json header = {
        {"status", error.status}, {"token", kToken}, {"timestamp", now()}, {"error_msg", error.message}};
    const Json answer = {{"header", header}, {"response", Json::array()}};
    return {.status = error.status,
            .error = error.message,
            .body = answer.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

void GameServer::QueuedCount::add(int change) {
    const std::lock_guard lock(mutex_);
    count_ += change;
    changed_.notify_all();
}

void GameServer::QueuedCount::waitFor(std::size_t count) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return count_ >= static_cast<std::ptrdiff_t>(count); });
}

bool GameServer::AccountLocks::isFree(const std::set<int>& ids, const std::set<int>& wanted) const {
    return std::ranges::none_of(ids, [&](int id) { return held_.contains(id) || wanted.contains(id); });
}

void GameServer::AccountLocks::hold(const std::set<int>& ids, Then then) {
    std::unique_lock lock(mutex_);
    std::set<int> wanted;
    for (const Waiting& waiting : waiting_) wanted.insert(waiting.ids.begin(), waiting.ids.end());
    // All at once, so that no two batches each hold what the other waits for.
    if (!isFree(ids, wanted)) {
        waiting_.push_back({ids, std::move(then)});
        return queued_.add(1);
    }
    held_.insert(ids.begin(), ids.end());
    lock.unlock();
    then();
}

std::vector<GameServer::AccountLocks::Then> GameServer::AccountLocks::release(const std::set<int>& ids) {
    const std::lock_guard lock(mutex_);
    for (const int id : ids) held_.erase(id);
    std::vector<Then> ready;
    // In the order in which they asked: what one that waits wants, no later one takes before it.
    std::set<int> wanted;
    for (auto waiting = waiting_.begin(); waiting != waiting_.end();) {
        if (isFree(waiting->ids, wanted)) {
            held_.insert(waiting->ids.begin(), waiting->ids.end());
            ready.push_back(std::move(waiting->then));
            waiting = waiting_.erase(waiting);
        } else {
            wanted.insert(waiting->ids.begin(), waiting->ids.end());
            ++waiting;
        }
    }
    queued_.add(-static_cast<int>(ready.size()));
    return ready;
}

bool GameServer::AccountLocks::isHeldElsewhere(int id, const std::set<int>& mine) {
    const std::lock_guard lock(mutex_);
    return held_.contains(id) && !mine.contains(id);
}

// A batch that another overtook runs again holding what it changed, which it then cannot lose; a few times over,
// should it reach more, and at last alone.
constexpr int kRunsBeside = 4;

void GameServer::perform(const std::shared_ptr<Job>& job) {
    Attempt attempt;
    std::exception_ptr failure;
    try {
        const std::shared_lock world(world_);
        auto store = stores_.lease();
        attempt = performBeside(*store, job->body, job->request, job->device, job->held);
    } catch (...) {
        failure = std::current_exception();
    }
    std::set<int> next = std::exchange(job->held, {});
    runAll(accountLocks_.release(next));
    if (attempt.elements || failure) return answerJob(*job, std::move(attempt.elements), failure);
    if (attempt.isNew || ++job->run == kRunsBeside) return performAloneInTurn(job);
    next.insert(attempt.changed.begin(), attempt.changed.end());
    job->held = std::move(next);
    accountLocks_.hold(job->held, [this, job] { perform(job); });
}

void GameServer::performAloneInTurn(const std::shared_ptr<Job>& job) {
    std::unique_lock lock(pendingMutex_);
    // Behind the writes that wait, whose writer takes the place and passes it on, and behind the others alone.
    if (isWriting_ || !pending_.empty() || !waitingAlone_.empty()) {
        waitingAlone_.push_back(job);
        return queued_.add(1);
    }
    isWriting_ = true;
    lock.unlock();
    performAloneNow(job);
}

void GameServer::performAloneNow(const std::shared_ptr<Job>& job) {
    std::optional<std::string> elements;
    std::exception_ptr failure;
    try {
        const std::shared_lock world(world_);
        auto store = stores_.lease();
        const std::lock_guard writing(writing_);
        elements = performAlone(*store, job->body, job->request, job->device);
    } catch (...) {
        failure = std::current_exception();
    }
    leaveWriting(true);
    answerJob(*job, std::move(elements), failure);
}

void GameServer::leaveWriting(bool wasAlone) {
    std::unique_lock lock(pendingMutex_);
    // Those of the group just written, and those that wait for the place.
    written_.notify_all();
    // Turns: after a group, the batch alone that waits longest; after a batch alone, the group that waits.
    if (!waitingAlone_.empty() && (!wasAlone || pending_.empty())) {
        std::shared_ptr<Job> next = std::move(waitingAlone_.front());
        waitingAlone_.pop_front();
        queued_.add(-1);
        lock.unlock();
        // The place passes to it.
        return runner_([this, next] { performAloneNow(next); });
    }
    isWriting_ = false;
}

void GameServer::runAll(std::vector<AccountLocks::Then> work) {
    for (AccountLocks::Then& then : work) runner_(std::move(then));
}

GameServer::Attempt GameServer::performBeside(AccountStore& store, const std::string& body, const Json& request,
                                              const std::string& device, const std::set<int>& held) {
    AccountStore::Transaction reading(store, AccountStore::Transaction::Kind::Reading);
    std::optional<Account> account = store.find(device);
    if (!account) return {.isNew = true};
    if (auto earlier = store.findAnswer(*account, body)) return {.elements = std::move(earlier)};

    std::seed_seq seed = seedFor(body, request, device);
    Batch batch(store, rules_.sections(), std::move(*account), seed);
    Call call = callFor(batch);
    std::string answer = rules_.perform(call, request.at("requests")).dump();
    reading.commit();
    const std::vector<Batch::Change> changes = batch.changes();
    const std::vector<Batch::MarkRead>& marks = batch.marksRead();

    std::optional<std::string> written = writeTogether(store, [&](AccountStore& writer) -> std::optional<std::string> {
        // The same body, sent twice at once, was answered while this one was performed.
        if (auto earlier = writer.findAnswer(batch.caller(), body)) return earlier;
        const bool isHeld = std::ranges::any_of(
            changes, [&](const Batch::Change& change) { return accountLocks_.isHeldElsewhere(change.id, held); });
        if (isHeld || !Batch::isCurrent(writer, changes, marks)) return std::nullopt;
        Batch::save(writer, changes);
        writer.played(batch.caller(), call.now);
        writer.saveAnswer(batch.caller(), body, answer);
        waitingPatches_.clear();
        return std::move(answer);
    });
    if (written) return {.elements = std::move(written)};
    Attempt overtaken;
    for (const Batch::Change& change : changes) overtaken.changed.insert(change.id);
    return overtaken;
}

std::optional<std::string> GameServer::writeTogether(AccountStore& store, Write write) {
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
        lock.unlock();
        leaveWriting(false);
        lock.lock();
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

std::string GameServer::performAlone(AccountStore& store, const std::string& body, const Json& request,
                                     const std::string& device) {
    AccountStore::Transaction transaction(store);
    std::optional<Account> account = store.find(device);
    const bool isNew = !account;
    if (isNew) account = store.create(device);
    if (auto earlier = store.findAnswer(*account, body)) return *earlier;

    std::seed_seq seed = seedFor(body, request, device);
    Batch batch(store, rules_.sections(), std::move(*account), seed);
    Call call = callFor(batch);
    if (isNew) setUpAccount(call);
    std::string elements = rules_.perform(call, request.at("requests")).dump();
    batch.save();
    store.played(batch.caller(), call.now);
    store.saveAnswer(batch.caller(), body, elements);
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

std::seed_seq GameServer::seedFor(const std::string& body, const Json& request, const std::string& device) {
    if (!options_.seed) return seedOf(body, secret_, std::nullopt);
    // A body differs at every run, by the time and the cipher's vector in its header, and so does a game's device. A
    // batch counts only those of its device that asked the same before it, so that one that a killed game may or may
    // not have sent moves no other.
    const std::string asked = request.at("requests").dump();
    std::uint64_t before = 0;
    {
        const std::lock_guard lock(seededMutex_);
        before = seededBatches_[digest(device + "\n" + asked)]++;
    }
    return seedOf(std::to_string(before) + "\n" + asked, secret_, options_.seed);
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
