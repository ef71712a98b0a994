/*
 * Shows the sets of one combined sale as pages of cards and opens an offer when a card's picture
 * is tapped. The first incoming transition loads the event's data and pictures, after which
 * initWithView builds the head and the grid. getCombinedInfo fills shownSets_ from the store and
 * genPageView turns it into cells, whose buttons hold indexes into that list, so the list and the
 * grid have to be renewed together. popupWillRemove does so after a purchase.
 */
#include "Layers/ScenarioEvent/Shop/LayerScenarioEventCombinedSale.h"

#include <algorithm>

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/CustomPageView.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/ScenarioEvent/Home/PopupScenarioEventCombinedSale.h"
#include "Layers/ScenarioEvent/Shop/EventShopParts.h"
#include "Models/CombinedSale/CombinedSaleModelManager.h"
#include "Models/Item/ItemModel.h"
#include "Models/ModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventCommonModel.h"
#include "Models/Stores.h"
#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/StrUtils.h"
#include "engine/actions/Actions.h"
#include "engine/scene/NinePatch.h"

#include "layouts/event/places.h"
#include "layouts/screens.h"
namespace {

using Status = CombinedSaleItemModel::CombinedSaleItemStatus;

using Card = layout::event::SetSaleCard;
using Price = layout::event::SetSalePrice;
using Top = layout::event::SetSaleTop;
using Page = layout::event::SetSalePage;
using Header = layout::event::SetSaleHeader;
// A page is two rows of kColumns; cellPosition knows only an upper and a lower row, so the two
// numbers have to change together.
constexpr int kSetsOnAPage = 6, kColumns = 3;

BaseLabel* brownLabel(const std::string& text, int size) {
    return BaseLabel::createBold(text, size, FontUtils::getFontColor(FontUtils::FontColor::DarkBrown),
                                 engine::TextHAlignment::Center);
}

// What the set holds, over its picture, and its price in jewels under it, so that a card says what it sells. The
// limited-time badge hangs over the card's top left corner, so that a badged card's caption begins below it.
void addCaptionAndPrice(engine::Node* cell, const CombinedSaleItemModel& set) {
    std::string caption = set.getSubTitle();
    // The text marks its line breaks with <br>, which the label would print as it stands.
    StrUtils::ReplaceStringInPlace(caption, "<br>", "\n");
    if (BaseLabel* label = brownLabel(caption, 18)) {
        arrange(Card::kPath,
                {{set.getIsDisplayAppealImage() ? Card::kBadgedCaption : Card::kCaption, place(cell, label, {})}});
    }

    // As tall as the taller of the jewel and the amount, which is worked out once both are made.
    engine::Node* price = UIGenerator::create(Price::kPath, withChangeableSize({}));
    engine::Node* jewel = price ? findByTag(price, Price::kJewel) : nullptr;
    BaseLabel* amount = brownLabel(std::to_string(set.getPointPrice()), 22);
    // The price node joins the cell only at the end, so leaving here gives a card with its caption
    // and no price.
    if (!jewel || !amount) return;
    const float height = std::max(amount->getContentSize().height, jewel->getBoundingBox().size.width);
    // The height is set before the parts are arranged; the width has to wait, because it depends
    // on where the amount ends up. An amount that starts at 30 and is 44 wide makes the whole 74
    // wide, and only then can the price be placed on the card.
    price->setContentSize({0, height});
    arrange(Price::kPath, {{Price::kJewel, jewel}, {Price::kAmount, place(price, amount, {})}});
    // As wide as the jewel and the amount after it.
    price->setContentSize({amount->getBoundingBox().maxX(), height});
    arrange(Card::kPath, {{Card::kPrice, place(cell, price, {})}});
}

}  // namespace

bool LayerScenarioEventCombinedSale::initWithArguments(VariantMap arguments, Navigator* scene) {
    // Read before the base class takes the arguments, since they are moved away in the next line.
    // Without the key the id stays -1.
    combinedSaleId_ = getInt(arguments, "combined_sale_id", -1);
    if (!BaseLayerScenarioEvent::initWithArguments(std::move(arguments), scene)) return false;
    setCommonLayerConfig(kCommonFrame);
    showLoadingLayer(false, LoadingType::Normal);
    return true;
}

RefList<CombinedSaleItemModel> LayerScenarioEventCombinedSale::shownSetsOf(const CombinedSaleModel* sale) {
    RefList<CombinedSaleItemModel> shown;
    if (!sale) return shown;
    for (CombinedSaleItemModel* set : sale->getItemList()) {
        // Only sets out of sale are dropped. A purchased one keeps its cell, which genPageView
        // marks and closes to taps.
        if (set->getStatus() != Status::OutOfSale) shown.emplace_back(set);
    }
    return shown;
}

