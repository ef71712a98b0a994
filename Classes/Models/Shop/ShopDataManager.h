#pragma once

#include <map>

#include "Models/Shop/ShopItemBaseModel.h"

/// The catalogues of the item shop. Each getter gives what is on sale at the server's time, in file order.
class ShopDataManager final : public Ref {
public:
    using Entries = RefList<ShopItemBaseModel>;

    static ShopDataManager* getInstance();

    Entries getTicketListModel() { return onSale("story_ticket_list.json"); }
    Entries getParameterUpItemListModel() { return onSale("parameter_up_item.json"); }
    Entries getStaminaRecoveryListModel() { return onSale("stamina_recovert.json"); }
    Entries getGachaPointUpItemListModel() { return onSale("gacha_point_up_item.json"); }
    Entries getChangePartnerItemListModel() { return onSale("change_partner_item.json"); }
    Entries getRoomStorageUpItemListModel() { return onSale("avatar_storage_up_item.json", "room_storage_up_item"); }
    Entries getGardenStorageUpItemListModel() {
        return onSale("avatar_storage_up_item.json", "garden_storage_up_item");
    }
    Entries getAFavorableUpItemListModel() { return onSale("favorable_up_item.json", "a_favorable_up_item"); }
    Entries getBFavorableUpItemListModel() { return onSale("favorable_up_item.json", "b_favorable_up_item"); }
    Entries getCFavorableUpItemListModel() { return onSale("favorable_up_item.json", "c_favorable_up_item"); }
    Entries getOtherItemListModel() { return onSale("other_item.json", "items"); }
    Entries getGachaMedalItemListModel() { return onSale("gacha_medal_item.json"); }
    Entries getEventParameterUpItemListModel() { return onSale("event_parameter_up_item.json"); }
    Entries getEventOtherItemListModel() { return onSale("event_other_item.json"); }

    /// Null when nothing on sale has that id.
    ShopItemBaseModel* getOtherItemByShopId(int shopId);
    ShopItemBaseModel* getEventItemByShopId(int shopId);

private:
    /// With a `key`, the file is an object that has the entries, or a single one, under it.
    Entries onSale(const std::string& file, const std::string& key = {});

    std::map<std::pair<std::string, std::string>, Entries> catalogues_;
};
