/*
 * Checks the engine's base types by their visible effects: how a Variant converts and copies, when
 * a counted object dies, and how borrowed threads start and stop. Weak pointers act as probes in
 * the Ref tests, as they turn false once the object is gone. Latches order the thread tests'
 * checks.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <latch>
#include <vector>

#include "engine/base/BackgroundQueue.h"
#include "engine/base/Ref.h"
#include "engine/base/SpareThreads.h"
#include "engine/base/Variant.h"

namespace engine {
namespace {

// An inexact conversion gives the nearest usable value: -2.75 drops its fraction, 1e300 stops at
// INT_MAX, "12abc" keeps its leading 12.
TEST(Variant, ScalarsConvertLeniently) {
    const struct {
        Variant value;
        int integer;
        const char* text;
        bool truth;
    } cases[] = {
        {{}, 0, "", false},           {true, 1, "true", true},      {1234567.0, 1234567, "1234567", true},
        {-2.75, -2, "-2.75", true},   {0.1f, 0, "0.1", true},       {1e300, INT_MAX, "1e+300", true},
        {"12abc", 12, "12abc", true}, {"false", 0, "false", false}, {VariantList{1, 2}, 0, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.value.asInt(), c.integer);
        EXPECT_EQ(c.value.asString(), c.text);
        EXPECT_EQ(c.value.asBool(), c.truth);
    }
}

TEST(Variant, CopiesAreDeepAndAValueMayBeReplacedByItsOwnChild) {
    const Variant original = VariantMap{{"list", VariantList{1, 2}}};
    Variant copy = original;
    copy.editMap()["list"].editList().push_back(3);
    // The new value comes from inside the map being overwritten, so it must survive that map's
    // release.
    copy = getValue(copy.asMap(), "list");
    EXPECT_EQ(copy.asList().size(), 3u);
    EXPECT_EQ(getList(original.asMap(), "list").size(), 2u);
}

struct Thing : Ref {
    explicit Thing(bool initialises = true) : initialises(initialises) {}
    bool init() const { return initialises; }
    bool initialises;
};

TEST(Ref, AnObjectLivesUntilThePoolAndItsOwnersLetGo) {
    EXPECT_EQ(make<Thing>(false), nullptr);

    RefPtr<Thing> owner = make<Thing>();
    const WeakPtr<Thing> owned = owner;
    // Nothing but the pool holds this one, so the drain ends it.
    const WeakPtr<Thing> unowned = make<Thing>();
    drainAutoreleasePool();
    EXPECT_TRUE(owned);
    EXPECT_FALSE(unowned);
    owner.reset();
    EXPECT_FALSE(owned);
}

TEST(Ref, AGuardedCallKeepsItsOwnerAliveAndIsDroppedAfterwards) {
    // Adopted straight from new, the object has this one owner and no place in the pool. The reset
    // inside the first call would destroy it there but for the guard, and the second call finds it
    // gone.
    auto owner = RefPtr<Thing>::adopt(new Thing());
    const WeakPtr<Thing> weak = owner;
    int calls = 0;
    const auto call = guarded(owner, [&] {
        ++calls;
        owner.reset();
        EXPECT_TRUE(weak);
    });
    call();
    call();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine

TEST(SpareThreads, EachBodyRunsOnceAndStopsWhenItsThreadGoesWhetherOrNotOneWaited) {
    // Two wait; the third body has a thread of its own.
    engine::spareThreads::startAhead(2);
    std::atomic<int> started = 0, stopped = 0;
    std::latch allStarted(3);
    {
        std::vector<std::jthread> threads;
        for (int body = 0; body < 3; ++body) {
            threads.push_back(engine::spareThreads::run([&](std::stop_token stop) {
                ++started;
                allStarted.count_down();
                std::mutex mutex;
                std::unique_lock lock(mutex);
                // The predicate is always false, so only a stop request ends this wait.
                std::condition_variable_any().wait(lock, stop, [] { return false; });
                if (stop.stop_requested()) ++stopped;
            }));
        }
        allStarted.wait();
        EXPECT_EQ(started, 3);
        EXPECT_EQ(stopped, 0);
    }
    // Destroying the jthreads asked each to stop and joined it, so the count is final.
    EXPECT_EQ(stopped, 3);

    // A queue runs its jobs in turn on a thread that waited.
    engine::spareThreads::startAhead(1);
    std::vector<int> order;
    std::latch done(1);
    {
        engine::BackgroundQueue queue;
        // The loop changes job, so it is copied; order needs no lock, as the jobs run in turn and
        // it is read after the latch.
        for (int job = 0; job < 3; ++job) queue.add([&, job] { order.push_back(job); });
        queue.add([&] { done.count_down(); });
        done.wait();
    }
    EXPECT_EQ(order, (std::vector{0, 1, 2}));
}
