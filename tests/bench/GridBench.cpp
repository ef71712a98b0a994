/*
 * Measures frames of a thumbnail grid that is kept scrolling between its pages. The screen builds
 * the grid at launch, and the loop then turns pages, ticks the runtime and records a frame. The
 * counters are read once after the last frame.
 */
#include <benchmark/benchmark.h>

#include "engine/app/Application.h"
#include "engine/app/Runtime.h"
#include "engine/scene/Director.h"
#include "tests/support/Paths.h"
#include "tests/support/ThumbnailOwner.h"

using namespace engine;

namespace {

class GridScreen : public Application {
public:
    explicit GridScreen(int count) : count_(count) {}

    bool applicationDidFinishLaunching() override {
        owner = make<ThumbnailOwner>(count_, "common/button/common_button_dustbox.png");
        Scene* scene = Scene::create();
        scene->addChild(owner);
        Director::getInstance()->runWithScene(scene);
        return true;
    }

    // Null until launch. The scene holds the reference that keeps it alive, so this pointer is
    // good only while the scene is.
    ThumbnailOwner* owner = nullptr;

private:
    int count_;
};

/// The main thread's work in a frame while the grid is paged to and fro. The thumbnails held may not grow with the
/// list.
void PageThroughGrid(benchmark::State& state) {
    constexpr int kFramesPerPage = 24;
    GridScreen screen(state.range(0));
    Runtime runtime(screen, {.assetsPath = test::buildFolder() / "content/assets", .headless = true});
    runtime.launch();
    KRTPageView* pager = screen.owner->pager();
    int frame = 0;
    int direction = 1;
    for (auto _ : state) {
        if (++frame % kFramesPerPage == 0) {
            // With no page ahead the direction flips before the scroll: on the last of five pages,
            // index 4, page 5 is missing, so the pager heads for 3.
            if (!pager->getPage(pager->getCurrentPageIndex() + direction)) direction = -direction;
            pager->scrollToPage(pager->getCurrentPageIndex() + direction);
        }
        runtime.tick(Runtime::kFrameSeconds);
        runtime.record(1);
    }
    int thumbnails = 0;
    // The thumbnails are counted under each page's first child, so a page must have one.
    for (const Node* page : pager->getPages()) thumbnails += page->getChildren().front()->getChildrenCount();
    state.counters["thumbnails"] = thumbnails;
    state.counters["draw_calls"] = runtime.countDrawCalls();
}
BENCHMARK(PageThroughGrid)->Arg(100)->Arg(1'000)->Unit(benchmark::kMicrosecond);

}  // namespace
