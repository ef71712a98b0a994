/*
 * Shows avatar items as pages of thumbnails, filtered and sorted by a selector. `addClosetGrid` or
 * `addListGrid` must run first, as they create the page view and the selector; `refreshThumbnails`
 * then reads `items_`, and the page view asks back for each thumbnail by its index. A new category
 * or sort first scrolls to page 0, and the refresh happens in `pageChanged`. After a refresh or a
 * page turn, the shown items are handed to `dressed_` a little later, to be read ahead.
 */
#include "Layers/Avatar/AvatarItemGrid.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/CustomPageView.h"
#include "BaseClasses/ExpandTouchableSprite.h"
#include "Layers/Avatar/AvatarLayer.h"
#include "Layers/Avatar/AvatarParts.h"
#include "Models/Avatar/AvatarItemDBHelper.h"
#include "ScreenKit/CommonFrame.h"
#include "UtilClasses/Display.h"
#include "UtilClasses/JsonUtils.h"
#include "UtilClasses/Print.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "layouts/dressup/dressup.h"

using engine::Node;
namespace act = engine::act;

namespace {

using ClosetGrid = layout::avatar::ClosetGrid;
using ListGrid = layout::avatar::ListGrid;

constexpr int kAllGardenItems = 1001;
constexpr int kClosetRows = 2;
constexpr int kClosetItemsPerRow = 4;
constexpr int kListItemsPerRow = 5;
/// The first page and the one beside it.
constexpr int kPagesAtOpen = 2;
constexpr float kPrefetchDelay = 0.2f;
// Tags the delayed read, so that a newer request can find it and stop it.
constexpr int kPrefetchAction = 4701;

/// What a `ThumbnailPageView` takes: its pages' place and size, and its thumbnails' size, from a grid's layout.
VariantMap gridLayout(const Rect& pages, Size thumbnail, int rows, int perRow, int height,
                      const std::string& background) {
    // The page view takes whole numbers, so fractions from the layout are cut off: 150.6 becomes
    // 150.
    return {{"height", height},
            {"bg_img", background},
            {"pageView_height", static_cast<int>(pages.size.height)},
            {"pageView_width", static_cast<int>(pages.size.width)},
            {"thumbnail_width", static_cast<int>(thumbnail.width)},
            {"thumbnail_height", static_cast<int>(thumbnail.height)},
            {"position_x", static_cast<int>(pages.minX())},
            {"position_y", static_cast<int>(pages.minY())},
            {"max_rows", rows},
            {"items_per_row", perRow}};
}

/// Whether no list has read its page's pieces in this frame yet. A screen's lists, such as a fitting room's two tabs,
/// begin together, and reading a page takes a millisecond or so, so each takes a frame of its own.
bool isFirstPrefetchOfFrame() {
    // Shared by all the grids. If the last read was in frame 118, the first caller in frame 120
    // swaps the number and gets true; a second caller in frame 120 finds 120 and gets false.
    static std::uint64_t lastFrame = 0;
    const std::uint64_t frame = engine::Director::getInstance()->getFrameCount();
    return std::exchange(lastFrame, frame) != frame;
}

}  // namespace

AvatarItemGrid::AvatarItemGrid(Stock stock) : stock_(stock), categories_(categories()), sorts_(sorts(stock)) {}

VariantMap AvatarItemGrid::categories() {
    return JsonUtils::getMapFromFilePath("json/common_parts/category.json");
}

VariantMap AvatarItemGrid::sorts(Stock stock) {
    return JsonUtils::getMapFromFilePath(stock == Stock::Shop ? "json/common_parts/sort_shop.json"
                                                              : "json/common_parts/sort_room.json");
}

RefList<AvatarItemModel> AvatarItemGrid::select(Stock stock, const VariantMap& category, const VariantMap& sort) {
    // The two fragments are joined as they stand, the category's first and the sort's after it, so
    // their texts in the JSON files must fit together in that order.
    const std::string condition = getString(category, "sql") + getString(sort, "sql");
    return stock == Stock::Shop ? AvatarItemDBHelper::getShopAvatarItems(condition)
                                : AvatarItemDBHelper::getOwnedAvatarItems(condition);
}

