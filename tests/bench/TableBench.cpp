/*
 * Times one frame of a headless scroll through a table of 100 and of 10,000 rows, so that the two
 * costs can be compared. LongList is both the application that puts the table on screen and the
 * data source that fills its cells. It reuses a cell when the table has one to give back and
 * counts those it must create, which ScrollTable reports beside the draw calls.
 */
#include <benchmark/benchmark.h>

#include "BaseClasses/KRTTableView.h"
#include "engine/app/Application.h"
#include "engine/app/Runtime.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "tests/support/Paths.h"

using namespace engine;

namespace {

/// A screen-sized table of numbered rows.
class LongList : public Application, public TableViewDataSource {
public:
    explicit LongList(int rows) : rows_(rows) {}

    bool applicationDidFinishLaunching() override {
        table = KRTTableView::create(this, {640, 1000});
        Scene* scene = Scene::create();
        scene->addChild(table);
        Director::getInstance()->runWithScene(scene);
        return true;
    }

    int numberOfCellsInTableView(TableView*) override { return rows_; }
    Size cellSizeForTable(TableView*) override { return {640, 100}; }
    TableViewCell* tableCellAtIndex(TableView* view, int index) override {
        TableViewCell* cell = view->dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
            ++cellsMade;
            Label* label = Label::createWithSystemFont("", 26);
            label->setPosition(320, 50);
            cell->addChild(label, 0, kLabelTag);
        }
        // Set on reused cells too, since they still hold the text of an earlier row.
        cell->getChildByTag<Label>(kLabelTag)->setString(format("%d 通目のお手紙が届いています", index));
        return cell;
    }

    // Null until applicationDidFinishLaunching has run, so ScrollTable reads it only after
    // launch().
    KRTTableView* table = nullptr;
    int cellsMade = 0;

private:
    static constexpr int kLabelTag = 1;

    int rows_;
};

/// The main thread's work in a frame of a fast scroll. Neither it nor the number of cells may grow with the rows.
void ScrollTable(benchmark::State& state) {
    // Declared before the runtime that is given it, and so destroyed after it.
    LongList list(state.range(0));
    Runtime runtime(list, {.assetsPath = test::buildFolder() / "content/assets", .headless = true});
    runtime.launch();
    const float top = list.table->minContainerOffset().y;
    float offset = top;
    for (auto _ : state) {
        // A step of 80 against rows 100 high brings a new row up in about four frames of five;
        // once the offset has reached 0 or more, the next frame jumps back to the start.
        offset = offset >= 0 ? top : offset + 80;
        list.table->setContentOffset({0, offset});
        runtime.tick(Runtime::kFrameSeconds);
        runtime.record(1);
    }
    state.counters["cells"] = list.cellsMade;
    state.counters["draw_calls"] = runtime.countDrawCalls();
}
BENCHMARK(ScrollTable)->Arg(100)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
