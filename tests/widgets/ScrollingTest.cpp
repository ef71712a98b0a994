/*
 * Drives the table, pager, scroll view, tabs, radio menu and switch with simulated touches and
 * checks where they come to rest and what they report. Callbacks add words to the journal of
 * WidgetTest, and heard() returns and empties it, so an expected string covers just what happened
 * since the last call. Slides need stepped time, which swipe() includes, before a position can be
 * compared. TableTest is the data source and delegate of its own table, while PagerTest recognises
 * pages by the tags of their contents.
 */
#include "BaseClasses/CheckboxTableView.h"
#include "BaseClasses/CustomControlSwitch.h"
#include "BaseClasses/CustomPageView.h"
#include "BaseClasses/CustomScrollView.h"
#include "BaseClasses/RadioMenu.h"
#include "BaseClasses/TabViewLayer.h"
#include "tests/widgets/WidgetTest.h"

namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr char kLeftArrow[] = "common_page_control_arrow_left.png";
constexpr char kRightArrow[] = "common_page_control_arrow_right.png";

/// Four of a hundred rows in view, each with a check box at x 43 and a button at x 500.
class TableTest : public WidgetTest, public TableViewDataSource, public TableViewDelegate, public KRTTableViewDelegate {
protected:
    TableTest() {
        writePicture("button.png", 80, 80);
        table_ = show(CheckboxTableView::create(this, {640, 400}));
        table_->setDelegate(this);
        table_->setKRTTableViewDelegate(this);
    }