Vec2 LayerScenarioEventCombinedSale::cellPosition(int place, bool twoRows, Size pageSize) {
    // The place counts from 0 to 5 within one page. In two rows, place 4 is column 4 % 3 = 1 of
    // the lower row, so it stands one step right of that row's start. With a single row the places
    // 0 to 2 use the row's own spot.
    const int column = place % kColumns;
    const int first = !twoRows ? Page::kSingle : place < kColumns ? Page::kUpper : Page::kLower;
    const Vec2 start = spotRect(Page::kPath, first, {{}, pageSize}).origin;
    // From one card's left edge to the next: the card's width and the gap that the layout gives.
    const float step = Card::kSize.width + spotRect(Page::kPath, Page::kGap, {}).minX();
    return {start.x + step * static_cast<float>(column), start.y};
}

void LayerScenarioEventCombinedSale::transitionLayerAnimationWillStart(bool incoming) {
    // Coming back from the present box shows what is already there.
    if (incoming && isFirstShow_) getScenarioEventShopCombinedSale();
}

std::vector<std::string> LayerScenarioEventCombinedSale::eventPictures(const ScenarioEventCommonModel& event) {
    return shopHeadPictures(event, event.getShopCombinedSaleTitle());
}

std::vector<std::string> LayerScenarioEventCombinedSale::pictures() const {
    // What it shows once its answers are in: its layouts' pictures, and those that the event and the answers choose.
    std::vector<std::string> paths = layout::picturesOfScreen(getLayerType());
    std::ranges::move(eventPictures(*commonModel), std::back_inserter(paths));
    paths.push_back(stores::combinedSales()->getPurchasedImagePath());
    // The sets are taken from the store and not from shownSets_, which getCombinedInfo fills only
    // when the view is built.
    for (const CombinedSaleItemModel* set :
         shownSetsOf(stores::combinedSales()->getCombinedSaleModelById(combinedSaleId_))) {
        if (const ItemModel* item = set->getItemModel()) paths.push_back(item->getThumbnailKey());
    }
    return paths;
}

// Fetches what the event shop needs and then builds the view. isFirstShow_ is cleared only in the
// last callback, once the view stands, so that a later return to this layer does not build a
// second one over it.
void LayerScenarioEventCombinedSale::getScenarioEventShopCombinedSale() {
    loadEventShop(
        this, scenarioEventID, {action::kEventTop, action::kEventStatus, action::kEventStoryStatus},
        [this] { return pictures(); },
        [this] {
            initWithView();
            isFirstShow_ = false;
        });
}

// getCombinedInfo has to run before the description is written, and the description must be in
// place before genPageView, which hangs the pages below it.
void LayerScenarioEventCombinedSale::initWithView() {
    addFrames();
    const ShopHeader header =
        addShopHeader(this, commonModel->getShopCombinedSaleTitle(), "限定応援セット", Header::kPath);
    // The period is a child of the title, so without a title it is not placed.
    if (header.title) {
        if (BaseLabel* period = getTitleLabel())
            arrange(Header::kPath, {{Header::kPeriod, place(header.title, period, {})}});
    }
    if (header.back) {
        onTap(header.back, [this] {
            replaceLayerAsRootLayer(LayerType::ScenarioEventShop, eventArguments(), true, Animation::CrossCover);
        });
    }
    getCombinedInfo();

    // A sale that the master does not know shows its head and no sets.
    std::string description = combinedSale_ ? combinedSale_->getDescription() : "";
    StrUtils::ReplaceStringInPlace(description, "<br>", "\n");
    descriptionLabel_ = BaseLabel::createWithTTF(FontUtils::getConfig(24, FontUtils::FontType::Bold), description,
                                                 engine::TextHAlignment::Center);
    descriptionLabel_->setTextColor(CommonUtility::getColor4B(commonModel->getTextColor()));
    // Over the dark of the ballroom.
    descriptionLabel_->enableOutline(FontUtils::getFontColor(FontUtils::FontColor::White), 2);
    arrange(Top::kPath, {{Top::kDescription, place(this, descriptionLabel_, {})}}, getContentRect());
    genPageView();
}

// Reads the sale, its shown sets and the purchased mark from the store. It runs at the first build
// and again after a purchase, when the statuses may have changed.
void LayerScenarioEventCombinedSale::getCombinedInfo() {
    combinedSale_ = stores::combinedSales()->getCombinedSaleModelById(combinedSaleId_);
    setCombinedSaleList(shownSetsOf(combinedSale_));
    purchasedImagePath_ = stores::combinedSales()->getPurchasedImagePath();
}

