/*
 * Builds the panel from a list of page makers, hands them to a paging view and follows the popups
 * that the pages' buttons open. The create functions share one init, which stores the event's
 * state before it asks for the pages. A button's tag carries the id that its tap needs, so the
 * handlers look the item up afresh in the stores. A tap leaves the button in `pushedButton_` and
 * the kind of popup in `pending_`; when a popup closes, these two decide which button is redrawn
 * and whether the delegate is told.
 */
#include "Layers/ScenarioEvent/Home/LayerScenarioEventItemInformation.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Buttons/NinePatchTouchableSprite.h"
#include "BaseClasses/CustomPageView.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Tags.h"
#include "Layers/ScenarioEvent/Home/ItemInformationEarlyClear.h"
#include "Layers/ScenarioEvent/Home/ItemInformationPageList.h"
#include "Layers/ScenarioEvent/Home/ItemInformationPages.h"
#include "Layers/ScenarioEvent/Home/PopupScenarioEventCombinedSale.h"
#include "Layers/ScenarioEvent/Home/ScenarioEventItemInformation.h"
#include "Layers/ScenarioEvent/Shop/EventItemOffer.h"
#include "Models/CombinedSale/CombinedSaleModelManager.h"
#include "Models/ModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventCommonModelManager.h"
#include "Models/Shop/ShopDataManager.h"
#include "ScreenKit/BaseLayerMain.h"
#include "ScreenKit/Navigator.h"

using engine::Node;

namespace {

using Panel = LayerScenarioEventItemInformation;
constexpr int kNone = -1;
constexpr float kTurnSeconds = 5, kArrowScale = 0.7f;

// Searches depth first and also below a node that matched, so a page is found at whatever depth
// the view holds it.
void collectPages(Node* node, std::vector<Node*>& pages) {
    for (Node* child : node->getChildren()) {
        if (child->getTag() == Panel::kPageTag) pages.push_back(child);
        collectPages(child, pages);
    }
}

}  // namespace

Panel::~LayerScenarioEventItemInformation() = default;

Panel* Panel::createWithScenarioEventID(int eventId, TitleType title, int appealId, Navigator* scene) {
    return engine::makeWith<Panel>(&Panel::initWithScenarioEventID, eventId, HostType::Entry,
                                   ItemInformationType::Special, DisplayType::Plain, title, nullptr, appealId, scene);
}

Panel* Panel::createWithScenarioEventID(int eventId, HostType host, ItemInformationType type,
                                        ScenarioEventItemInformation* flipNode, Navigator* scene) {
    // The flip node's panels always carry the first plate and no appeal.
    return engine::makeWith<Panel>(&Panel::initWithScenarioEventID, eventId, host, type, DisplayType::WithChangeButton,
                                   TitleType::Plate1, flipNode, kNone, scene);
}

Panel* Panel::createWithScenarioEventID(int eventId, HostType host, ItemInformationType type, TitleType title,
                                        Navigator* scene) {
    return engine::makeWith<Panel>(&Panel::initWithScenarioEventID, eventId, host, type, DisplayType::Plain, title,
                                   nullptr, kNone, scene);
}

bool Panel::initWithScenarioEventID(int eventId, HostType host, ItemInformationType type, DisplayType display,
                                    TitleType title, ScenarioEventItemInformation* flipNode, int appealId,
                                    Navigator* scene) {
    if (!Layer::init()) return false;
    scene_ = scene;
    host_ = host;
    // Folds every value but Special into Recommend, so later tests need to tell only two cases
    // apart.
    type_ = type == ItemInformationType::Special ? type : ItemInformationType::Recommend;
    flipNode_ = flipNode;
    if (appealId != kNone) appealId_ = appealId;
    commonModel_ = ScenarioEventCommonModelManager::getScenarioEventCommonModelByScenarioEventID(eventId);
    eventId_ = commonModel_->getEventID();
    setContentSize(kSize);
    // `getPages()` reads the type, host, event id, appeal id and model, so all of them must be set
    // by now. With no pages the panel is still valid but has no page view, which is why lookups of
    // `kPageViewTag` must accept null.
    if (std::vector<Page> pages = getPages(); !pages.empty()) initPageView(std::move(pages), title);
    if (display == DisplayType::WithChangeButton) initChangeInformationButton();
    return true;
}

