/*
 * Shows avatar items for sale in two sideways paged views and opens a popup for the one tapped.
 * Building the layer reads the rankings, works out the row spacing and creates hidden views with
 * empty pages. Showing the views starts the filling, and the end of each swipe carries it on
 * through fillAround and fillPage. The thumbnails of both views gather in one list, whose tags are
 * compared with the bought ids to place purchase marks.
 */
#include "Layers/Shop/LayerAvatarShop.h"

#include <cmath>

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/ExpandTouchableSprite.h"
#include "BaseClasses/Palette.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Popup.h"
#include "BaseClasses/TabViewLayer.h"
#include "BaseClasses/Tags.h"
#include "Layers/Avatar/AvatarParts.h"
#include "Models/ModelManager.h"
#include "Models/Shop/ShopAvatarRankingModelManager.h"
#include "UtilClasses/FontUtils.h"
#include "UtilClasses/Print.h"
#include "layouts/shop/shop.h"

namespace {

using ItemPopup = layout::shop::AvatarItemPopup;
using Screen = layout::shop::AvatarShop;
using Ranked = layout::shop::RankedThumbnail;

constexpr float kThumbnailScale = 0.8f;
constexpr int kPurchaseMarkTag = 100;

/// Where the row of top sales hangs from in `content`, and the gap under it to the new arrivals.
float topSalesTop(const Rect& content) {
    return spotRect(Screen::kPath, Screen::kTopSales, content).origin.y;
}

float tabsGap() {
    return spotRect(Screen::kPath, Screen::kTabsGap, {}).origin.y;
}

// Rounds up, so a partly filled last page still counts: 9 entries at 4 per page give (9 + 3) / 4 =
// 3. No entries give no pages.
int pageCount(std::size_t entries, int perPage) {
    return static_cast<int>((entries + perPage - 1) / perPage);
}

BaseLabel* label(const std::string& text, Color3B color, int width = 0) {
    return BaseLabel::createBoldTinted(text, 28, color, engine::TextHAlignment::Center, width);
}

// Pages lie side by side in their view: with a width of 600, page 2 starts at x = 1200. The index
// is also kept as the tag.
engine::Node* newPage(Size size, int index) {
    auto* page = engine::Layer::create();
    page->setContentSize(size);
    page->setPosition(size.width * index, 0);
    page->setTag(index);
    return page;
}

}  // namespace

bool LayerAvatarShop::initWithInterface(LayerShopInterface*, Navigator* scene) {
    if (!BaseLayerMain::initWithParentScene(scene)) return false;
    const Size size = getLayerSize();
    const Rect& content = getContentRect();
    addLayoutIn(this, layout::shop::AvatarBackground::kPath, {{}, size});

    auto* rankings = ModelManager::getInstance()->getShopAvatarRankingModelManager();
    topSales_ = rankings->getPopularityRanking();
    newArrivals_ = rankings->getNewArrvialRanking();
    // The top sellers follow the new arrivals in the lower view, so one item can have a thumbnail
    // in both views. Marks are matched by tag over the whole thumbnail list, so both copies get
    // theirs.
    newArrivals_.insert(newArrivals_.end(), topSales_.begin(), topSales_.end());
    // A height of exactly 1130 still gives two rows. There must be at least two, because the gap
    // below is divided by rows_ - 1.
    rows_ = size.height > 1130 ? 3 : 2;

    auto* showAll = ExpandTouchableSprite::create("shop/avatar/shop_avatar_button_all.png");
    onTap(showAll, [this] { didTapShowAllAvatarBtn(); });
    BaseSprite* mark = BaseSprite::create("shop/avatar/shop_avatar_icon.png");
    arrange(Screen::kPath, {{Screen::kShowAll, showAll}, {Screen::kMark, mark}}, content);
    // The rows of new arrivals share what room is left between the top sales and the buttons.
    // Between the new arrivals and the buttons below them.
    const float buttonsTop =
        showAll->getBoundingBox().maxY() + spotRect(Screen::kPath, Screen::kAboveButtons, {}).origin.y;
    // What is left once the top row, the gap under it and the rows of new arrivals are taken off.
    // With the top at 900, a tabs gap of 20, three rows and buttons ending at 140, 900 - 160 - 20
    // - 480 - 140 leaves 100, so each of the two gaps is 50.
    const float spare = topSalesTop(content) - kRowHeight - tabsGap() - rows_ * kRowHeight - buttonsTop;
    gap_ = spare / static_cast<float>(rows_ - 1);
    // Top sales must come first: the new arrivals take their position from topSalesTabView_. Both
    // need gap_ and rows_ settled by now.
    addTopSalesTabLayer();
    addNewArrivalTabLayer();
    addChild(showAll);
    addChild(mark);
    return true;
}

