#include "Models/Avatar/AvatarAPIModel.h"

#include "Models/Avatar/AvatarItemDBHelper.h"

namespace {

enum Wearer { kRoom = 0, kGarden = 1, kBoth = 2 };

std::vector<int> wornBy(Wearer wearer, const VariantList& items) {
    std::vector<int> itemIds;
    for (const Variant& element : items) {
        const VariantMap& item = element.asMap();
        const int type = getInt(item, "avatar_type");
        if (getInt(item, "equip_flg") == 1 && (type == wearer || type == kBoth)) {
            itemIds.push_back(getInt(item, "item_mst_id"));
        }
    }
    return itemIds;
}

}  // namespace

void AvatarAPIModel::saveActionGetOwnedAvatar(const VariantMap& data) {
    selectablePrinces_ = intsFrom(getList(data, "selectable_chara_list"), "chara_id");
    savedPrince_ = getInt(data, "selected_chara");
    resetCurrentPrince();

    const VariantList& items = getList(data, "have_avatar_list");
    AvatarItemDBHelper::updateTBOwnedItem(items);
    roomItems_ = wornBy(kRoom, items);
    gardenItems_ = wornBy(kGarden, items);
}