    int numberOfCellsInTableView(TableView*) override { return 100; }
    Size cellSizeForTable(TableView*) override { return {640, 100}; }
    TableViewCell* tableCellAtIndex(TableView* table, int) override {
        // A recycled cell is handed over unchanged and the index is ignored, so showing the right
        // tick for the new row is up to the table.
        if (auto* cell = table->dequeueCell()) return cell;
        auto* cell = CheckboxTableViewCell::create();
        cell->setCheckboxPosition({43, 50});
        auto* button = KRTButton::create("button.png");
        button->setPosition(500, 50);
        // Lets a touch on the button reach the table as well, so that a drag can begin there.
        button->setSwallow(false);
        button->setTouchEndCallback(note("button"));
        cell->addChild(button);
        return cell;
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override { note(format("row%d", cell->getIdx()))(); }
    void didFinishTableViewEnterAnimation(KRTTableView*) override { note("entered")(); }
    void didFinishTableViewExitAnimation(KRTTableView*) override { note("left")(); }

    void scrollTo(float y) {
        table_->setContentOffset({0, y});
        step(0.2);
    }
    bool isTicked(int row) const { return static_cast<CheckboxTableViewCell*>(table_->cellAtIndex(row))->getChecked(); }
    /// Their opacities, top and bottom.
    std::vector<int> gradients() const {
        std::vector<int> opacities;
        for (Node* child : table_->getContainer()->getChildren()) {
            if (dynamic_cast<Sprite*>(child)) opacities.push_back(child->getOpacity());
        }
        return opacities;
    }

    // The offset that puts row 0 at the top: the view's 400 less 100 rows of 100. Offset 0 shows
    // rows 96 to 99.
    static constexpr float kTop = -9600;
    CheckboxTableView* table_;
};

TEST_F(TableTest, MarksOutlastRecyclingUntilAReload) {
    // Row 3 lies at y 0 to 100 and row 1 at 200 to 300, so the first two taps hit their boxes. The
    // other two land beside the box of row 2: one of them is reported as a touch of the row, and
    // neither leaves a tick.
    for (Vec2 point : {Vec2(43, 50), Vec2(43, 250), Vec2(80, 150), Vec2(120, 150)}) tap(point);
    EXPECT_EQ(heard(), "row2");
    EXPECT_THAT(table_->getCheckedCellIndexes(), ElementsAre(1, 3));
    scrollTo(0);
    for (int row = 96; row < 100; ++row) EXPECT_FALSE(isTicked(row));
    scrollTo(kTop);
    EXPECT_TRUE(isTicked(1));

    table_->setCheckedAllCells(true);
    EXPECT_EQ(table_->getCheckedCellIndexes().size(), 100u);
    table_->reloadData();
    EXPECT_THAT(table_->getCheckedCellIndexes(), ElementsAre());
    EXPECT_FALSE(isTicked(1));
}

TEST_F(TableTest, ADragFromARowsButtonScrollsAndFreesTheGateWhenTheRowIsRecycled) {
    // Starts on the button of row 0 and takes that row out of view while the finger is down. The
    // button must not report a tap, and the gate must be free again for the tap further down.
    drag({500, 350}, {500, 900});
    EXPECT_GT(table_->getContentOffset().y, kTop + 400);
    EXPECT_EQ(heard(), "");
    scrollTo(kTop);
    tap({500, 350});
    EXPECT_THAT(heard(), testing::HasSubstr("button"));
}

TEST_F(TableTest, OnlyAnEdgeWithRowsBeyondItIsShaded) {
    EXPECT_THAT(gradients(), ElementsAre(0, 255));
    scrollTo(-500);
    EXPECT_THAT(gradients(), ElementsAre(255, 255));
    scrollTo(0);
    EXPECT_THAT(gradients(), ElementsAre(255, 0));

    // Hidden, the shading still follows the rows, so it is right again when it is shown.
    table_->setIsGradientValid(false);
    scrollTo(-500);
    table_->setIsGradientValid(true);
    EXPECT_THAT(gradients(), ElementsAre(255, 255));
}

TEST_F(TableTest, TakesNoTouchesFromFadingOutUntilItHasEnteredAgain) {
    using enum KRTTableView::EnterAnimationType;
    table_->setExitAnimationType(KRTTableView::ExitAnimationType::FadeOut);
    table_->startExitAnimation();
    step(0.25);
    EXPECT_EQ(heard(), "left");
    EXPECT_FALSE(table_->isVisible());

    for (auto type : {FadeIn, CellSlideIn, ExpandDown}) {
        table_->setEnterAnimationType(type);
        table_->startEnterAnimation();
        // Starting again during the animation must not give a second "entered". The tap that
        // follows comes too early and is ignored, so "row0" is from the one after the step.
        table_->startEnterAnimation();
        tap({300, 350});
        step(0.5);
        tap({300, 350});
        EXPECT_EQ(heard(), "entered row0");
        EXPECT_EQ(table_->getOpacity(), 255);
        // Row 3 is the lowest in view, so its corner is at the origin again once the animation has
        // undone its shifts.
        EXPECT_EQ(table_->cellAtIndex(3)->convertToWorldSpace({}), Vec2());
    }
}

TEST(TableRows, ADelegateErasesEachRowItIsGivenOnce) {
    // Indexes name places in the original rows, in any order: {3, 1} takes d and b just as {1, 3}
    // does. The repeated 0 takes one row, and -1 and 5 lie outside the five rows and are passed
    // over.
    const struct {
        std::vector<int> indexes;
        std::string left;
    } kCases[] = {
        {{1}, "acde"}, {{1, 3}, "ace"}, {{3, 1}, "ace"}, {{0, 0, 4}, "bcd"}, {{-1, 5, 2}, "abde"},
    };
    for (const auto& c : kCases) {
        std::string rows = "abcde";
        KRTTableView::eraseRows(rows, c.indexes);
        EXPECT_EQ(rows, c.left) << testing::PrintToString(c.indexes);
    }
}

class PagerTest : public WidgetTest {
protected:
    static Node::Children pages(int count) {
        Node::Children nodes;
        for (int i = 0; i < count; ++i) {
            nodes.emplace_back(Node::create());
            nodes.back()->setTag(i);
        }
        return nodes;
    }
    void open(int count, int initialPage = 0) {
        pager_ = CustomPageView::create({640, 300}, {600, 260}, pages(count), initialPage);
        // Set before the pager is shown, so that the opening is reported too: "same" for page 0,
        // otherwise the page's number.
        pager_->setDidChangePageCallback([this](long page) { note(std::to_string(page))(); });
        pager_->setPageUnchangedCallback(note("same"));
        show(pager_);
        step(0.3);
    }
    /// The tag of the content in the middle of the view.
    int pageOnShow() const {
        for (Node* page : pager_->getPageView()->getPages()) {
            // The pages themselves move, and the one at rest in the middle has x exactly 0. During
            // a slide there may be none, which gives -1.
            if (page->getPositionX() == 0) return page->getChildren().front()->getTag();
        }
        return -1;
    }

