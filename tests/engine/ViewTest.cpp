/*
 * Drives the scrolling views and controls with simulated fingers and checks offsets, callbacks,
 * visible rows and pixels. Each test shows a widget, touches it at world coordinates worked out
 * from its size and position, and steps time on where a fling, scroll or animation must settle.
 * The table tests share one data source that counts the cells it had to create, which makes cell
 * reuse measurable.
 */
#include <gmock/gmock.h>

#include "engine/scene/NinePatch.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Menu.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Switch.h"
#include "engine/ui/TableView.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Serves as both data source and delegate. Row 0 is 200 high and the others 100, so a layout that
// assumes equal rows gives wrong positions.
struct Rows : TableViewDataSource, TableViewDelegate {
    int numberOfCellsInTableView(TableView*) override { return count; }
    Size tableCellSizeForIndex(TableView*, int index) override { return {300, index == 0 ? 200 : 100}; }
    TableViewCell* tableCellAtIndex(TableView* table, int) override {
        // A recycled cell is preferred, so made grows only when none is free and thus shows how
        // many cells the table really needed.
        if (TableViewCell* cell = table->dequeueCell()) return cell;
        ++made;
        return TableViewCell::create();
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override { tapped.push_back(cell->getIdx()); }

    int count = 10000;
    int made = 0;
    std::vector<int> tapped;
};

std::vector<int> rowsOf(const TableView* table) {
    std::vector<int> rows;
    for (const auto& cell : table->getVisibleCells()) rows.push_back(cell->getIdx());
    return rows;
}

}  // namespace

using ViewTest = EngineTest;