ExpandTouchableSprite* LayerAvatarShop::addThumbnail(Node* page, const ShopAvatarRankingModel& entry, int column,
                                                     float y) {
    AvatarItemModel* item = entry.getAvatarItemModel();
    ExpandTouchableSprite* thumbnail = avatar_parts::makeThumbnail(item, kThumbnailScale);
    const float width = thumbnail->getBoundingBox().size.width;
    // Spreads the free width evenly over five spaces, one before each column and one after the
    // last. For a width of 640 and thumbnails 130 wide, the space is (640 - 520) / 5 = 24, and
    // column 2 starts at 24 * 3 + 130 * 2 = 332.
    const float space = (getContentRect().size.width - kColumns * width) / (kColumns + 1);
    place(page, thumbnail, {space * (column + 1) + width * column, y}, anchor::kBottomLeft);
    // The handler holds its own reference to the item, so the item lives as long as the handler
    // does.
    onTap(thumbnail, [this, item = RefPtr<AvatarItemModel>(item)] { didTapThumbnail(item); });
    if (entry.getIsPurchased()) addOwnedLayer(thumbnail);
    // These are plain pointers that own nothing; the thumbnails live as children of their pages.
    // Removing a page would mean dropping its entries here too.
    thumbnails_.push_back(thumbnail);
    return thumbnail;
}

void LayerAvatarShop::addTopSalesTabLayer() {
    const Size tabSize{getContentRect().size.width, kRowHeight};
    topSalesTabView_ = TabViewLayer::create();
    topSalesTabView_->setContentSize(tabSize);
    topSalesTabView_->setPosition(0, topSalesTop(getContentRect()) - kRowHeight);
    addChild(topSalesTabView_, 0);
    const int pages = pageCount(topSales_.size(), kColumns);
    for (int index = 0; index < pages; ++index) topSalesTabView_->addTab(newPage(tabSize, index));
    // One flag per page, all false at first, since the pages just added are empty. The fill member
    // is what lets fillPage serve both views.
    topSalesPages_ = {topSalesTabView_, std::vector<bool>(pages), &LayerAvatarShop::fillTopSalesPage};
    topSalesTabView_->setEndAnimationCallback([this] { fillAround(topSalesPages_); });
    hideTabs(topSalesTabView_);
}

void LayerAvatarShop::fillTopSalesPage(Node* page, int index) {
    // The last page may be short: with 10 entries, page 2 covers ranks 8 and 9 in columns 0 and 1,
    // and their badges read 9 and 10.
    for (int rank = index * kColumns; rank < std::min<int>((index + 1) * kColumns, topSales_.size()); ++rank) {
        ExpandTouchableSprite* thumbnail = addThumbnail(page, *topSales_[rank], rank - index * kColumns, 0);
        auto* badge = place(thumbnail, BaseSprite::create("shop/avatar/shop_avatar_icon_number.png"), {});
        arrange(Ranked::kPath, {{Ranked::kBadge, badge}});
        badge->setScale(1.25f);
        auto* number = BaseLabel::createWithTTF(FontUtils::getConfig(26, FontUtils::FontType::Bold),
                                                std::to_string(rank + 1), engine::TextHAlignment::Center);
        number->setColor(engine::color::kWhite);
        place(badge, number, badge->getContentSize().center());
    }
}