// Static, so it reads the JSON files itself rather than the maps of a grid. It lets thumbnails be
// named before any grid exists, with the same selection that a grid makes.
std::vector<std::string> AvatarItemGrid::thumbnailsOf(Stock stock, int categoryTag, int sortTag, std::size_t count) {
    const RefList<AvatarItemModel> items =
        select(stock, getMap(categories(), std::to_string(categoryTag)), getMap(sorts(stock), std::to_string(sortTag)));
    std::vector<std::string> keys;
    for (const auto& item : items) {
        // A shorter list simply gives fewer keys.
        if (keys.size() == count) break;
        keys.push_back(item->getThumbnailKey());
    }
    return keys;
}

std::vector<std::string> AvatarItemGrid::closetThumbnailsAtOpen(Stock stock, bool isRoom) {
    // The starting category must agree with the one `addClosetGrid` leaves set. The count is 2
    // pages of 2 rows of 4, so 16 thumbnails.
    return thumbnailsOf(stock, isRoom ? kFirstCategoryTag : kAllGardenItems, kFirstSortTag,
                        kPagesAtOpen * kClosetRows * kClosetItemsPerRow);
}

std::vector<std::string> AvatarItemGrid::listThumbnailsAtOpen(Stock stock, int categoryTag, int sortTag, int maxRows) {
    // `maxRows` has to be the value given to `addListGrid`: 3 rows make 2 * 3 * 5 = 30 thumbnails.
    return thumbnailsOf(stock, categoryTag, sortTag, kPagesAtOpen * maxRows * kListItemsPerRow);
}

void AvatarItemGrid::addClosetGrid(Node* parent, bool isRoom, int height, const std::string& background) {
    // Has to be set before the first `refreshThumbnails`, which selects by it.
    if (!isRoom) categoryTag_ = kAllGardenItems;
    const Rect closet{{}, {Display::kDesignSize.width, static_cast<float>(height)}};
    thumbnailScale_ = 0.8f;
    touchArea_ = spotRect(ClosetGrid::kPath, ClosetGrid::kTouch, closet);
    // Taps are told in the window's points, which a wide screen's side band shifts.
    touchArea_.origin.x += Display::_adjustFrameWidth;
    pages_ = ThumbnailPageView::create(gridLayout(spotRect(ClosetGrid::kPath, ClosetGrid::kPages, closet),
                                                  spotRect(ClosetGrid::kPath, ClosetGrid::kThumbnail, closet).size,
                                                  kClosetRows, kClosetItemsPerRow, height, background),
                                       this);
    parent->addChild(pages_);
    avatar_parts::addBottomBar(parent);

    // The selector's popups, which open in the middle of the screen, are lifted to stand with their middle this far
    // under the title bar.
    constexpr int kPopupUnderTitleBar = 298;
    constexpr int kTitleBarHeight = CommonFrame::kTitleBarHeight;
    const int screenHeight = height + AvatarLayer::kHeight + kTitleBarHeight;
    // The lift is counted upwards from the middle of the screen. For a screen of 1136 and a title
    // bar of 80 it would be 568 - 298 - 80 = 190, which puts the popup's middle at 758, just 298
    // under the bar's lower edge at 1056.
    addSelector(parent, isRoom ? "room" : "garden", height, screenHeight / 2 - kPopupUnderTitleBar - kTitleBarHeight);
}

void AvatarItemGrid::addListGrid(Node* parent, const std::string& side, int bottom, int height, int maxRows,
                                 float selectorTop) {
    thumbnailScale_ = 0.52f;
    const Rect list{{}, {Display::kDesignSize.width, static_cast<float>(height)}};
    pages_ = ThumbnailPageView::create(
        gridLayout(spotRect(ListGrid::kPath, ListGrid::kPages, list),
                   spotRect(ListGrid::kPath, ListGrid::kThumbnail, list).size, maxRows, kListItemsPerRow, height, ""),
        this);
    // Raises the pages by `bottom` within the parent. The layout rectangles above are measured
    // from the grid's own corner and do not include it.
    pages_->setPosition(0, bottom);
    parent->addChild(pages_);
    addSelector(parent, side, static_cast<int>(selectorTop), 0);
}

// The sort suffix follows the same choice as `sorts`, so that the tags the selector reports are
// looked up in the matching sort file.
void AvatarItemGrid::addSelector(Node* parent, const std::string& side, int top, int popupLift) {
    selector_ = CategorySortSelect::create({{"height", top},
                                            {"popup_height_adjust", popupLift},
                                            {"type", side},
                                            {"sort_suffix", stock_ == Stock::Shop ? "shop" : "room"}},
                                           this);
    parent->addChild(selector_);
}

