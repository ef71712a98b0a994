/*
 * Shows one set sale as a full screen: header, time limit, description, pages of thumbnails and a
 * button for the sample. The sale is looked up by its id whenever it is needed, and an unknown or
 * ended one stops the building early with an out-of-sale label. The detail popup has a page for
 * each set and the sample last, and purchases start from its buttons. When the popup tagged as
 * bought goes away, the thumbnails' marks and the popup's buttons are refreshed before the
 * purchased popup opens.
 */
#include "Layers/CombinedSale/LayerCombinedSale.h"

#include <ctime>

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/CustomPageView.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Popup.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/CombinedSale/SaleParts.h"
#include "Layers/Item/PurchaseSingleItemPopup.h"
#include "Models/CombinedSale/CombinedSaleModelManager.h"
#include "Models/Item/ItemModel.h"
#include "Models/ModelManager.h"
#include "Models/Stores.h"
#include "Models/User/ServerTime.h"
#include "UtilClasses/FontUtils.h"
#include "UtilClasses/NodeUtils.h"
#include "layouts/sale/places.h"

namespace {

using Status = CombinedSaleItemModel::CombinedSaleItemStatus;
using FontType = FontUtils::FontType;

constexpr char kOutOfSaleLabel[] = "combined_sale/combined_sale_label_out_of_sale.png";
constexpr char kOutOfSaleButton[] = "combined_sale/combined_sale_button_out_of_sale.png";
constexpr Color3B kBrown{95, 49, 3};
constexpr Color3B kPink{255, 69, 128};
constexpr Color3B kRed{255, 0, 0};
// Six sets in three columns make two rows, which is the number of entries in rowFoot. A change to
// either number has to keep the two in step.
constexpr int kSetsPerPage = 6, kColumns = 3;
using Places = layout::sale::SetSalePlaces;
using Grid = layout::sale::SetSaleGrid;
using Room = layout::sale::SetSaleRoom;
using DetailPage = layout::sale::SetDetailPage;

BaseLabel* label(const std::string& text, int size, FontType type, Color3B color, int width = 0) {
    auto* label =
        BaseLabel::createWithTTF(FontUtils::getConfig(size, type), text, engine::TextHAlignment::Center, width);
    label->setColor(color);
    return label;
}

}  // namespace

bool LayerCombinedSale::initWithArguments(VariantMap arguments, Navigator* scene) {
    if (!BaseLayerMain::initWithArguments(std::move(arguments), scene)) return false;
    setCommonLayerConfig(kCommonFrame);
    // The id must be read after the base class has taken the arguments and before initWithView(),
    // which looks the sale up by it.
    combinedSaleId_ = getInt(getArguments(), "combined_sale_id");
    initWithView();
    return true;
}

// The result can be null, so callers check it before use.
CombinedSaleModel* LayerCombinedSale::sale() const {
    return stores::combinedSales()->getCombinedSaleModelById(combinedSaleId_);
}

// The order of this list is the index shared by the thumbnails, the detail pages and the titles.
// Sets without a known item are left out, so users of the list read the item's name and thumbnail
// without a check.
RefList<CombinedSaleItemModel> LayerCombinedSale::sets() const {
    RefList<CombinedSaleItemModel> known;
    if (const CombinedSaleModel* found = sale()) {
        std::ranges::copy_if(found->getItemList(), std::back_inserter(known),
                             [](const CombinedSaleItemModel* set) { return set->getItemModel() != nullptr; });
    }
    return known;
}

bool LayerCombinedSale::isWithinSale(int end) {
    // An end of 0 means no limit. Otherwise the sale is over in the very second of its end: with
    // an end of 1000 it runs at 999 and no longer at 1000.
    return end == 0 || end - serverTime() > 0;
}

