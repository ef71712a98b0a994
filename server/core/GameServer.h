#pragma once

#include <condition_variable>
#include <ctime>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <shared_mutex>
#include <thread>
#include <unordered_map>

#include "server/core/AccountStore.h"
#include "server/core/Resources.h"
#include "server/core/Rules.h"
#include "server/core/Secret.h"

namespace server {

struct Options {
    /// Where the accounts are kept.
    std::filesystem::path data;
    /// The built content: masters/, resources/ and web/.
    std::filesystem::path content;
    /// The pictures of `content` drawn again at twice the size, in the same places, for a screen that asks for them;
    /// none when not built.
    std::filesystem::path densePictures;
    Preset preset = Preset::New;
    /// Fixes the random choices, for tests; without it they are keyed with the secret of the data folder.
    std::optional<unsigned> seed;
    /// Holds the clock at this time, for tests, so that a run repeats whenever it runs; only `setNow` moves it then.
    std::optional<Time> clock;
};

/// The game's service, apart from HTTP: it turns request bodies into answer bodies. `answer` may be called from many
/// threads at once, and batches of different accounts are performed side by side; everything else is for tests, and
/// wants the server to itself (`pause`).
class GameServer {
public:
    GameServer(Options options, Rules rules);

    const Options& options() const { return options_; }
    Resources& resources() { return resources_; }
    const std::string& address() const { return address_; }
    void setAddress(const std::string& address);

    /// A batch's answer as it is sent, and what the front records of it.
    struct Answer {
        int status = status::kOk;
        std::string error;
        /// The answer's JSON, printed.
        std::string body;
    };
    /// Called with a batch's answer; with nothing when the server itself failed.
    using Answered = std::function<void(std::optional<Answer> answer)>;
    /// Runs work that was waiting, such as a batch whose players another batch held.
    using Runner = std::function<void(std::function<void()> work)>;

    /// Performs one batch, wholly or not at all, and calls `answered`, on this thread or, when the batch must wait for
    /// a player whom another batch holds, through the runner once she is free: no thread waits for her. A body that
    /// was performed before gets the same answer again.
    void answer(const std::string& body, Answered answered);
    /// The same, waiting for the answer. Throws `std::runtime_error` when the server failed.
    Answer answerNow(const std::string& body);
    /// The same, read.
    Json answer(const std::string& body);
    /// By default what waited runs on the thread that freed it.
    void setRunner(Runner runner) { runner_ = std::move(runner); }
    Answer errorAnswer(const GameError& error) const;

    // For tests.

    /// Holds every batch back for as long as it is kept, so that the rest of these can change the world.
    std::unique_lock<std::shared_mutex> pause() { return std::unique_lock(world_); }
    Time now() const;
    void setNow(Time time) { clockOffset_ += time - now(); }
    /// Holds the clock where it is, so that a second passing between two actions changes no time in their answers;
    /// `setNow` still moves it.
    void stopClock() { stoppedAt_ = std::time(nullptr); }
    /// The state of the newest account; null when there is none.
    Json accountState();
    /// Merges `patch` into the newest account or, when there is none yet, into the first one to be made.
    void patchAccount(const Json& patch);
    const Rules& rules() const { return rules_; }
    /// Runs a feature's route under /dev/ on the newest account, wholly or not at all. Throws `GameError`.
    Json develop(const std::string& route, const Json& body);
    /// Returns once at least `count` batches wait in a queue, holding no thread: for a player whom another batch holds,
    /// or for their turn to run alone.
    void waitUntilQueued(std::size_t count) { queued_.waitFor(count); }

private:
    /// A store for each thread that performs at a time, on the same file: one SQLite connection serves one thread.
    class Stores {
    public:
        Stores(std::filesystem::path file, const Secret& secret, Indexes indexes);
        ~Stores();

        /// A store that no other thread holds, given back when the lease ends.
        class Lease {
        public:
            Lease(Stores& stores, std::unique_ptr<AccountStore> store) : stores_(stores), store_(std::move(store)) {}
            Lease(Lease&&) = default;
            ~Lease();
            AccountStore& operator*() { return *store_; }

        private:
            Stores& stores_;
            std::unique_ptr<AccountStore> store_;
        };
        Lease lease();

    private:
        /// Copies the write-ahead log into the file on a thread of its own once a commit has filled it, rather than in
        /// that commit, which would keep its batch waiting for the disk.
        void checkpointWhenFull();

        std::filesystem::path file_;
        const Secret& secret_;
        /// What every store indexes of the sections (`Rules::indexes`).
        Indexes indexes_;
        std::mutex mutex_;
        std::vector<std::unique_ptr<AccountStore>> idle_;
        std::mutex logMutex_;
        std::condition_variable logFilled_;
        bool isLogFull_ = false;
        bool isStopping_ = false;
        std::thread checkpointer_;
    };

    /// How many batches wait in the queues below, for a test to wait on. Each queue counts under its own lock, so
    /// that the count never says more than is queued.
    class QueuedCount {
    public:
        void add(int change);
        void waitFor(std::size_t count);

    private:
        std::mutex mutex_;
        std::condition_variable changed_;
        std::ptrdiff_t count_ = 0;
    };

