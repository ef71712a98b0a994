/*
 * Tests the paged thumbnail grid and the bar that chooses a category and a sort order. For the
 * grid, a test sets the number of items, refreshes or turns pages, and steps until the loads are
 * done; it then counts the nodes on the pages or checks which item is on the screen. For the bar,
 * the fixture is itself the delegate: it holds the current tags, answers the bar's questions from
 * them and records the changes reported to it.
 */
#include "BaseClasses/Buttons/NinePatchButtonToggle.h"
#include "BaseClasses/CategorySortSelect.h"
#include "engine/render/TextureCache.h"
#include "tests/popups/PopupsTest.h"
#include "tests/support/ThumbnailOwner.h"

using engine::Node;
using testing::ElementsAre;
using testing::Pair;

namespace {

// The owner is a plain pointer into the scene. It is set by showGrid, which has to run first, and
// must not be used once the owner has been removed.
class ThumbnailGridTest : public PopupsTest {
protected:
    void showGrid(int count) {
        // The items share one picture, so a single cache entry stands for the whole grid.
        owner = show(engine::make<ThumbnailOwner>(count, writePicture("item.png", 88, 104)));
        step(1);
    }
    void refresh(int count) {
        owner->count = count;
        owner->grid->refreshPageView();
        step(1);
    }
    void turnTo(int page) {
        owner->pager()->scrollToPage(page);
        step(2);
    }
    Rect boxOf(int index) const { return findByTag(owner, ThumbnailOwner::kFirstTag + index)->getWorldBoundingBox(); }
    bool isOnScreen(int index) const { return Rect(0, 0, 640, 480).contains(boxOf(index).center()); }

    /// The number of nodes on each page that has any.
    std::map<int, int> filledPages() const {
        // Counts the children of a page's first child, which holds the thumbnails. Empty pages are
        // left out, so the map shows which pages are loaded, and a page filled twice would show 40
        // instead of 20.
        std::map<int, int> filled;
        int index = 0;
        for (const Node* page : owner->pager()->getPages()) {
            if (const int count = page->getChildren().front()->getChildrenCount()) filled[index] = count;
            ++index;
        }
        return filled;
    }

    ThumbnailOwner* owner = nullptr;
};

TEST_F(ThumbnailGridTest, DropsARowThatDoesNotFitAndFillsFromTheTopLeft) {
    showGrid(21);
    EXPECT_THAT(filledPages(), ElementsAre(Pair(0, 20), Pair(1, 1)));
    // Items 0 and 19 are opposite corners of a page: five columns 121 apart (33 + 4 * 121 = 517)
    // and four rows 104 apart (24 + 3 * 104 = 336).
    EXPECT_EQ(boxOf(0), Rect(33, 336, 88, 104));
    EXPECT_EQ(boxOf(19), Rect(517, 24, 88, 104));
}

TEST_F(ThumbnailGridTest, HoldsOnlyTheNearbyPagesAndFillsEachOnce) {
    showGrid(1000);
    drag({500, 250}, {100, 250});
    step(2);
    EXPECT_THAT(filledPages(), ElementsAre(Pair(0, 20), Pair(1, 20), Pair(2, 20)));

    // Asking twice before any time passes must start one load for the page, not two. Item 600 is
    // the first on page 30, as 30 * 20 = 600.
    owner->pager()->scrollToPage(30);
    owner->grid->loadAndRelease();
    owner->grid->loadAndRelease();
    EXPECT_EQ(allText(owner->pager()), "Loading");
    step(2);
    EXPECT_THAT(filledPages(), ElementsAre(Pair(29, 20), Pair(30, 20), Pair(31, 20)));
    EXPECT_TRUE(isOnScreen(600));
}

TEST_F(ThumbnailGridTest, LoadsInFlightEndWithTheirPageOrGrid) {
    showGrid(1000);
    // Page 10 is left and visited again while its first load may still be under way. Neither that
    // load nor the one for page 20 may add nodes to the final three pages.
    for (const int page : {10, 20, 10}) {
        owner->pager()->scrollToPage(page);
        owner->grid->loadAndRelease();
    }
    step(2);
    EXPECT_THAT(filledPages(), ElementsAre(Pair(9, 20), Pair(10, 20), Pair(11, 20)));

    // The refresh comes while page 40 is loading. With 25 items there are just two pages, so that
    // load has no page to fill any more.
    owner->pager()->scrollToPage(40);
    owner->grid->loadAndRelease();
    refresh(25);
    EXPECT_THAT(filledPages(), ElementsAre(Pair(0, 20), Pair(1, 5)));

    refresh(1000);
    owner->pager()->scrollToPage(40);
    owner->grid->loadAndRelease();
    // No value is checked here: the step gives the unfinished loads time to end after their grid
    // has left the scene.
    owner->removeFromParent();
    step(1);
}

TEST_F(ThumbnailGridTest, RefreshShowsAPageThatExistsAndBringsTheArrows) {
    showGrid(0);
    EXPECT_EQ(allText(owner), "アイテムが見つかりませんでした");
    refresh(200);
    tap({640 - 30, 230});
    step(2);
    EXPECT_TRUE(isOnScreen(20));

    // Page 7 starts with item 140 and still exists after a refresh with 200 items, so it stays.
    // With 45 items the last page is 2, which starts with item 40.
    turnTo(7);
    refresh(200);
    EXPECT_TRUE(isOnScreen(140));
    refresh(45);
    EXPECT_TRUE(isOnScreen(40));
    tap({30, 230});
    step(2);
    EXPECT_TRUE(isOnScreen(20));
}

// The refresh has to take up the new pages' picture before the old pages let go of it, or the
// cache would drop it in between.
TEST_F(ThumbnailGridTest, ARefreshKeepsThePictureItShowsAgainAndDropsOneThatNoLongerShows) {
    showGrid(25);
    auto* cache = engine::TextureCache::getInstance();
    const engine::Texture* shown = cache->getTextureForKey("item.png");
    ASSERT_NE(shown, nullptr);

    refresh(25);
    EXPECT_EQ(cache->getTextureForKey("item.png"), shown) << "the new pages would load the picture again";
    refresh(0);
    EXPECT_EQ(cache->getTextureForKey("item.png"), nullptr);
}

class CategorySortSelectTest : public PopupsTest, public CategorySortSelectDelegate {
protected:
    enum Tag {
        kSortButton = 100,
        kCategoryButton,
        kCategoryLabel,
        kSortLabel,
        kDecideCategory = 10000,
        kDecideSort = 10021
    };