std::string LayerCombinedSale::getTimeLimitText(int end) {
    // An end of 0 passes this check and gets its own text on the next line, before it could be
    // formatted as a date.
    if (!isWithinSale(end)) return "☆販売期間対象外だよ☆";
    if (end == 0) return "期間の定めはありません";
    const std::time_t time = end;
    std::tm local{};
    localtime_r(&time, &local);
    // The date is in the local time zone, and tm_mon counts from 0: a month of 3, day 5, 9:05
    // gives "4月5日 09:05まで".
    return engine::format("%d月%d日 %02d:%02dまで", local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
}

void LayerCombinedSale::initWithView() {
    const Size size = getLayerSize();
    const Rect& content = getContentRect();
    place(this, BaseSprite::create(kCommonBackground), size.center());
    const CombinedSaleModel* shown = sale();
    if (!shown) {
        place(this, BaseSprite::create(kOutOfSaleLabel), size.center());
        return;
    }
    Node* header = place(this, BaseSprite::create(shown->getTitlePath()), {});
    arrange(Places::kPath, {{Places::kHeader, header}}, content);
    BaseLabel* timeLimit = label(getTimeLimitText(shown->getEnd()), 23, FontType::Bold, kPink);
    arrange(Places::kPath, {{Places::kTimeLimit, place(header, timeLimit, {})}});
    // An ended sale keeps its header and time limit but gets no thumbnails and no sample button.
    if (!isWithinSale(shown->getEnd())) {
        place(this, BaseSprite::create(kOutOfSaleLabel), size.center());
        return;
    }

    // The frames need this much room, beside the header, the description, the sets and the sample's button.
    const auto room = [&](int tag) { return spotRect(Room::kPath, tag, content).size.height; };
    const float gridHeight = spotRect(Grid::kPath, Grid::kGrid, content).size.height;
    const float taken = header->getContentSize().height + room(Room::kDescription) + gridHeight + room(Room::kSample);
    // The frames are drawn only if the parts leave enough height: with 1000 in all, 800 taken and
    // 150 needed, the 200 left are enough.
    const bool framed = content.size.height - taken >= room(Room::kFrames);
    // From here on, top is the upper edge of the space for the description, the grid and the
    // sample button. It moves down to the foot of the band when there are frames.
    float top = NodeUtils::bottomOf(header);
    if (framed) {
        // The band is not added to the screen. It only takes a rectangle from the layout, against
        // which the frame's top is placed.
        const RefPtr<Node> band = Node::create();
        arrange(Places::kPath, {{Places::kHeader, header}, {Places::kBand, band.get()}}, content);
        Node* frameTop = place(this, BaseSprite::create("common/background/common_background_frame_top.png"), {});
        arrange(Places::kPath, {{Places::kFrameTop, frameTop}}, band->getBoundingBox());
        top = band->getBoundingBox().minY();
    }
    BaseLabel* text = label(shown->getDescription(), 26, FontType::Regular, kBrown);
    Node* description = place(this, text, {});
    Node* grid = place(this, makeThumbnailPages(sets()), {});
    auto* sample = place(this, KRTButton::create(shown->getButtonCollectionSamplePath()), {});
    // These three share the area between the content's foot and top: with a foot at 100 and a top
    // at 900 it is 800 high.
    arrange(Places::kPath, {{Places::kDescription, description}, {Places::kGrid, grid}, {Places::kSample, sample}},
            {content.minX(), content.minY(), content.size.width, top - content.minY()});
    // One past the last set stands for the sample: with four sets the index is 4, the last page of
    // the popup.
    onTap(sample, [this] { onTouchedThumbnail(static_cast<int>(sets().size())); });
    // Decided apart from the upper frame, by the space really left below the sample button: a gap
    // of 79 gets no lower frame, one of 80 does.
    if (const float gap = NodeUtils::bottomOf(sample) - content.minY(); gap >= 80) {
        Node* bottom = place(this, BaseSprite::create("common/background/common_background_frame_bottom.png"), {});
        arrange(Places::kPath, {{Places::kFrameBottom, bottom}},
                {content.minX(), content.minY(), content.size.width, gap});
    }
    // The marks are created hidden, so this first pass shows them where needed. It has to follow
    // the making of the thumbnails.
    updateThumbnailAndPopupDetailButton();
}

engine::Node* LayerCombinedSale::makeThumbnailPages(const RefList<CombinedSaleItemModel>& sets) {
    const Rect& content = getContentRect();
    const float width = content.size.width;
    const Size gridSize = spotRect(Grid::kPath, Grid::kGrid, content).size;
    const Size pageSize = spotRect(Grid::kPath, Grid::kPage, content).size;
    const Rect column{{}, {width / kColumns, 0}};
    const float rowFoot[] = {spotRect(Grid::kPath, Grid::kUpperRow, {}).minY(),
                             spotRect(Grid::kPath, Grid::kLowerRow, {}).minY()};
    const float loneRow = spotRect(Grid::kPath, Grid::kLoneRow, {}).minY();
    const Rect nameSpot = spotRect(Grid::kPath, Grid::kName, column);
    thumbnailButtons_.clear();
    Children pages;
    for (int index = 0; index < std::ssize(sets); ++index) {
        // The position within the page, 0 to 5. It hides the function of the same name, hence the
        // `::place` calls below.
        const int place = index % kSetsPerPage;
        if (place == 0) {
            auto* page = engine::Node::create();
            page->setContentSize(pageSize);
            page->setAnchorPoint(anchor::kMiddle);
            pages.push_back(page);
        }
        // index - place is the page's first set, so this counts the sets from there on. With eight
        // sets, the page starting at 6 has two left and is a single row, while the one starting at
        // 0 has eight and gets two rows.
        const bool isSingleRow = std::ssize(sets) - (index - place) <= kColumns;
        CombinedSaleItemModel* set = sets[index];
        auto* button = KRTButton::create(set->getItemModel()->getThumbnailImage()->getTexture());
        button->setSwallow(false);
        button->setTag(set->getItemId());
        // The middle of the column: half a column, then whole ones. A width of 600 gives 100, 300
        // and 500.
        const float x = width / 6 + (place % kColumns) * width / kColumns;
        const float height = button->getContentSize().height;
        // A lone row is given by its middle, the two rows by their foot, so half the button's
        // height is added there: a foot at 200 and a height of 120 give 260.
        const float y = isSingleRow ? loneRow : height / 2 + rowFoot[place / kColumns];
        ::place(pages.back().get(), button, {x, y});
        // Only sets in a lone row have their names written, measured from the button's top edge.
        if (isSingleRow) {
            // Wrapped within its column, so that long names do not run into each other.
            const int nameWidth = static_cast<int>(nameSpot.size.width);
            BaseLabel* name = label(set->getItemModel()->getName(), 26, FontType::Bold, kBrown, nameWidth);
            ::place(pages.back().get(), name, {x, loneRow + height / 2 + nameSpot.minY()}, anchor::kBottom);
        }
        // The index in the whole list, not the position on the page, since the detail popup counts
        // through all pages.
        onTap(button, [this, index] { onTouchedThumbnail(index); });
        BaseSprite* mark = ::place(button, BaseSprite::create(stores::combinedSales()->getPurchasedImagePath()),
                                   button->getContentSize().center());
        // The tag is how the refresh finds the mark again among the button's children.
        mark->setTag(kPurchasedMarkTag);
        mark->setVisible(false);
        thumbnailButtons_[set->getItemId()] = button;
    }
    auto* view = CustomPageView::create(gridSize, pageSize, pages, 0);
    view->setContentSize(gridSize);
    return view;
}

std::string LayerCombinedSale::getDetailPopupTitle(int index) const {
    const RefList<CombinedSaleItemModel> shown = sets();
    // Any index past the sets means the sample, whose title is empty when the sale is not found.
    if (index < std::ssize(shown)) return shown[index]->getItemModel()->getName();
    const CombinedSaleModel* found = sale();
    return found ? found->getSampleTitle() : "";
}

engine::Node* LayerCombinedSale::makeDetailPage(const CombinedSaleModel& sale, CombinedSaleItemModel* set) {
    auto* page = engine::Node::create();
    page->setContentSize(DetailPage::kSize);
    page->setAnchorPoint(anchor::kMiddle);
    Node* background = place(page, BaseSprite::create(sale.getDetailBackgroundPath()), {});
    arrange(DetailPage::kPath, {{DetailPage::kPicture, background}});
    place(background, BaseSprite::create(set->getDetailPath()), background->getContentSize().center());
    const Status status = set->getStatus();
    // Purchasable and purchased pictures come from the sale, the out-of-sale one is shared. A
    // status that is neither purchasable nor out of sale counts as purchased.
    const std::string image = status == Status::Purchasable ? sale.getButtonPurchasePointPath()
                              : status == Status::OutOfSale ? kOutOfSaleButton
                                                            : sale.getButtonPurchasedPath();
    auto* button = KRTButton::create(image);
    arrange(DetailPage::kPath, {{DetailPage::kButton, place(page, button, {})}});
    button->setSwallow(false);
    button->setTouchEnable(status == Status::Purchasable);
    // The popup it lies on may outlive this screen.
    onTap(button, engine::guarded(this, [this, set = RefPtr<CombinedSaleItemModel>(set)] { purchase(set); }));
    // Kept for the refresh after a purchase, which changes the button in the open popup.
    detailButtons_[set->getItemId()] = button;
    return page;
}

engine::Node* LayerCombinedSale::makeSamplePage(const CombinedSaleModel& sale) const {
    auto* page = engine::Node::create();
    page->setContentSize(DetailPage::kSize);
    page->setAnchorPoint(anchor::kMiddle);
    BaseSprite* sample = place(page, BaseSprite::create(sale.getSamplePath()), {});
    // Scaled to nine tenths of the page's width, unless the picture has no width to divide by.
    if (const float width = sample->getContentSize().width; width > 0)
        sample->setScale(0.9f * DetailPage::kSize.width / width);
    BaseLabel* text = label(sale_parts::kSampleNote, 20, FontType::Regular, kRed);
    Node* note = place(page, text, {});
    arrange(DetailPage::kPath, {{DetailPage::kPicture, sample}, {DetailPage::kNote, note}});
    return page;
}

void LayerCombinedSale::showDetailPopup(int index) {
    const CombinedSaleModel* shown = sale();
    if (!shown) return;
    const RefList<CombinedSaleItemModel> all = sets();
    // Emptied before the pages are made, as makeDetailPage() fills it and buttons of an earlier
    // popup must not remain.
    detailButtons_.clear();
    Children pages;
    for (CombinedSaleItemModel* set : all) pages.push_back(makeDetailPage(*shown, set));
    // Last, so that its index is the number of sets, as the titles and the sample button expect.
    pages.push_back(makeSamplePage(*shown));

    const std::string title = getDetailPopupTitle(index);
    Popup* popup = Popup::createByTemplate(Popup::templateHeight(layout::sale::SetDetailPopup::kSize, title), title);
    if (!popup) return;
    auto* view = CustomPageView::create(DetailPage::kSize, DetailPage::kSize, pages, index);
    view->setContentSize(DetailPage::kSize);
    arrange(Places::kPath, {{Places::kPages, place(popup->getContentLayer(), view, {})}});
    Node* sampleTitle = sale_parts::addSampleTitle(popup, getDetailPopupTitle(static_cast<int>(all.size())));
    // The sample has a title node of its own, so exactly one of the two titles is meant to show.
    // The count is copied, since the callback runs long after this method has returned.
    const auto showTitleFor = [popup, sampleTitle, count = std::ssize(all)](long page) {
        const bool isSample = page >= count;
        sampleTitle->setVisible(isSample);
        if (BaseLabel* title = popup->getTitleLabel()) title->setVisible(!isSample);
    };
    // The popup can open on any page, so the titles are set once by hand for the first one.
    showTitleFor(index);
    view->setDidChangePageCallback(engine::guarded(this, [this, popup, showTitleFor](long page) {
        showTitleFor(page);
        popup->setPopupTitle(getDetailPopupTitle(static_cast<int>(page)));
    }));
    // Remembered so that a purchase can refresh its buttons and the way to the present box can
    // close it.
    popupDetail_ = popup;
    popup->show();
}

void LayerCombinedSale::purchase(CombinedSaleItemModel* set) {
    // The item is kept until popupWillRemove(), which needs it for the purchased popup.
    purchaseItem_ = sale_parts::buy(set, this);
}

void LayerCombinedSale::popupWillRemove(Popup* popup) {
    // Popups with another tag are passed over, and so is a closing before anything was bought from
    // here.
    if (popup->getTag() != PurchaseSingleItemPopup::kBought || !purchaseItem_) return;
    updateThumbnailAndPopupDetailButton();
    showPurchasedPopup();
}

void LayerCombinedSale::showPurchasedPopup() {
    Popup* done = sale_parts::openPurchasedPopup(purchaseItem_, {purchaseItem_->getName()});
    if (!done) return;
    sale_parts::onPresentBox(done, engine::guarded(this, [this, done] {
                                 // The detail popup may have been closed meanwhile, so it is
                                 // hidden only while it still has a parent.
                                 if (popupDetail_ && popupDetail_->getParent()) popupDetail_->hide();
                                 pushLayer(LayerType::Presentbox);
                                 done->hide();
                             }));
}

void LayerCombinedSale::updateThumbnailAndPopupDetailButton() {
    const CombinedSaleModel* shown = sale();
    if (!shown) return;
    const auto states = shown->getItemListMap();
    for (const auto& [itemId, button] : thumbnailButtons_) {
        const CombinedSaleItemModel* set = recordAt(states, itemId);
        // The mark covers every set that cannot be bought now, including one that the sale no
        // longer lists.
        const bool isPurchasable = set && set->getStatus() == Status::Purchasable;
        if (Node* mark = button->getChildByTag(kPurchasedMarkTag)) mark->setVisible(!isPurchasable);
    }
    // The buttons of a closed popup stay in the map until the next one opens, so they are changed
    // only while the popup is on the screen.
    if (!popupDetail_ || !popupDetail_->getParent()) return;
    for (const auto& [itemId, button] : detailButtons_) {
        const CombinedSaleItemModel* set = recordAt(states, itemId);
        const Status status = set ? set->getStatus() : Status::OutOfSale;
        const std::string image = status == Status::Purchasable ? shown->getButtonPurchasePointPath()
                                  : status == Status::OutOfSale ? kOutOfSaleLabel
                                                                : shown->getButtonPurchasedPath();
        button->setTouchEnable(status == Status::Purchasable);
        button->changeSprite(image, image, "");
    }
}