    /// Accounts held by batches that run again because another changed one of their accounts first: no other batch
    /// writes an account while one holds it, so that the second run is not overtaken in its turn. A batch that waits
    /// for accounts waits in a queue, not on a thread, and gets them in its turn: one that asked first is served
    /// first, so that a crowd writing to one player cannot starve any of its members, nor take every thread.
    class AccountLocks {
    public:
        explicit AccountLocks(QueuedCount& queued) : queued_(queued) {}

        using Then = std::function<void()>;
        /// Holds the accounts, all at once, as soon as no other batch holds any of them and none that asked before
        /// wants any of them, and then calls `then`: at once on this thread, or as one of what `release` returns.
        void hold(const std::set<int>& ids, Then then);
        /// Frees accounts that `hold` gave, and returns what may now go on, holding theirs.
        [[nodiscard]] std::vector<Then> release(const std::set<int>& ids);
        /// Whether a batch other than the one that holds `mine` holds the account.
        bool isHeldElsewhere(int id, const std::set<int>& mine);

    private:
        struct Waiting {
            std::set<int> ids;
            Then then;
        };
        bool isFree(const std::set<int>& ids, const std::set<int>& wanted) const;

        QueuedCount& queued_;
        std::mutex mutex_;
        std::set<int> held_;
        std::deque<Waiting> waiting_;
    };

    /// A batch on its way, from one run to the next.
    struct Job {
        std::string body;
        Json request;
        std::string device;
        Answered answered;
        /// What this run holds (`AccountLocks`).
        std::set<int> held;
        int run = 0;
    };

    /// How a batch performed beside the others went.
    struct Attempt {
        /// The answer's elements, printed.
        std::optional<std::string> elements;
        /// What it changed, when another batch changed some of it first.
        std::set<int> changed;
        bool isNew = false;
    };

    /// What a batch performed beside the others writes, given the connection that writes: its answer, or nothing when
    /// it was overtaken.
    using Write = std::function<std::optional<std::string>(AccountStore& writer)>;
    struct PendingWrite {
        Write write;
        std::optional<std::string> result = {};
        std::exception_ptr error = {};
        bool isDone = false;
    };

    /// Performs a run of the job beside the others, and then answers it, or waits without a thread for what its next
    /// run must hold, or for its turn to run alone.
    void perform(const std::shared_ptr<Job>& job);
    /// Runs the job alone once it has the writer's place, which it waits for in a queue, not on a thread.
    void performAloneInTurn(const std::shared_ptr<Job>& job);
    /// Runs the job alone in the writer's place, which it then leaves.
    void performAloneNow(const std::shared_ptr<Job>& job);
    /// Leaves the writer's place to the next: batches alone and groups of writes take turns, so that neither a crowd
    /// of new accounts nor a stream of writes keeps the other waiting longer than one turn.
    void leaveWriting(bool wasAlone);
    /// Answers with the elements printed, or with the failure.
    void answerJob(Job& job, std::optional<std::string> elements, std::exception_ptr failure);
    void runAll(std::vector<AccountLocks::Then> work);
    /// Writes in the store's writer's place. Whichever batch comes to write while no other is writing writes for every
    /// batch that waits, in one transaction, so that they share its cost; each is checked in turn against the store
    /// as the ones before it have left it.
    std::optional<std::string> writeTogether(AccountStore& store, Write write);
    void writeGroup(AccountStore& store, const std::vector<PendingWrite*>& group);
    /// Performs a batch of a known account without the writer's place, which it takes only to write what it changed,
    /// and only if no other batch has changed any of it meanwhile or holds any of it other than `held`.
    Attempt performBeside(AccountStore& store, const std::string& body, const Json& request, const std::string& device,
                          const std::set<int>& held);
    /// Performs a batch with the writer's place held throughout, and gives its elements printed.
    std::string performAlone(AccountStore& store, const std::string& body, const Json& request,
                             const std::string& device);
    void setUpAccount(Call& call);
    /// Makes the other players when the data has none.
    void seedWorld();
    /// A batch's generator. With a fixed seed, keyed with what the batch asks and the number of batches of its device
    /// that asked the same before it, so that a test repeats; otherwise with its body, signed.
    std::seed_seq seedFor(const std::string& body, const Json& request, const std::string& device);
    Call callFor(Batch& batch);

    Options options_;
    Secret secret_;
    Rules rules_;
    Stores stores_;
    /// Batches share it; tests that change the world take it whole.
    std::shared_mutex world_;
    /// The store's one writer, taken here so that the others wait on it without polling the file.
    std::mutex writing_;
    QueuedCount queued_;
    AccountLocks accountLocks_{queued_};
    std::mutex pendingMutex_;
    std::condition_variable written_;
    std::vector<PendingWrite*> pending_;
    /// Batches that wait for the writer's place to run alone, first come first.
    std::deque<std::shared_ptr<Job>> waitingAlone_;
    /// Whether the writer's place is taken, by a group of writes or a batch alone.
    bool isWriting_ = false;
    Masters masters_;
    Resources resources_;
    std::string address_;
    Time clockOffset_ = 0;
    std::optional<Time> stoppedAt_;
    /// Under a fixed seed, the batches performed so far by their device and what they asked.
    std::mutex seededMutex_;
    std::unordered_map<std::string, std::uint64_t> seededBatches_;
    std::vector<Json> waitingPatches_;
    Runner runner_ = [](std::function<void()> work) { work(); };
};

}  // namespace server