    int getCurrentCategoryTag() override { return category; }
    int getCurrentSortTag() override { return sort; }
    std::string getCurrentCategoryText() override { return std::to_string(category); }
    std::string getCurrentSortText() override { return std::to_string(sort); }
    // Stores the tag as the current one before the bar asks for the text again, and records it for
    // the test.
    void categoryChanged(int tag) override { reports.push_back(category = tag); }
    void sortChanged(int tag) override { reports.push_back(sort = tag); }

    // The popup is taken to be the scene's last child, so this has to be read right after the tap,
    // before anything else is added.
    Node* openFrom(int button) {
        bar = show(CategorySortSelect::create({{"height", 100}, {"type", "room"}, {"sort_suffix", "shop"}}, this));
        tapTag(findByTag(bar, UIGenerator::kBackgroundTag), button);
        return scene()->getChildren().back();
    }
    // Goes depth first, with a toggle's tag before those inside it. The root itself is not looked
    // at.
    static std::vector<int> togglesOn(const Node* root) {
        std::vector<int> tags;
        for (Node* child : root->getChildren()) {
            auto* toggle = dynamic_cast<NinePatchButtonToggle*>(child);
            if (toggle && toggle->getStatus()) tags.push_back(toggle->getTag());
            for (const int tag : togglesOn(child)) tags.push_back(tag);
        }
        return tags;
    }

    CategorySortSelect* bar = nullptr;
    int category = 1;
    int sort = 3;
    std::vector<int> reports;
};

TEST_F(CategorySortSelectTest, ReportsEachNewCategoryAndShowsItsRow) {
    Node* popup = openFrom(kCategoryButton);
    // Category 1 is already current, so tapping it reports nothing. The main category 2 and its
    // entry 22 stay lit together.
    for (const int tag : {1, 2, 21, 22}) tapTag(popup, tag);
    EXPECT_THAT(togglesOn(popup), ElementsAre(2, 22));
    tapTag(popup, 3);
    EXPECT_FALSE(findOptionalTag(popup, 22));
    tapTag(popup, 31);
    EXPECT_THAT(reports, ElementsAre(2, 21, 22, 3, 31));
    EXPECT_EQ(textOf(bar, kCategoryLabel), "31");

    tapTag(popup, kDecideCategory);
    tapTag(bar, kCategoryButton);
    popup = scene()->getChildren().back();
    // A reopened popup starts from the delegate's current tag, and that one toggle alone is lit.
    EXPECT_THAT(togglesOn(popup), ElementsAre(31));

    // A choice made under another tab must not replace the room's own category.
    bar->switchTab(CategorySortSelect::Tab::Garden);
    tapTag(popup, 1003);
    bar->switchTab(CategorySortSelect::Tab::Room);
    EXPECT_EQ(category, 31);
}

TEST_F(CategorySortSelectTest, ReportsANewSortOrderOnlyWhileTheBarLives) {
    Node* popup = openFrom(kSortButton);
    for (const int tag : {3, 5}) tapTag(popup, tag);
    EXPECT_THAT(togglesOn(popup), ElementsAre(5));
    EXPECT_EQ(textOf(bar, kSortLabel), "5");

    // The popup outlives the bar. A tap on another order is then no longer reported, but the
    // decide button must still close the popup.
    bar->removeFromParent();
    step();
    tapTag(popup, 1);
    tapTag(popup, kDecideSort);
    EXPECT_THAT(reports, ElementsAre(5));
    EXPECT_EQ(scene()->getChildrenCount(), 0);
}

}  // namespace