    static constexpr Vec2 kMiddle{320, 170};
    CustomPageView* pager_ = nullptr;
};

TEST_F(PagerTest, TurnsOnAFlickALongDragOrAnArrow) {
    open(3);
    EXPECT_THAT(shown(pager_), Not(Contains(kLeftArrow)));
    // The first "same" below comes from open(). Then 70 points in 0.3 seconds is too slow and 50
    // points too short, but 70 in 0.2 seconds turns to page 1. A slow drag of 310 is long enough
    // to reach page 2, and the next finds no further page.
    swipe(kMiddle, -70, 0.3);
    swipe(kMiddle, -50, 0.1);
    swipe(kMiddle, -70, 0.2);
    swipe(kMiddle, -310, 1);
    swipe(kMiddle, -310, 1);
    EXPECT_EQ(heard(), "same same same 1 2 same");
    EXPECT_THAT(shown(pager_), Not(Contains(kRightArrow)));

    // A tap during the slide does not turn the page back.
    tap({34, 170});
    tap(kMiddle);
    step(0.5);
    EXPECT_EQ(pageOnShow(), 1);
}

TEST_F(PagerTest, ALoopNamesThePageOnShowWhereverItStartsAndAdvancesByItself) {
    open(4, 2);
    pager_->setPageViewInfiniteLoop();
    // After the "2" of open() the turns run 3, 0, 1 and back through 0, 3, 2 to 1. The moves of 20
    // turn nothing and name the page on show again, first 0 and later 3.
    for (float distance : {-99, -99, -20, -99, 99, 99, 20, 99, 99}) {
        swipe(kMiddle, distance, 0.1);
        EXPECT_EQ(pager_->getPageView()->getLoopTypeIndex(), pageOnShow());
    }
    EXPECT_EQ(heard(), "2 3 0 0 1 0 3 3 2 1");

    pager_->getPageView()->setAutoScroll(1);
    // The held finger keeps the pager from turning for three seconds. Cancelling names page 1 once
    // more, then 3.5 seconds hold three turns of a second each: 2, 3 and 0.
    touchDown(kMiddle);
    step(3);
    touchCancel();
    step(3.5);
    EXPECT_EQ(heard(), "1 2 3 0");
}

TEST_F(PagerTest, ArrowsAndIndicatorFollowReplacedPages) {
    open(1);
    EXPECT_THAT(shown(pager_), ElementsAre());
    const auto replaceWith = [this](int count) {
        pager_->getPageView()->removeAllPages();
        pager_->setPageViewArray(pages(count));
        return shown(pager_);
    };
    EXPECT_THAT(replaceWith(15), ElementsAre(kRightArrow, "1 / 15"));
    EXPECT_EQ(pager_->getPageView()->getTotalNumberOfPageViews(), 15);
    // Fourteen pages still get dots, 13 normal ones and a different picture for the current page,
    // while fifteen get a text.
    EXPECT_THAT(replaceWith(14), Contains("common_page_control_dot_normal.png").Times(13));
    EXPECT_THAT(replaceWith(1), ElementsAre());
}

/// Which pages hold content, in their order: "1" for a filled one.
std::string filledPages(const CustomPageView* pager) {
    std::string filled;
    for (Node* page : pager->getPageView()->getPages()) filled += std::to_string(page->getChildrenCount());
    return filled;
}

TEST_F(PagerTest, APagerForALayoutsPagesTakesItsSizeAndItsPagesSizeFromThem) {
    const std::string path = writeFile("layout/pages.json", R"({"parts": [
        {"type": "node", "tag": 5, "width": 640, "height": 300, "page_width": 600, "page_height": 260}]})");
    pager_ = show(CustomPageView::createFor(path, 5, pages(2), 1));
    step(0.3);
    EXPECT_EQ(pager_->getContentSize(), Size(640, 300));
    for (Node* page : pager_->getPageView()->getPages()) EXPECT_EQ(page->getContentSize(), Size(600, 260));
    EXPECT_EQ(pageOnShow(), 1);
}