void Panel::initPageView(std::vector<Page> pages, TitleType title) {
    std::vector<std::function<Node*()>> makers;
    std::vector<std::string> titles;
    // Splits each page into two lists that keep the same order: index 2 of the makers and index 2
    // of the titles belong to one page.
    for (Page& page : pages) {
        makers.push_back(std::move(page.make));
        titles.push_back(std::move(page.title));
    }
    // Counted before the call below, because that call moves the makers into the lambda and
    // arguments have no fixed order of evaluation; a size read there could already be 0.
    const int count = static_cast<int>(makers.size());
    CustomPageView* view = CustomPageView::create(
        kSize, kSize, count, [makers = std::move(makers)](int index) { return makers[index](); }, 0);
    if (!view) return;
    if (KRTPageView* inner = view->getPageView()) {
        inner->setSwallow(false);
        inner->setAutoScroll(kTurnSeconds);
    }
    // Three pages run round in a loop; one or two stop at their ends.
    if (count > 2) view->setPageViewInfiniteLoop();
    view->setIsPagingButtonAnimation(true);
    view->setArrorwsScale(kArrowScale);
    // The tag is how `showPurchaseCombinedSaleItemPopupByCombinedSaleSetID()` finds the view
    // again.
    place(this, view, {kSize.width / 2, 0}, anchor::kBottom)->setTag(kPageViewTag);
    if (title == TitleType::None) return;
    const bool isFirstStyle = title == TitleType::Plate1;
    ItemInformationPages::addTitle(
        this, view, isFirstStyle ? commonModel_->getLabelBackground1() : commonModel_->getLabelBackground2(),
        isFirstStyle, std::move(titles));
}

void Panel::initChangeInformationButton() {
    const bool isRecommend = type_ == ItemInformationType::Recommend;
    // The picture names the side that a tap leads to, not the one on show: a recommending panel
    // gets the special button.
    auto* button = KRTButton::create(isRecommend ? "scenario_event/top/scenario_event_top_button_special.png"
                                                 : "scenario_event/top/scenario_event_top_button_recommend.png");
    if (!button) return;
    arrange(layout::scenario_event::InformationParts::kPath,
            {{layout::scenario_event::InformationParts::kChange, place(this, button, {})}});
    button->setTag(static_cast<int>(type_));
    onTap(button, [this, isRecommend] {
        if (flipNode_) {
            flipNode_->changeInformation(isRecommend ? ItemInformationType::Special : ItemInformationType::Recommend);
        }
    });
}

// Leaves `pending_` and `pushedButton_` alone; the callers set them. The delegate is set before
// the popup shows, so that its closing reaches `popupWillRemove()`.
void Panel::openCombinedSalePopup(int itemId) {
    CombinedSaleItemModel* set =
        ModelManager::getInstance()->getCombinedSaleModelManager()->getCombinedSaleItemModelByItemID(itemId);
    if (!set) return;
    auto* popup = PopupScenarioEventCombinedSale::createByVecItemModel({set}, commonModel_, 0, scene_);
    if (!popup) return;
    popup->setDelegate(this);
    popup->show();
}

void Panel::onPushItemDetailButton(NinePatchTouchableSprite* button) {
    openCombinedSalePopup(button->getTag());
    pushedButton_ = button;
    pending_ = PendingPopup::Details;
}

// The tag is a shop id here, whereas the details button carries an item id. An unknown id changes
// nothing.
void Panel::onPushPurchaseButton(NinePatchTouchableSprite* button) {
    ShopItemBaseModel* item = ShopDataManager::getInstance()->getEventItemByShopId(button->getTag());
    if (!item) return;
    // The panel hears the popups close, and not what a use from them leads to.
    const EventItemOffer::Opened opened = EventItemOffer::open(*item, this);
    // State changes only once a popup is open, so a failed opening leaves no button waiting for a
    // close. A use popup is settled by one close, a purchase by two.
    if (!opened.popup) return;
    pending_ = opened.isUse ? PendingPopup::Use : PendingPopup::Purchase;
    pushedButton_ = button;
}

