// The pages of the item information panel and their titles.
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Buttons/NinePatchTouchableSprite.h"
#include "BaseClasses/Tags.h"
#include "Layers/ScenarioEvent/Home/ItemInformationPages.h"
#include "Layers/ScenarioEvent/Home/LayerScenarioEventItemInformation.h"
#include "Models/Appeal/AppealImageListModel.h"
#include "Models/Appeal/AppealImageModelManager.h"
#include "Models/CombinedSale/CombinedSaleModelManager.h"
#include "Models/Item/ItemKinds.h"
#include "Models/Item/ItemModelManager.h"
#include "Models/ModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventBonusModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventRecommendItemModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventShopItemModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventSpecialItemModelManager.h"
#include "Models/Shop/ShopDataManager.h"
#include "UtilClasses/CommonUtility.h"
#include "layouts/event/home.h"

using engine::Node;

namespace {

using Panel = LayerScenarioEventItemInformation;
using PageLayout = layout::scenario_event::InformationPage;
using BonusType = ScenarioEventBonusModel::ScenarioEventBonusType;

constexpr int kNone = -1;
constexpr int kAppealGroup = 1;
constexpr char kShopTitle[] = "あなたの恋をサポート";
/// The stored text keeps a backspace where the hours go.
constexpr char kEarlyClearTitle[] = "時間\b以内にクリアで特典GET♪";

ScenarioEventRecommendItemModelManager* recommended() {
    return ScenarioEventModelManager::getInstance()->getScenarioEventRecommendItemModelManager();
}

/// The first picture of the first list of an appeal, if it has one.
const AppealImageModel* firstAppealImage(int appealId) {
    const auto lists =
        ModelManager::getInstance()->getAppealImageModelManager()->getAppealImageListModelVectorByGroupID(appealId,
                                                                                                          kAppealGroup);
    if (lists.empty() || lists.front()->getAppealImageModelList().empty()) return nullptr;
    return lists.front()->getAppealImageModelList().front();
}

}  // namespace

std::vector<Panel::Page> Panel::getPages() {
    return type_ == ItemInformationType::Special ? getSpecialPages() : getRecommendPages();
}

std::vector<Panel::Page> Panel::getRecommendPages() {
    std::vector<Page> pages;
    if (host_ == HostType::MiniGame) {
        const auto fever = recommended()->getScenarioEventFeverRecommendItemModelList();
        for (const ScenarioEventRecommendItemModel* record : fever) pages.push_back(recommendPage(*record));
        if (!fever.empty()) return pages;
        for (const ScenarioEventShopItemModel* shopItem :
             ScenarioEventShopItemModelManager::getScenarioEventShopItemModelListByScenarioEventID(eventId_)) {
            const ShopItemBaseModel* item = ShopDataManager::getInstance()->getEventItemByShopId(shopItem->getShopId());
            const ItemModel* master =
                item ? ModelManager::getInstance()->getItemModelManager()->getItemById(item->getItemId()) : nullptr;
            if (!master || master->getLv1() != ItemLv::StaminaRecovery) continue;
            pages.push_back(
                {[this, shopId = shopItem->getShopId()] { return getEventShopItemContent(shopId); }, kShopTitle});
            break;
        }
    }
    for (const ScenarioEventRecommendItemModel* record : recommended()->getScenarioEventRecommendItemModelList()) {
        pages.push_back(recommendPage(*record));
    }
    return pages;
}

std::vector<Panel::Page> Panel::getSpecialPages() {
    std::vector<Page> pages;
    if (host_ == HostType::MyPage) {
        if (auto earlyClear = getEarlyClearItemContent()) pages.push_back(std::move(*earlyClear));
        for (const ScenarioEventBonusModel* bonus :
             ScenarioEventBonusModelManager::getMyPageBonusModelListByScenarioEventID(eventId_)) {
            if (bonus->getAppealID() == kNone) continue;
            if (const AppealImageModel* image = firstAppealImage(bonus->getAppealID())) {
                pages.push_back(specialPage(*image));
            }
        }
    } else if (appealId_ != kNone) {
        addAppealPages(pages, appealId_);
    }
    return pages;
}

void Panel::addAppealPages(std::vector<Page>& pages, int appealId) {
    for (const AppealImageListModel* list :
         ModelManager::getInstance()->getAppealImageModelManager()->getAppealImageListModelVectorByGroupID(
             appealId, kAppealGroup)) {
        if (list->getAppealImageModelList().empty()) continue;
        const AppealImageModel* image = list->getAppealImageModelList().front();
        pages.push_back(specialPage(*image));
    }
}

Panel::Page Panel::recommendPage(const ScenarioEventRecommendItemModel& record) {
    return {[this, itemId = record.getItemID(), discount = record.getDiscountText()] {
                return getRecommendItemContent(itemId, discount);
            },
            record.getMessage()};
}

Panel::Page Panel::specialPage(const AppealImageModel& image) {
    return {[this, picture = image.getImagePath()] { return getSpecialItemContent(picture); }, image.getMessageText()};
}

