#include <gmock/gmock.h>

#include <sys/mman.h>

#include <cstring>
#include <ctime>

#include <fstream>

#include "engine/app/FrameMeter.h"
#include "engine/app/ResidentMemory.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/scene/LayerColor.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

/// The figures of one name, by key.
VariantMap figuresOf(const VariantList& figures, const std::string& name) {
    for (const Variant& entry : figures) {
        if (entry.asMap().at("name").asString() == name) return entry.asMap();
    }
    return {};
}

/// A name's building, 99th percentile and most draw calls.
void expectFigures(const VariantMap& figures, float build, float p99, int drawCalls) {
    EXPECT_FLOAT_EQ(figures.at("build_ms").asFloat(), build);
    EXPECT_FLOAT_EQ(figures.at("frame_ms_p99").asFloat(), p99);
    EXPECT_EQ(figures.at("draw_calls").asInt(), drawCalls);
}

}  // namespace

TEST(FrameMeter, SortsFramesByWhatCameToTheFrontAndForgetsWhatItGave) {
    FrameMeter meter;
    struct Frame {
        const char* name;
        float milliseconds;
        int drawCalls;
    };
    // "list" comes to the front in a slow frame, is built on in its eighth, then runs at 1 ms with one frame of 3;
    // a popup over it costs 40 ms to open; the list's return to the front is a building again; nameless frames count
    // for nothing.
    std::vector<Frame> frames{{"", 90, 99}, {"list", 30, 12}};
    for (int frame = 2; frame <= 200; ++frame) frames.push_back({"list", frame == 8 ? 45.0f : 1.0f, 10});
    frames.back().milliseconds = 3;
    frames.push_back({"popup", 40, 70});
    frames.push_back({"popup", 2, 70});
    frames.push_back({"list", 20, 10});
    for (const auto& [name, milliseconds, drawCalls] : frames) meter.add(name, milliseconds, drawCalls);

    const VariantList figures = meter.take();
    ASSERT_EQ(figures.size(), 2u);
    const VariantMap list = figuresOf(figures, "list"), popup = figuresOf(figures, "popup");
    EXPECT_EQ(list.at("frames").asInt(), 199);
    // The 45 ms frame is the one in a hundred; the 30 ms one that brought the list is not among them.
    expectFigures(list, 45, 3, 12);
    expectFigures(popup, 40, 2, 70);

    EXPECT_THAT(meter.take(), testing::IsEmpty());
    // Still in front: the frames of its building go on from before, and then a slow one is just a frame.
    for (int frame = 2; frame <= FrameMeter::kBuildingFrames; ++frame) meter.add("list", 1, 10);
    meter.add("list", 25, 10);
    const VariantMap later = figuresOf(meter.take(), "list");
    EXPECT_FLOAT_EQ(later.at("build_ms").asFloat(), 1);
    EXPECT_FLOAT_EQ(later.at("frame_ms_p99").asFloat(), 25);

    // Memory is the most of any one frame under the name, wherever it came.
    for (const float megabytes : {150.0f, 172.0f, 160.0f}) meter.add("list", 1, 10, megabytes);
    meter.add("popup", 1, 10, 190);
    const VariantList memory = meter.take();
    EXPECT_FLOAT_EQ(figuresOf(memory, "list").at("resident_mb").asFloat(), 172);
    EXPECT_FLOAT_EQ(figuresOf(memory, "popup").at("resident_mb").asFloat(), 190);
}

TEST(FrameMeter, AFrameThatBuildsAScreenOrPopupIsItsBuildingWhateverShowsInFront) {
    FrameMeter meter;
    for (int frame = 0; frame < 40; ++frame) meter.add("popup", 1, 20);
    // The next screen is built while the popup closes over the last; the popup's frames go on as before.
    meter.add("popup", 30, 25, 0, "next");
    for (int frame = 0; frame < 40; ++frame) meter.add("popup", 1, 20);
    // A popup that follows one of its kind comes to the front anew.
    meter.add("popup", 12, 20, 0, "popup");
    for (int frame = 0; frame < 40; ++frame) meter.add("popup", 1, 20);
    meter.add("next", 5, 10, 0, "next");
    meter.add("next", 1, 10);

    const VariantList figures = meter.take();
    const VariantMap popup = figuresOf(figures, "popup"), next = figuresOf(figures, "next");
    expectFigures(popup, 12, 1, 25);
    EXPECT_FLOAT_EQ(next.at("build_ms").asFloat(), 30);
    EXPECT_EQ(next.at("frames").asInt(), 1);
}

TEST(ResidentMemory, ABlockTakenAndGivenBackBetweenTwoReadingsCountsAndIsGoneFromTheNext) {
    constexpr std::size_t kBlock = 64 << 20;
    constexpr double kBlockMegabytes = 64;
    // Starts the system's high-water mark anew from what is resident now, as a measuring tool may.
    std::ofstream("/proc/self/clear_refs") << "5";
    ResidentMemory memory;
    memory.takeMegabytes();
    const double before = memory.takeMegabytes();
    {
        // Straight from the system, since an allocator may keep what is freed (the address sanitizer does).
        void* mapped = mmap(nullptr, kBlock, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        ASSERT_NE(mapped, MAP_FAILED);
        auto* block = static_cast<char*>(mapped);
        std::memset(block, 1, kBlock);
        // Keeps the pages from being optimised away.
        EXPECT_EQ(block[kBlock / 2], 1);
        munmap(mapped, kBlock);
    }
    const double during = memory.takeMegabytes();
    const double after = memory.takeMegabytes();

    EXPECT_GE(during, before + kBlockMegabytes * 0.9);
    EXPECT_LT(after, during - kBlockMegabytes * 0.5);
}

using FrameMeterRuntime = EngineTest;

TEST_F(FrameMeterRuntime, AHeadlessFrameCountsItsDrawingAndTheInputBeforeIt) {
    std::string name = "still";
    FrameMeter::setNamer([&name] { return name; });
    show(LayerColor::create({200, 0, 0, 255}, 100, 100));
    show(LayerColor::create({0, 0, 200, 255}, 50, 50));
    auto* keys = KeyListener::create();
    keys->onReleased = [&name](Key) {
        name = "opened";
        // Work, not a sleep: the meter counts the thread's processor time.
        const auto threadSeconds = [] {
            timespec now;
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
            return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
        };
        for (const double until = threadSeconds() + 0.03; threadSeconds() < until;) {
        }
    };
    scene()->getEventDispatcher()->addListener(keys, scene());

    EXPECT_THAT(runtime().getFrameMeter().take(), testing::IsEmpty());
    step(0.5);
    pressBack();
    step(0.5);
    const VariantList figures = runtime().getFrameMeter().take();
    FrameMeter::setNamer(nullptr);

    EXPECT_EQ(figuresOf(figures, "still").at("draw_calls").asInt(), runtime().countDrawCalls());
    EXPECT_GE(figuresOf(figures, "opened").at("build_ms").asFloat(), 30);
    EXPECT_LT(figuresOf(figures, "still").at("build_ms").asFloat(), 30);
}