void Panel::onPushEarlyClearItemButton(EarlyClearButtonType type, EarlyClearButtonTransitionType transition) {
    // `scene_` is a weak pointer, so it is read once and tested before use.
    Navigator* scene = scene_;
    if (!scene) return;
    switch (transition) {
        case EarlyClearButtonTransitionType::PresentBox:
            return scene->pushLayer(LayerType::Presentbox, true, TransitionAnimationType::CrossCover);
        case EarlyClearButtonTransitionType::ItemList:
            // The reward type doubles as the page index of the item list: gold opens page 0,
            // silver page 1.
            return scene->replaceLayer(
                LayerType::ScenarioEventItemList,
                {{"scenario_event_id", eventId_}, {"item_list_page_view_index", static_cast<int>(type)}}, true,
                TransitionAnimationType::CrossCover);
        case EarlyClearButtonTransitionType::None: return;
    }
}

void Panel::didTapMiniGameButton() {
    if (Navigator* scene = scene_) {
        scene->replaceLayer(LayerType::ScenarioEventMiniGame, {{"scenario_event_id", eventId_}}, true,
                            TransitionAnimationType::CrossCover);
    }
}

// Opens the popup first and then looks for the set's button among the pages made so far. If its
// page does not exist yet, no button is remembered and nothing needs redrawing: the page reads the
// purchase state when it is made.
void Panel::showPurchaseCombinedSaleItemPopupByCombinedSaleSetID(int setId) {
    if (type_ != ItemInformationType::Recommend) return;
    const CombinedSaleItemModel* set =
        ModelManager::getInstance()->getCombinedSaleModelManager()->getCombinedSaleItemModelBySetID(setId);
    if (!set || set->getStatus() == CombinedSaleItemModel::CombinedSaleItemStatus::Purchased) return;
    openCombinedSalePopup(set->getItemId());
    Node* view = getChildByTag(kPageViewTag);
    if (!view) return;
    std::vector<Node*> pages;
    collectPages(view, pages);
    for (Node* found : pages) {
        // The button hangs under the page's plate and is tagged with the set's item id. The cast
        // skips a node of another kind with the same tag, and the first match ends the search.
        Node* plate = found->getChildByTag(kPlateTag);
        if (auto* button =
                plate ? dynamic_cast<NinePatchTouchableSprite*>(plate->getChildByTag(set->getItemId())) : nullptr) {
            pushedButton_ = button;
            pending_ = PendingPopup::Details;
            return;
        }
    }
}

// A purchase and a use share one handler, which tells them apart by `pending_`. A close with
// nothing pending is ignored.
void Panel::popupWillRemove(Popup*) {
    switch (pending_) {
        case PendingPopup::Use:
        case PendingPopup::Purchase: return updateOnPushedPurchaseButton();
        case PendingPopup::Details: return updateOnPushedItemDetailButton();
        case PendingPopup::None: return;
    }
}

// Redraws the button from what the store says now. For a purchase, the first close redraws and
// moves `pending_` to Use, keeping the button; the second redraws again, tells the delegate and
// clears both fields. The button is held weakly, so if it is gone there is no item and the
// delegate hears nothing.
void Panel::updateOnPushedPurchaseButton() {
    NinePatchTouchableSprite* button = pushedButton_.get();
    const ShopItemBaseModel* item =
        button ? ShopDataManager::getInstance()->getEventItemByShopId(button->getTag()) : nullptr;
    if (item) {
        const EventItemOffer::ButtonLook look = EventItemOffer::buttonLook(EventItemOffer::isOwned(item->getItemId()));
        button->changeTextureWithFile(look.picture);
        button->setString(look.text);
    }
    // A quantity purchase hands its delegate on to the use popup that follows it, which closes next.
    if (pending_ == PendingPopup::Purchase) {
        pending_ = PendingPopup::Use;
        return;
    }
    if (delegate_ && item) delegate_->itemInformationDidUseItem(item->getItemId());
    pushedButton_ = nullptr;
    pending_ = PendingPopup::None;
}

// Gives the button the same words and touch state that `getRecommendItemContent()` gives a new
// page, so a set bought just now can't be opened again. The state is cleared even when the button
// no longer exists.
void Panel::updateOnPushedItemDetailButton() {
    if (NinePatchTouchableSprite* button = pushedButton_.get()) {
        const bool isPurchased = ItemInformationPageList::isPurchased(button->getTag());
        button->setString(isPurchased ? "購入済み" : "詳しく");
        button->setTouchEnable(!isPurchased);
    }
    pushedButton_ = nullptr;
    pending_ = PendingPopup::None;
}
