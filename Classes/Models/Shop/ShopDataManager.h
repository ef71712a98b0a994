#pragma once

#include <map>

#include "Models/Shop/ShopItemBaseModel.h"

/// The catalogues of the item shop. Each getter gives what is on sale at the server's time, in file order.
class ShopDataManager final : public Ref {
public:
    using Entries = RefList<ShopItemBaseModel>;

    static ShopDataManager* getInstance();

    Entries getTicketListModel() { return onSale("item/json/story_ticket_list.json"); }
    Entries getParameterUpItemListModel() { return onSale("item/json/parameter_up_item.json"); }
    Entries getStaminaRecoveryListModel() { return onSale("item/json/stamina_recovert.json"); }
    Entries getGachaPointUpItemListModel() { return onSale("item/json/gacha_point_up_item.json"); }
    Entries getChangePartnerItemListModel() { return onSale("item/json/change_partner_item.json"); }
    Entries getRoomStorageUpItemListModel() {
        return onSale("item/json/avatar_storage_up_item.json", "room_storage_up_item");
    }
    Entries getGardenStorageUpItemListModel() {
        return onSale("item/json/avatar_storage_up_item.json", "garden_storage_up_item");
    }
    Entries getAFavorableUpItemListModel() { return onSale("item/json/favorable_up_item.json", "a_favorable_up_item"); }
    Entries getBFavorableUpItemListModel() { return onSale("item/json/favorable_up_item.json", "b_favorable_up_item"); }
    Entries getCFavorableUpItemListModel() { return onSale("item/json/favorable_up_item.json", "c_favorable_up_item"); }
    Entries getOtherItemListModel() { return onSale("item/json/other_item.json", "items"); }
    Entries getGachaMedalItemListModel() { return onSale("item/json/gacha_medal_item.json"); }
    Entries getEventParameterUpItemListModel() { return onSale("item/json/event_parameter_up_item.json"); }
    Entries getEventOtherItemListModel() { return onSale("item/json/event_other_item.json"); }

    /// Null when nothing on sale has that id.
    ShopItemBaseModel* getOtherItemByShopId(int shopId);
    ShopItemBaseModel* getEventItemByShopId(int shopId);

private:
    /// With a `key`, the file is an object that has the entries, or a single one, under it.
    Entries onSale(const std::string& path, const std::string& key = {});

    std::map<std::pair<std::string, std::string>, Entries> catalogues_;
};