void LayerAvatarShop::addNewArrivalTabLayer() {
    // Gaps lie only between rows, so three rows with a gap of 50 take 480 + 100 = 580.
    const Size tabSize{getContentRect().size.width, rows_ * kRowHeight + gap_ * (rows_ - 1)};
    newArrivalTabView_ = TabViewLayer::create();
    newArrivalTabView_->setContentSize(tabSize);
    newArrivalTabView_->setPosition(0, topSalesTabView_->getPositionY() - tabsGap() - tabSize.height);
    addChild(newArrivalTabView_, 0);
    const int pages = pageCount(newArrivals_.size(), rows_ * kColumns);
    for (int index = 0; index < pages; ++index) newArrivalTabView_->addTab(newPage(tabSize, index));
    newArrivalPages_ = {newArrivalTabView_, std::vector<bool>(pages), &LayerAvatarShop::fillNewArrivalPage};
    newArrivalTabView_->setEndAnimationCallback([this] { fillAround(newArrivalPages_); });
    hideTabs(newArrivalTabView_);
}

void LayerAvatarShop::fillNewArrivalPage(Node* page, int index) {
    const int perPage = rows_ * kColumns;
    for (int slot = 0; slot < perPage && index * perPage + slot < std::ssize(newArrivals_); ++slot) {
        const int row = slot / kColumns;
        // Entries run from the top row down while y grows upwards, so the row is flipped. With
        // three rows and a gap of 50, slot 5 is row 1, column 1 at y = 210, and row 0 sits at y =
        // 420.
        addThumbnail(page, *newArrivals_[index * perPage + slot], slot % kColumns,
                     (rows_ - 1 - row) * (kRowHeight + gap_));
    }
}

void LayerAvatarShop::fillPage(Pages& pages, int index) {
    Node* page = pages.view->getTab(index);
    // fillAround also asks for the neighbours of the first and last pages, so the index can be -1
    // or one past the end. The page is tested first so that filled is not read with such an index.
    if (!page || pages.filled[index]) return;
    pages.filled[index] = true;
    const std::size_t before = thumbnails_.size();
    (this->*pages.fill)(page, index);
    // What was bought before the page was made is marked as refreshThumbnail would have marked it.
    const std::vector<int> bought =
        ModelManager::getInstance()->getShopAvatarRankingModelManager()->getIsPurchasedVector();
    // Checks only the thumbnails this call has added: with 8 before and 4 new ones, indexes 8 to
    // 11. The match relies on each thumbnail carrying its item's id as its tag.
    for (std::size_t i = before; i < thumbnails_.size(); ++i) {
        if (std::ranges::find(bought, thumbnails_[i]->getTag()) != bought.end()) addOwnedLayer(thumbnails_[i]);
    }
}

void LayerAvatarShop::fillAround(Pages& pages) {
    const int shown = pages.view->getSelectedIndex();
    fillPage(pages, shown);
    Pages* which = &pages;
    // Each view has its own key because setTableViewVisable calls this for both in a row, and both
    // callbacks have to stay pending. `which` points at a member of this layer, and `shown` is the
    // page at the time of the call, even if the selection changes before the callback.
    scheduleOnce(which == &topSalesPages_ ? "fill top sales" : "fill new arrivals", 0, [this, which, shown](float) {
        fillPage(*which, shown - 1);
        fillPage(*which, shown + 1);
    });
}

void LayerAvatarShop::hideTabs(TabViewLayer* tabs) {
    tabs->setOpacity(0);
    tabs->setVisible(false);
}

void LayerAvatarShop::didTapThumbnail(AvatarItemModel* item) {
    if (!isCallbackEnabled_) return;
    if (Popup* popup = genSelectItemPopup(item)) popup->show();
}