TEST_F(PagerTest, LazyPagesHoldContentOnlyAroundTheOneOnShow) {
    EXPECT_FALSE(CustomPageView::create({640, 300}, {600, 260}, 0, 0));
    pager_ = show(CustomPageView::create({640, 300}, {600, 260}, 6, 0));
    pager_->setDoRenderPageCallback([](Node* page, int) { page->addChild(Node::create()); });
    pager_->getPageView()->scrollToPage(0);
    // The page on show and its neighbours are filled, counted round the ends: page 0 goes with 1
    // and 5. Turning to page 1 fills 2 and empties 5.
    for (const char* expected : {"110001", "111000", "011100"}) {
        EXPECT_EQ(filledPages(pager_), expected);
        swipe(kMiddle, -99, 0.1);
    }
}

TEST_F(PagerTest, PagesFromASourceAreMadeAsTheyComeOnShowOrADragBegins) {
    std::string asked;
    const auto source = [&asked](int index) {
        asked += std::to_string(index);
        Node* content = Node::create();
        content->setTag(index);
        return content;
    };
    pager_ = CustomPageView::create({640, 300}, {600, 260}, 5, source, 2);
    EXPECT_EQ(asked, "2");
    show(pager_);
    pager_->setPageViewInfiniteLoop();
    step(0.5);
    EXPECT_EQ(pageOnShow(), 2);
    EXPECT_THAT(shown(pager_), Contains("common_page_control_dot_normal.png").Times(4));
    tap(kMiddle);
    EXPECT_EQ(asked, "2");

    // An arrow makes the page that it turns to, a drag the neighbours, even one that only slides back.
    tap({34, 170});
    step(0.5);
    EXPECT_EQ(asked, "21");
    EXPECT_EQ(pageOnShow(), 1);
    // The neighbours of page 1 are 0 and 2, and 2 was made at the start, so only 0 is asked for.
    swipe(kMiddle, -20, 0.1);
    EXPECT_EQ(asked, "210");

    // Once the loop has moved its pages, each is still asked for by the place that it was given.
    swipe(kMiddle, 99, 0.1);
    // Starts on page 0, whose neighbours are 4 and 1, so 4 is made as the drag begins and then
    // turned to.
    swipe(kMiddle, 99, 0.1);
    EXPECT_EQ(asked, "2104");
    EXPECT_EQ(pageOnShow(), 4);
    EXPECT_EQ(pager_->getPageView()->getLoopTypeIndex(), 4);
    // Page 3 was never asked for. It stands first because the loop has moved the pages into the
    // order 3, 4, 0, 1, 2.
    EXPECT_EQ(filledPages(pager_), "01111");
}

using ScrollingTest = WidgetTest;

