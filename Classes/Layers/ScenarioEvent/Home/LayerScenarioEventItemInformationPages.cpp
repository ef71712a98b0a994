// The pages of the item information panel, and what their buttons do.
#include "BaseClasses/Buttons/NinePatchTouchableSprite.h"
#include "BaseClasses/Tags.h"
#include "Layers/ScenarioEvent/Home/ItemInformationEarlyClear.h"
#include "Layers/ScenarioEvent/Home/ItemInformationPageList.h"
#include "Layers/ScenarioEvent/Home/ItemInformationPages.h"
#include "Layers/ScenarioEvent/Home/LayerScenarioEventItemInformation.h"
#include "Layers/ScenarioEvent/Shop/EventItemOffer.h"
#include "Models/CombinedSale/CombinedSaleModelManager.h"
#include "Models/Item/ItemModel.h"
#include "Models/ModelManager.h"
#include "Models/Shop/ShopDataManager.h"
#include "layouts/event/home.h"

using engine::Node;

namespace {

using Panel = LayerScenarioEventItemInformation;
using PageLayout = layout::scenario_event::InformationPage;
using Entry = ItemInformationPageList::Entry;

}  // namespace

// Returns makers rather than finished nodes, in the order the pages appear. The early-clear page
// exists only on the special panel of `HostType::MyPage` and comes before the listed ones.
std::vector<Panel::Page> Panel::getPages() {
    std::vector<Page> pages;
    const bool isSpecial = type_ == ItemInformationType::Special;
    if (isSpecial && host_ == HostType::MyPage) {
        if (auto earlyClear = getEarlyClearItemContent()) pages.push_back(std::move(*earlyClear));
    }
    for (Entry& entry : isSpecial ? ItemInformationPageList::special(eventId_, host_, appealId_)
                                  : ItemInformationPageList::recommended(eventId_, host_)) {
        std::function<Node*()> make;
        switch (entry.kind) {
            case Entry::Kind::RecommendedSet:
                // The makers copy the id and the text because they run after this loop, when
                // `entry` is gone.
                make = [this, id = entry.id, discount = entry.detail] { return getRecommendItemContent(id, discount); };
                break;
            case Entry::Kind::ShopItem: make = [this, id = entry.id] { return getEventShopItemContent(id); }; break;
            case Entry::Kind::Appeal:
                make = [this, picture = entry.detail] { return getSpecialItemContent(picture); };
                break;
        }
        pages.push_back({std::move(make), std::move(entry.title)});
    }
    return pages;
}

Node* Panel::getRecommendItemContent(int itemId, const std::string& discount) {
    const bool isPurchased = ItemInformationPageList::isPurchased(itemId);
    const CombinedSaleItemModel* set =
        ModelManager::getInstance()->getCombinedSaleModelManager()->getCombinedSaleItemModelByItemID(itemId);
    const ItemModel* item = set ? set->getItemModel() : nullptr;
    // A blank page stands in for one that can't be built, so the page count and the titles keep
    // matching the view's indexes.
    if (!item) {
        engine::verify(false, "a recommended set without its item");
        return ItemInformationPages::blank();
    }
    Node* page = ItemInformationPages::item(*item, set->getPointPrice(), isPurchased ? "購入済み" : "詳しく");
    if (!page) return ItemInformationPages::blank();
    if (!discount.empty()) ItemInformationPages::addDiscount(page, discount);
    if (auto* button = findByTag<NinePatchTouchableSprite>(page, PageLayout::kBuy)) {
        button->setSwallow(false);
        button->setTouchEnable(!isPurchased);
        // Replaces the layout's tag, so the lookup by `kBuy` has to come first. From here on the
        // item id is the tag that the tap handler and the search for a set's button rely on.
        button->setTag(itemId);
        onTap(button, [this, button] { onPushItemDetailButton(button); });
    }
    return page;
}

// Reads ownership when the page is made, so an item bought before then already shows its new
// button. An unknown shop id gives a blank page.
Node* Panel::getEventShopItemContent(int shopId) {
    ShopItemBaseModel* item = ShopDataManager::getInstance()->getEventItemByShopId(shopId);
    if (!item) return ItemInformationPages::blank();
    const bool isOwned = EventItemOffer::isOwned(item->getItemId());
    const EventItemOffer::ButtonLook look = EventItemOffer::buttonLook(isOwned);
    Node* page = ItemInformationPages::item(*item, item->getPointPrice(), look.text);
    if (!page) return ItemInformationPages::blank();
    if (auto* button = findByTag<NinePatchTouchableSprite>(page, PageLayout::kBuy)) {
        // The layout's button is the purchase's.
        if (isOwned) button->changeTextureWithFile(look.picture);
        button->setSwallow(false);
        // The shop id is read back on the tap and again when the popup closes.
        button->setTag(shopId);
        onTap(button, [this, button] { onPushPurchaseButton(button); });
    }
    return page;
}

Node* Panel::getSpecialItemContent(const std::string& picture) {
    return ItemInformationPages::picture(picture);
}

// Builds the reward page at once, since the countdown needs labels to write to. `earlyClear_`
// stays as a member because each tick goes through it. The timer starts only if something is
// counting down, and without content there is no page.
std::optional<Panel::Page> Panel::getEarlyClearItemContent() {
    earlyClear_ = std::make_unique<ItemInformationEarlyClear>(*this);
    auto content = earlyClear_->page(eventId_, *commonModel_);
    if (!content) return std::nullopt;
    if (earlyClear_->isCountingDown()) {
        schedule(kCountdownTimer, 1, [this](float seconds) { updateEarlyClearLimitTime(seconds); });
    }
    // The lambda's reference keeps the finished node alive until the view asks for it. Unlike the
    // other makers, this one returns the same node on every call.
    return Page{[page = RefPtr<Node>(content->node)] { return page.get(); }, std::move(content->title)};
}

// Runs once a second and stops its own timer after the tick that ends the countdown.
void Panel::updateEarlyClearLimitTime(float) {
    earlyClear_->tick();
    if (!earlyClear_->isCountingDown()) unschedule(kCountdownTimer);
}
