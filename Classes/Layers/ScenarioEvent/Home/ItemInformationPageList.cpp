/*
 * Turns the stores' records into a plain list of entries, from which a panel can build its pages.
 * recommended gathers support sets and the stamina item, special gathers appeal pictures, and both
 * keep the order in which the managers return their records. The functions hold no state, so each
 * call reads the stores afresh and an earlier list does not follow later changes.
 */
#include "Layers/ScenarioEvent/Home/ItemInformationPageList.h"

#include "Models/Appeal/AppealImageListModel.h"
#include "Models/Appeal/AppealImageModelManager.h"
#include "Models/Item/ItemKinds.h"
#include "Models/Item/ItemModelManager.h"
#include "Models/ModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventBonusModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventRecommendItemModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventShopItemModelManager.h"
#include "Models/Shop/ShopDataManager.h"

namespace {

using Entry = ItemInformationPageList::Entry;
using HostType = LayerScenarioEventItemInformation::HostType;

constexpr int kNoAppeal = -1;
constexpr int kAppealGroup = 1;
constexpr char kShopTitle[] = "あなたの恋をサポート";

ScenarioEventRecommendItemModelManager* recommendations() {
    return ScenarioEventModelManager::getInstance()->getScenarioEventRecommendItemModelManager();
}

RefList<AppealImageListModel> appealLists(int appealId) {
    return ModelManager::getInstance()->getAppealImageModelManager()->getAppealImageListModelVectorByGroupID(
        appealId, kAppealGroup);
}

// The discount text goes into `detail` and the message becomes the page's title.
Entry setEntry(const ScenarioEventRecommendItemModel& record) {
    return {Entry::Kind::RecommendedSet, record.getItemID(), record.getDiscountText(), record.getMessage()};
}

// An appeal has no item, so its id is 0 and its `detail` is the picture's path.
Entry appealEntry(const AppealImageModel& image) {
    return {Entry::Kind::Appeal, 0, image.getImagePath(), image.getMessageText()};
}

/// The first item of the event's shop that recovers stamina, which leads the make-up game's pages.
std::optional<Entry> staminaEntry(int eventId) {
    // The shop's order decides, since the first match is returned. A shop item that the shop data
    // or the item master does not know is passed over.
    for (const ScenarioEventShopItemModel* shopItem :
         ScenarioEventShopItemModelManager::getScenarioEventShopItemModelListByScenarioEventID(eventId)) {
        const ShopItemBaseModel* item = ShopDataManager::getInstance()->getEventItemByShopId(shopItem->getShopId());
        const ItemModel* master =
            item ? ModelManager::getInstance()->getItemModelManager()->getItemById(item->getItemId()) : nullptr;
        if (master && master->getLv1() == ItemLv::StaminaRecovery) {
            // The id here is the shop's, not the item's as in setEntry, so a reader must look at
            // `kind` before using it.
            return Entry{Entry::Kind::ShopItem, shopItem->getShopId(), "", kShopTitle};
        }
    }
    return std::nullopt;
}

}  // namespace

// In the make-up game, fever sets A and B give just those two pages. With no fever set, the
// stamina item comes first, if the shop has one, and the ordinary sets follow. Other hosts get the
// ordinary sets alone.
std::vector<Entry> ItemInformationPageList::recommended(int eventId, HostType host) {
    std::vector<Entry> entries;
    if (host == HostType::MiniGame) {
        const auto fever = recommendations()->getScenarioEventFeverRecommendItemModelList();
        for (const ScenarioEventRecommendItemModel* record : fever) entries.push_back(setEntry(*record));
        // The return stands after the loop so that all the fever sets are taken, and an empty
        // fever list falls through to the ordinary pages.
        if (!fever.empty()) return entries;
        if (auto stamina = staminaEntry(eventId)) entries.push_back(std::move(*stamina));
    }
    for (const ScenarioEventRecommendItemModel* record : recommendations()->getScenarioEventRecommendItemModelList()) {
        entries.push_back(setEntry(*record));
    }
    return entries;
}

// On the event home the appeals come from the bonuses and `appealId` is not used. Elsewhere a
// missing appeal gives an empty list.
std::vector<Entry> ItemInformationPageList::special(int eventId, HostType host, int appealId) {
    std::vector<Entry> entries;
    if (host == HostType::MyPage) {
        for (const ScenarioEventBonusModel* bonus :
             ScenarioEventBonusModelManager::getMyPageBonusModelListByScenarioEventID(eventId)) {
            if (bonus->getAppealID() == kNoAppeal) continue;
            if (const AppealImageModel* image = firstAppealImage(bonus->getAppealID())) {
                entries.push_back(appealEntry(*image));
            }
        }
    } else if (appealId != kNoAppeal) {
        // Each list gives at most one page: lists of 3, 0 and 2 pictures make two entries.
        for (const AppealImageListModel* list : appealLists(appealId)) {
            if (!list->getAppealImageModelList().empty()) {
                entries.push_back(appealEntry(*list->getAppealImageModelList().front()));
            }
        }
    }
    return entries;
}

// An item with no record counts as not purchased, and where several records share the item the
// last one decides.
bool ItemInformationPageList::isPurchased(int itemId) {
    bool isPurchased = false;
    for (const ScenarioEventRecommendItemModel* record : recommendations()->getScenarioEventRecommendItemModelList()) {
        if (record->getItemID() == itemId) isPurchased = record->getPurchaseFlg();
    }
    return isPurchased;
}

// Only the first list is looked at. If it is empty the result is null, even when a later list has
// pictures, so callers must check.
const AppealImageModel* ItemInformationPageList::firstAppealImage(int appealId) {
    const auto lists = appealLists(appealId);
    if (lists.empty() || lists.front()->getAppealImageModelList().empty()) return nullptr;
    return lists.front()->getAppealImageModelList().front();
}