void LayerScenarioEventCombinedSale::genPageView() {
    if (shownSets_.empty()) return;
    const Rect& area = getContentRect();
    // Where the pages hang from, under the description.
    const RefPtr<engine::Node> spot = engine::Node::create();
    // The helper node has no parent, which is why a RefPtr holds it. Arranging it together with
    // the description gives the point where the pages begin, however tall the description is.
    arrange(Top::kPath, {{Top::kDescription, descriptionLabel_}, {Top::kPages, spot.get()}}, area);
    const float top = spot->getPositionY();
    const float foot = hasFrames() ? spotRect(Top::kPath, Top::kTallFoot, {}).minY() : 0;
    // The height runs from that point down to the content's lower edge, less the foot that is kept
    // free when there are frames. With the point at 700, the edge at 100 and a foot of 60, a page
    // is 540 high.
    const Size pageSize{area.maxX(), top - area.minY() - foot};
    // Decided for the whole sale and not page by page. Three sets stand in the single row; of
    // seven, the last stands alone in the upper row of the second page.
    const bool twoRows = shownSets_.size() > kColumns;

    engine::Node::Children pages;
    for (int index = 0; index < std::ssize(shownSets_); ++index) {
        // A page is opened at every sixth index, before its first cell is made, so pages.back()
        // exists even if that cell fails.
        if (index % kSetsOnAPage == 0) {
            pages.emplace_back(newPage(pageSize));
        }
        CombinedSaleItemModel* set = shownSets_[index];
        engine::Node* cell = UIGenerator::create(Card::kPath, withChangeableSize(Card::kSize));
        // A card that cannot be built leaves its place empty. The others do not move up, because
        // places come from the index.
        if (!cell) continue;
        place(pages.back().get(), cell, cellPosition(index % kSetsOnAPage, twoRows, pageSize));

        addCaptionAndPrice(cell, *set);
        const ItemModel* item = set->getItemModel();
        BaseSprite* thumbnail = item ? item->getThumbnailImage() : nullptr;
        // Without an item or its thumbnail there is no button: the card still shows its caption
        // and price but cannot be tapped.
        KRTButton* button = thumbnail ? KRTButton::create(thumbnail->getTexture(), 0, SEButtonType::OK) : nullptr;
        if (button) {
            button->setTag(index);
            // The touch has to pass on to the page view, or a swipe that begins on a picture would
            // not turn the page.
            button->setSwallow(false);
            button->setScale(0.8f);
            arrange(Card::kPath, {{Card::kThumbnail, place(cell, button, {})}});
            // The index points into shownSets_ as it is now, so a change to the list calls for new
            // cells.
            button->setTouchEndCallback([this, index](engine::Node*) { onTouchedThumbnail(index); });
            if (set->getStatus() == Status::Purchased) {
                button->setTouchEnable(false);
                if (BaseSprite* mark = BaseSprite::create(purchasedImagePath_))
                    place(button, mark, button->getContentSize().center());
            }
        }
        setShown(cell, Card::kBadge, set->getIsDisplayAppealImage());
        // Looked up only when the badge is shown, so a hidden one runs no action. One blink takes
        // 0.75 seconds out and 0.75 in.
        if (engine::Node* limit = set->getIsDisplayAppealImage() ? findByTag(cell, Card::kBadge) : nullptr) {
            limit->runAction(engine::act::repeatForever(
                engine::act::sequence({engine::act::fadeOut(0.75f), engine::act::fadeIn(0.75f)})));
        }
    }

    auto* view = CustomPageView::create(pageSize, pageSize, pages, 0);
    if (!view) return;
    view->setIsShowDot(false);
    view->setWillRotate(false);
    if (KRTPageView* inner = view->getPageView()) inner->setSwallow(false);
    // popupWillRemove finds the grid again by this tag.
    view->setTag(kPagesTag);
    place(this, view, spot->getPosition(), anchor::kTop);
}

void LayerScenarioEventCombinedSale::onTouchedThumbnail(int index) {
    // setCombinedSaleList can replace the list while older buttons stand, so the index is checked
    // against the present one.
    if (index < 0 || index >= std::ssize(shownSets_)) return;
    // It pages through every shown set, from the one tapped.
    auto* offer =
        PopupScenarioEventCombinedSale::createByVecItemModel(shownSets_, commonModel, index, getParentScene());
    if (!offer) return;
    offer->setDelegate(this);
    offer->show();
}

void LayerScenarioEventCombinedSale::popupWillRemove(Popup* popup) {
    const auto* offer = dynamic_cast<PopupScenarioEventCombinedSale*>(popup);
    // Other popups, and an offer closed without a purchase, leave the grid alone.
    if (!offer || !offer->getIsPurchaseDone()) return;
    // The old view goes before a new one takes the same tag; otherwise both would lie on the
    // layer. If no set is left to show, genPageView returns early and the place stays empty.
    if (engine::Node* pages = getChildByTag(kPagesTag)) pages->removeFromParent();
    shownSets_.clear();
    getCombinedInfo();
    genPageView();
}