Popup* LayerAvatarShop::genSelectItemPopup(AvatarItemModel* item) {
    // The wrap width comes from the layout; without one it is 0, the default of label.
    BaseLabel* name = label(item->getName(), palette::kBrown,
                            static_cast<int>(partNumber(ItemPopup::kPath, ItemPopup::kName, "wrap").value_or(0)));
    // A long name wraps and makes the popup taller. The height is cut to a whole number: 67.8
    // counts as 67, and with a room of 400 the content height is 467.
    const float nameHeight = static_cast<float>(static_cast<int>(name->getContentSize().height));
    const float room = spotRect(ItemPopup::kPath, ItemPopup::kRoom, {}).size.height;
    constexpr char kTitle[] = "アバター試着・確認";
    Popup* popup = Popup::createByTemplate(Popup::templateHeight({0, nameHeight + room}, kTitle), kTitle);
    if (!popup) return nullptr;
    popup->hideCloseButton();
    // With the close button hidden and background taps ignored, the player leaves through one of
    // the two buttons made below.
    popup->setWillRemoveWhenBackgroundClicked(false);
    Node* area = popup->getContentLayer();

    // The price label is a child of its frame and is arranged here; the frame itself is returned
    // so that the arrange call below can position it with the other parts.
    const auto addPrice = [&](const char* frameImage, int price) {
        Node* frame = place(area, BaseSprite::create(frameImage), {});
        arrange(ItemPopup::kPath,
                {{ItemPopup::kPrice, place(frame, label(std::to_string(price), palette::kBrown), {})}});
        return frame;
    };
    Node* picture = place(area, item->getThumbnailImage(), {});
    Node* gold = addPrice("common/status/common_status_frame_gold.png", item->getPriceGold());
    Node* points = addPrice("common/status/common_status_frame_point.png", item->getPricePoint());
    Node* charm = place(area, label(engine::format("魅力：%d", item->getCharm()), palette::kPink), {});
    place(area, name, {});
    auto* cancel = place(area, KRTButton::create("common/button/common_button_cancel_1.png", SEButtonType::Cancel), {});
    onTap(cancel, [popup] { popup->hide(); });
    auto* tryOn = place(area, KRTButton::create("shop/avatar/shop_avatar_button_try_purchase.png"), {});
    arrange(ItemPopup::kPath, {{ItemPopup::kPicture, picture},
                               {ItemPopup::kGold, gold},
                               {ItemPopup::kPoints, points},
                               {ItemPopup::kCharm, charm},
                               {ItemPopup::kName, name},
                               {ItemPopup::kCancel, cancel},
                               {ItemPopup::kTryOn, tryOn}});
    // Copies the id, so the handler does not need the item later. The popup is hidden before the
    // fitting room is pushed.
    onTap(tryOn, engine::guarded(this, [this, popup, id = item->getItemId()] {
              popup->hide();
              pushLayer(LayerType::FittingRoom, VariantMap{{"item_id", id}});
          }));
    selectItemPopup_ = popup;
    return popup;
}

void LayerAvatarShop::didTapShowAllAvatarBtn() {
    if (isCallbackEnabled_) pushLayer(LayerType::FittingRoom, VariantMap{});
}

// Can be reached more than once for the same thumbnail, from addThumbnail, fillPage and
// refreshThumbnail, so one that already has the mark's tag is left alone. Marking also turns touch
// off, which keeps an owned item from opening the purchase popup.
void LayerAvatarShop::addOwnedLayer(ExpandTouchableSprite* thumbnail) {
    if (thumbnail->getChildByTag(kPurchaseMarkTag)) return;
    avatar_parts::addOwnedLayer(thumbnail);
    thumbnail->setTouchEnable(false);
}

// Reaches only thumbnails already made. Pages filled later catch up in fillPage, which makes the
// same comparison.
void LayerAvatarShop::refreshThumbnail() {
    const std::vector<int> bought =
        ModelManager::getInstance()->getShopAvatarRankingModelManager()->getIsPurchasedVector();
    for (ExpandTouchableSprite* thumbnail : thumbnails_) {
        if (std::ranges::find(bought, thumbnail->getTag()) != bought.end()) addOwnedLayer(thumbnail);
    }
}

void LayerAvatarShop::setTabViewEnable(bool isEnabled) {
    for (TabViewLayer* tabs : {topSalesTabView_, newArrivalTabView_}) {
        if (!tabs) {
            LOG_ERROR("%s", tabs == topSalesTabView_ ? "_topSalesTabView is nullptr" : "_newArrivalTabView is nullptr");
            continue;
        }
        tabs->setIsEnableToScroll(isEnabled);
        if (isEnabled) tabs->goToTabWithoutAnimation(0);
    }
}

void LayerAvatarShop::setTableViewVisable(bool isVisible) {
    // Both views are hidden and shown together, so the upper one's state stands for both. A
    // repeated call with the same value ends here and schedules no filling.
    if (!topSalesTabView_ || topSalesTabView_->isVisible() == isVisible) return;
    topSalesTabView_->setVisible(isVisible);
    newArrivalTabView_->setVisible(isVisible);
    if (!isVisible) return;
    fillAround(topSalesPages_);
    fillAround(newArrivalPages_);
}