// An offset of 0 shows the bottom of the content. With a view 400 high and content of 700, the top
// is at 400 - 700 = -300; content of 100 rests at 400 - 100 = 300, against the top edge. The drag
// also goes 50 sideways across content 900 wide, yet x must stay 0 in a vertical view.
TEST_F(ViewTest, AScrollViewComesToRestExactlyOnItsLimits) {
    const struct {
        const char* name;
        float height;
        bool bounces;
        float from, drag, rest;
    } cases[] = {
        {"flung to the bottom", 700, true, -300, 250, 0},     {"flung to the top", 700, true, 0, -250, -300},
        {"pulled past the end", 700, true, 0, 200, 0},        {"without bounce", 700, false, -100, 250, 0},
        {"short content stays up", 100, true, 300, -80, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScrollView* view = show(ScrollView::create({300, 400}), {0, 300});
        view->setDirection(ScrollView::Direction::Vertical);
        view->setContentSize({900, c.height});
        view->setBounceable(c.bounces);
        view->setContentOffset({0, c.from});
        drag({200, 500}, {150, 500 + c.drag});
        // The drag alone has to move the content, or a case that rests where it began would pass
        // without any scrolling.
        EXPECT_NE(view->getContentOffset().y, c.from);
        step(2);
        EXPECT_EQ(view->getContentOffset(), Vec2(0, c.rest));
        view->removeFromParent();
    }
}

TEST_F(ViewTest, AFingerThatRestsBeforeLiftingDoesNotFling) {
    ScrollView* view = show(ScrollView::create({300, 400}));
    view->setContentSize({3000, 400});
    touchDown({250, 100});
    step();
    touchMove({50, 100});
    // The pause makes the earlier speed count for nothing, so the content stays at the finger's
    // 200 although it could scroll to 300 - 3000 = -2700.
    step(0.3);
    touchUp({50, 100});
    step(1);
    EXPECT_EQ(view->getContentOffset(), Vec2(-200, 0));
}

TEST_F(ViewTest, ATableHoldsOnlyTheRowsInViewAndTellsTapsFromDrags) {
    Rows rows;
    TableView* table = show(TableView::create(&rows, {300, 400}));
    table->setDelegate(&rows);
    EXPECT_THAT(rowsOf(table), ElementsAre(0, 1, 2));
    // Row 0 fills y 200 to 400 and row 1 y 100 to 200, so these two taps hit rows 0 and 1. The
    // next is at x 400, outside the 300 wide table.
    tap({10, 250});
    tap({10, 150});
    tap({400, 150});
    drag({10, 50}, {10, 350}, 0.1);
    tap({10, 150});  // Only stops the fling.
    EXPECT_THAT(rows.tapped, ElementsAre(0, 1));

    // The window now covers 50 to 450 above the content's bottom, which cuts through rows 9999 and
    // 9995. A single running action shows that no fling runs beside this scroll.
    table->setContentOffsetInDuration({0, -50}, 1);
    EXPECT_EQ(table->getContainer()->getNumberOfRunningActions(), 1);
    step(1);
    EXPECT_THAT(rowsOf(table), ElementsAre(9995, 9996, 9997, 9998, 9999));
    EXPECT_EQ(table->getContainer()->getChildrenCount(), 5);
    // Passing thousands of rows must reuse cells, since no more than five are ever in view at the
    // end.
    EXPECT_LE(rows.made, 5);
}

TEST_F(ViewTest, ATableIsLaidOutAnewAndKeepsItsOtherChildren) {
    Rows rows;
    TableView* table = show(TableView::create(&rows, {500, 400}));
    table->addChild(Node::create(), 10, 7);
    rows.count = 2;
    table->reloadData();
    // Two rows make 300 in a view 400 high and still hang from the top, so row 0 starts at 400 -
    // 200 = 200. Filled from the bottom, row 0 takes 0 to 200 and row 1 starts at 200.
    EXPECT_EQ(table->cellAtIndex(0)->getWorldBoundingBox().origin, Vec2(0, 200));
    table->setVerticalFillOrder(TableView::VerticalFillOrder::BottomUp);
    EXPECT_EQ(table->cellAtIndex(1)->getPosition(), Vec2(0, 200));
    table->setDirection(ScrollView::Direction::Horizontal);
    EXPECT_EQ(table->cellAtIndex(1)->getWorldBoundingBox().origin, Vec2(300, 0));
    rows.count = 0;
    table->reloadData();
    // The cells are gone; the one child left is the plain node added above.
    EXPECT_EQ(table->getContainer()->getChildrenCount(), 1);
}

TEST_F(ViewTest, APagerReportsEveryScrollAndSurvivesRotatingItsPages) {
    PageView* pager = show(PageView::create());
    pager->setContentSize({400, 200});
    for (int i = 0; i < 3; ++i) pager->addPage(Node::create());
    std::vector<int> turns;
    pager->addTurnListener([&] { turns.push_back(pager->getCurrentPageIndex()); });

    drag({350, 50}, {50, 50});  // Touch is still off.
    pager->setTouchEnabled(true);
    // Moving 100 of the page's 400 falls back to page 0, and moving 300 turns to page 1. Both
    // report, even the one that changes nothing.
    for (float to : {250.0f, 50.0f}) {
        drag({350, 50}, {to, 50});
        step(0.5);
    }
    pager->scrollToPage(1);
    // There is no page 3, so this adds no report and does not disturb the scroll before it.
    pager->scrollToPage(3);
    step(0.5);
    EXPECT_THAT(turns, ElementsAre(0, 1, 1));

    const Node* shown = pager->getPage(1);
    // The reference keeps the page alive between its removal and its return at the front.
    const RefPtr<Node> last = pager->getPage(2);
    pager->removePageAtIndex(2);
    pager->insertPage(last, 0);
    // The insertion pushed the shown page from index 1 to 2. Selecting it there must put it at x 0
    // again.
    pager->setCurrentPageIndex(2);
    EXPECT_EQ(shown->getPositionX(), 0);
    pager->removeAllPages();
    EXPECT_EQ(pager->getCurrentPageIndex(), 0);
}

TEST_F(ViewTest, AMenuActivatesTheItemTheFingerLiftsOn) {
    const std::string look = writePicture("item.png", 100, 100);
    std::vector<int> activated;
    std::vector<MenuItem*> items;
    for (int i : {0, 1}) {
        items.push_back(MenuItem::createWithImages(look, look, [&, i](MenuItem*) { activated.push_back(i); }));
        items.back()->setPosition(50 + 200 * i, 50);
    }
    show(Menu::createWithArray(items));
    // The items cover x 0 to 100 and 200 to 300. The first drag lifts on item 1 and activates it;
    // the second lifts in the gap at 150 and activates nothing.
    drag({50, 50}, {250, 50});
    drag({50, 50}, {150, 50});
    items[1]->setEnabled(false);
    tap(items[1]);
    EXPECT_THAT(activated, ElementsAre(1));
    EXPECT_FALSE(items[0]->isSelected());
}

TEST_F(ViewTest, ASliderFollowsTheFingerWithinItsRange) {
    const std::string track = writePicture("track.png", 200, 10);
    Slider* slider = show(Slider::create(track, track, writePicture("thumb.png", 40, 40)), {200, 100});
    std::vector<float> values;
    slider->setRange(10, 20);
    slider->setValueChangedCallback([&](float value) { values.push_back(value); });
    // The value 0 lies below the range, so it is raised to 10, and that is reported.
    slider->setValue(0);
    // The track runs from x 100 to 300, so 200 means 15. The touch is 15 above the middle of a
    // track 10 high and must still count. Moving to 600 stops at 20, and lifting there reports
    // nothing more.
    touchDown({200, 115});
    touchMove({600, 300});
    touchUp({600, 300});
    EXPECT_THAT(values, ElementsAre(10, 15, 20));
}

TEST_F(ViewTest, ASwitchTogglesOnATapAndSettlesByTheThumbAfterADrag) {
    const auto picture = [](const char* name, int width, Color3B color) {
        return Sprite::create(writePicture(name, width, 40, color));
    };
    Switch* control = show(
        Switch::create(picture("mask.png", 140, color::kWhite), picture("on.png", 80, color::kRed),
                       picture("off.png", 80, color::kGray), picture("thumb.png", 40, color::kWhite), nullptr, nullptr),
        {170, 100});
    std::vector<bool> changes;
    control->setValueChangedCallback([&](bool on) { changes.push_back(on); });
    // The mask spans x 100 to 240. Switched on, its left end shows the red picture; switched off,
    // its right end shows the gray one, and x 90 stays black because it lies outside.
    EXPECT_EQ(pixelAt({105, 100}), color::kRed);
    tap(control);
    step(0.3);
    EXPECT_EQ(pixelAt({235, 100}), color::kGray);
    EXPECT_EQ(pixelAt({90, 100}), color::kBlack);
    // Both drags start with the switch off. Lifting at 150, short of the middle at 170, leaves it
    // off without a report; lifting at 200 turns it on.
    for (float to : {150.0f, 200.0f}) {
        drag({120, 100}, {to, 100});
        step(0.3);
    }
    EXPECT_THAT(changes, ElementsAre(false, true));
}

TEST_F(ViewTest, AnEditBoxCountsCharactersAndFiltersDigits) {
    EditBox* box = show(EditBox::create({300, 60}, NinePatch::create(writePicture("box.png", 9, 9))), {200, 100});
    box->setMaxLength(3);
    tap(box);
    TextReceiver* field = Keyboard::getFocused();
    ASSERT_NE(field, nullptr);
    // The limit counts characters, not UTF-8 bytes: three of the four stay, and backspace takes a
    // whole one. Numeric mode then drops the letters of new input but keeps the text already
    // there, and only the 7 still fits.
    field->onTextInput("あいうえ");
    field->onEditKey(EditKey::Backspace);
    box->setInputMode(EditBox::InputMode::Numeric);
    field->onTextInput("xお78");
    EXPECT_EQ(box->getText(), "あい7");
    tap({600, 900});
    EXPECT_EQ(Keyboard::getFocused(), nullptr);
}
