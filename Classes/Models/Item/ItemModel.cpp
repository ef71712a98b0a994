/*
 * Reads one item of the master, leaving the id, name and pictures to the base class.
 */
#include "Models/Item/ItemModel.h"

void ItemModel::setDataFromMap(const VariantMap& entry) {
    setItemFromMap(entry);
    setDescription(getString(entry, "description"));
    // The number is not checked: a kind that `ItemLv` does not name is kept and equals none of the
    // named ones.
    setLv1(static_cast<ItemLv>(getInt(entry, "lv1")));
    setLv2(static_cast<ItemLv2>(getInt(entry, "lv2")));
    setEffect(getInt(entry, "item_effect"));
    setSpecialItemFlg(getInt(entry, "special_item_flg"));
    setGiftFlg(getInt(entry, "gift_flg"));
    setStart(getInt(entry, "start"));
    setEnd(getInt(entry, "end"));
}