Node* Panel::getRecommendItemContent(int itemId, const std::string& discount) {
    const bool isPurchased = isRecommendedSetPurchased(itemId);
    const CombinedSaleItemModel* set =
        ModelManager::getInstance()->getCombinedSaleModelManager()->getCombinedSaleItemModelByItemID(itemId);
    const ItemModel* item = set ? set->getItemModel() : nullptr;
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
        button->setTag(itemId);
        onTap(button, [this, button] { onPushItemDetailButton(button); });
    }
    return page;
}

Node* Panel::getEventShopItemContent(int shopId) {
    ShopItemBaseModel* item = ShopDataManager::getInstance()->getEventItemByShopId(shopId);
    if (!item) return ItemInformationPages::blank();
    const ItemModel* owned = ModelManager::getInstance()->getItemModelManager()->getOwnItemByItemId(item->getItemId());
    const bool isOwned = owned && owned->getCount() > 0;
    Node* page = ItemInformationPages::item(*item, item->getPointPrice(), isOwned ? "使う" : "購入");
    if (!page) return ItemInformationPages::blank();
    if (auto* button = findByTag<NinePatchTouchableSprite>(page, PageLayout::kBuy)) {
        if (isOwned) button->changeTextureWithFile("scenario_event/scenario_event_button_pink_2.png");
        button->setSwallow(false);
        button->setTag(shopId);
        onTap(button, [this, button] { onPushPurchaseButton(button); });
    }
    return page;
}

Node* Panel::getSpecialItemContent(const std::string& picture) {
    return ItemInformationPages::picture(picture);
}

Panel::EarlyClearState Panel::earlyClearState(const ScenarioEventSpecialItemModel& record) {
    using Transition = EarlyClearButtonTransitionType;
    if (record.getGetFlg()) {
        if (record.getReceivePresentFlg()) return {"GETしました!", Transition::None, false, 0};
        return {"プレゼントBOXへ♪", Transition::PresentBox, true, 0};
    }
    const int left = record.getLimitTime();
    if (left < 1) return {"終了しました", Transition::None, false, 0};
    return {"残り" + CommonUtility::convertTimeFromInt(left), Transition::ItemList, true, left};
}

std::optional<Panel::Page> Panel::getEarlyClearItemContent() {
    std::map<BonusType, std::pair<const ScenarioEventBonusModel*, const ScenarioEventSpecialItemModel*>> found;
    for (const ScenarioEventSpecialItemModel* record : ScenarioEventModelManager::getInstance()
                                                           ->getScenarioEventSpecialItemModelManager()
                                                           ->getScenarioEventSpecialItemModelList()) {
        const auto* bonus =
            ScenarioEventBonusModelManager::getScenarioEventBonusModelByBonusID(eventId_, record->getSpecialItemType());
        const BonusType type = bonus->getBonusType();
        if (type == BonusType::EarlyClearGold || type == BonusType::EarlyClearSilver) found[type] = {bonus, record};
    }
    if (found.empty()) return std::nullopt;

    Node* page = ItemInformationPages::blank();
    std::string title = kEarlyClearTitle;
    if (const auto gold = found.find(BonusType::EarlyClearGold); gold != found.end()) {
        addEarlyClearButton(page, EarlyClearButtonType::Gold, *gold->second.second);
    }
    if (const auto silver = found.find(BonusType::EarlyClearSilver); silver != found.end()) {
        addEarlyClearButton(page, EarlyClearButtonType::Silver, *silver->second.second);
        if (const int appeal = silver->second.first->getAppealID(); appeal != kNone) {
            if (const AppealImageModel* image = firstAppealImage(appeal)) title = image->getMessageText();
        }
    }
    if (rewards_[0].seconds > 0 || rewards_[1].seconds > 0) {
        schedule(kCountdownTimer, 1, [this](float seconds) { updateEarlyClearLimitTime(seconds); });
    }
    return Page{[page = RefPtr<Node>(page)] { return page.get(); }, title};
}

void Panel::addEarlyClearButton(Node* page, EarlyClearButtonType type, const ScenarioEventSpecialItemModel& record) {
    const bool isGold = type == EarlyClearButtonType::Gold;
    const std::string on = isGold ? commonModel_->getEarlyFirstClearItemOn() : commonModel_->getEarlyLastClearItemOn();
    const std::string off =
        isGold ? commonModel_->getEarlyFirstClearItemOff() : commonModel_->getEarlyLastClearItemOff();
    const auto [button, label] =
        ItemInformationPages::addEarlyClearButton(page, isGold, record.getGlayOutFlg() ? off : on);
    if (!button) return;

    const EarlyClearState state = earlyClearState(record);
    label->setString(state.text);
    button->setTouchEnable(state.isTouchable);
    button->setTag(static_cast<int>(state.transition));
    onTap(button, [this, type] { onPushEarlyClearItemButton(type); });
    EarlyClearReward& reward = rewards_[isGold ? 0 : 1];
    reward = {button, label, state.countdown, state.countdown > 0, off};
}