void AvatarItemGrid::refreshThumbnails() {
    // Replaced before the page view refreshes, because the refresh asks for thumbnails by their
    // index in this list.
    items_ = select(stock_, category(), sort());
    pages_->refreshPageView();
    // The arrows lie over the outer thumbnails.
    pages_->getPageView()->setArrorwsScale(0.65f);
    prefetchPage();
}

void AvatarItemGrid::prefetchPage() {
    // Without an avatar to dress there is nothing to read ahead for.
    if (!dressed_) return;
    // Not in the frames that build the screen or turn the page: a tap on a thumbnail comes later.
    pages_->stopActionByTag(kPrefetchAction);
    pages_->runAction(act::after(kPrefetchDelay, [this] { prefetchShownItems(); }))->setTag(kPrefetchAction);
}

void AvatarItemGrid::prefetchShownItems() {
    if (!isFirstPrefetchOfFrame()) {
        // Another grid has already read in this frame, so this one tries again through a new
        // action. It has the same tag, so `prefetchPage` can still stop it.
        pages_->runAction(act::after(0, [this] { prefetchShownItems(); }))->setTag(kPrefetchAction);
        return;
    }
    // Both ends are held to the list's size. On page 2, with 8 items a page and 19 items, `first`
    // is 16 and `end` is 19, so three items are read; an empty list gives 0 and 0.
    const auto first =
        std::min(items_.size(), static_cast<std::size_t>(pages_->currentPage() * pages_->itemsPerPage()));
    const auto end = std::min(items_.size(), first + pages_->itemsPerPage());
    std::vector<int> shown;
    for (auto item = first; item < end; ++item) shown.push_back(items_[item]->getItemId());
    dressed_->prefetchItems(shown);
}

void AvatarItemGrid::categoryChanged(int tag) {
    categoryTag_ = tag;
    refreshOnFirstPage();
}

void AvatarItemGrid::sortChanged(int tag) {
    sortTag_ = tag;
    refreshOnFirstPage();
}

void AvatarItemGrid::refreshOnFirstPage() {
    // Set before the scroll, because `pageChanged` reads it to tell this scroll from an ordinary
    // page turn. Until then the pages keep showing the old list.
    isRefreshPending_ = true;
    pages_->getPageView()->getPageView()->scrollToPage(0);
}

void AvatarItemGrid::pageChanged(long) {
    // Reading the flag also clears it, so one change of category or sort causes one refresh. An
    // ordinary turn keeps `items_` and only loads and releases pages.
    if (!std::exchange(isRefreshPending_, false)) {
        pages_->loadAndRelease();
        return prefetchPage();
    }
    LOG("updateThumbnail");
    refreshThumbnails();
}

// Gives null for an index outside the list, which `getThumbnailAtIndex` relies on for the slots
// left over on the last page.
BaseItemModel* AvatarItemGrid::getThumbnailModel(int index) {
    return index >= 0 && index < getThumbnailCount() ? items_[index].get() : nullptr;
}

Node* AvatarItemGrid::getThumbnailAtIndex(int index) {
    if (!getThumbnailModel(index)) return nullptr;
    ExpandTouchableSprite* thumbnail = avatar_parts::makeThumbnail(items_[index], thumbnailScale_);
    thumbnail->setEffectiveRect(touchArea_);
    // The thumbnail may outlast the list, and its callbacks name the item.
    thumbnail->setUserData(items_[index]);
    // Comes last, so the set-up finds the touch area and the item already attached.
    setUpThumbnail(thumbnail, items_[index], index);
    return thumbnail;
}

// Collects thumbnails only from pages that hold content at the moment, so the result can be
// shorter than `items_` and should be asked for afresh after a page change.
std::vector<Node*> AvatarItemGrid::getThumbnails() const {
    std::vector<Node*> thumbnails;
    for (const Node* page : pages_->getPageView()->getPageView()->getPages()) {
        const Node* content = page->getChildByTag(ThumbnailPageView::kContentTag);
        if (!content) continue;
        for (Node* child : content->getChildren()) {
            // The item attached in `getThumbnailAtIndex` marks a child as a thumbnail; other
            // children of the page carry none and are passed over.
            if (child->getUserData<AvatarItemModel>()) thumbnails.push_back(child);
        }
    }
    return thumbnails;
}