TEST_F(ScrollingTest, ArrowsStepToTheEndsAndHideThere) {
    auto* view = show(CustomScrollView::create({600, 200}, {1000, 200}, Node::create(), true));
    view->setMoveDistance(360);
    view->setDidTapRightArrowCallback(note("right"));
    view->addArrow();
    EXPECT_THAT(shown(view), ElementsAre(kRightArrow));
    // Content of 1000 in a view of 600 leaves 400 to scroll, so the second step of 360 is stopped
    // at -400.
    for (float expected : {-360, -400}) {
        tap(view->getChildren().back());
        // Comes while the slide from the tap is still running, so it must neither move the view
        // further nor add another "right".
        view->didTapRightArrow();
        step(0.35);
        EXPECT_EQ(view->getScrollowView()->getContentOffset().x, expected);
        EXPECT_EQ(heard(), "right");
    }
    EXPECT_THAT(shown(view), ElementsAre(kLeftArrow));
    view->didTapLeftArrow();
    step(0.35);
    EXPECT_EQ(view->getScrollowView()->getContentOffset().x, -40);
}

TEST_F(ScrollingTest, TabsSettleByDistanceOrSpeed) {
    auto* tabs = show(TabViewLayer::create());
    for (int i = 0; i < 3; ++i) tabs->addTab(Layer::create());
    tabs->setStartAnimationCallback(note("start"));
    tabs->setEndAnimationCallback(note("end"));
    tabs->setTouchEndCallback(note("tap"));
    // Each case starts from the tab where the last one ended. On tab 0 a drag to the right has
    // nowhere to go and counts as a tap. A drag of 100 turns in 0.1 seconds but not in 0.3, while
    // 250 turns even in a whole second.
    const struct {
        float distance;
        double seconds;
        int index;
        const char* expected;
    } cases[] = {
        {100, 1, 0, "tap"}, {-100, 0.1, 1, "end"}, {-100, 0.3, 1, ""}, {-250, 1, 2, "end"}, {99, 0.1, 1, "end"}};
    for (const auto& each : cases) {
        swipe({320, 500}, each.distance, each.seconds);
        EXPECT_EQ(tabs->getSelectedIndex(), each.index);
        EXPECT_FLOAT_EQ(tabs->getPositionX(), -640 * each.index);
        EXPECT_EQ(heard(), each.expected);
    }

    // 300 points would be far enough to turn, but a cancelled touch slides back to tab 1.
    touchDown({320, 500});
    touchMove({20, 500});
    touchCancel();
    step(0.5);
    EXPECT_FLOAT_EQ(tabs->getPositionX(), -640);

    // Index 3 does not exist, 1 is already selected, and 2 comes while the move to 0 is running,
    // so only that move starts.
    for (int index : {3, 1, 0, 2}) tabs->goToTab(index, 0.3f);
    step(0.5);
    EXPECT_EQ(heard(), "start end");
    EXPECT_EQ(tabs->getSelectedIndex(), 0);
}

TEST_F(ScrollingTest, ARadioMenuChoosesTheLastItemTouched) {
    const std::string picture = writePicture("item.png", 100, 100);
    std::vector<MenuItem*> items;
    for (int i = 0; i < 3; ++i) {
        items.push_back(MenuItem::createWithImages(picture, picture, note(std::to_string(i))));
        items.back()->setPosition(100 + 100 * i, 100);
    }
    show(RadioMenu::createWithArray(items), {});
    tap(items[0]);
    // The touch passes from item 1 to item 2 and leaves the menu, yet lifting it there chooses 2.
    // The cancelled touch on item 0 changes nothing.
    touchDown({200, 100});
    touchMove({300, 100});
    touchMove({300, 500});
    touchUp({300, 500});
    touchDown({100, 100});
    touchCancel();
    EXPECT_EQ(heard(), "0 2");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(items[i]->isSelected(), i == 2);
}

TEST_F(ScrollingTest, ASwitchTakesASlightDriftAsATap) {
    const auto part = [](int width) { return Sprite::create(writePicture(format("%d.png", width), width, 40)); };
    auto* control = show(CustomControlSwitch::create(part(120), part(120), part(120), part(40), nullptr, nullptr));
    control->setPosition(300, 300);
    swipe({340, 300}, 8, 0.1);
    EXPECT_TRUE(control->isOn());
    // A drift of 4 points flips the switch from on to off, as a tap would.
    swipe({340, 300}, 4, 0.1);
    EXPECT_FALSE(control->isOn());
}

}  // namespace
