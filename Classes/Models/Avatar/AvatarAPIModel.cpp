/*
 * Splits the owned avatar items of an answer into what the room avatar and the garden avatar wear,
 * and passes the full list on to the item database.
 */
#include "Models/Avatar/AvatarAPIModel.h"

#include "Models/Avatar/AvatarItemDBHelper.h"
#include "UtilClasses/Network/AnswerKeys.h"

namespace {

enum Wearer { kRoom = 0, kGarden = 1, kBoth = 2 };

std::vector<int> wornBy(Wearer wearer, const VariantList& items) {
    std::vector<int> itemIds;
    for (const Variant& element : items) {
        const VariantMap& item = element.asMap();
        const int type = getInt(item, out::kAvatarType);
        // An item of type 2 that is worn ends up in both lists, one of type 0 only in the room's.
        if (getInt(item, out::kEquipFlg) == 1 && (type == wearer || type == kBoth)) {
            itemIds.push_back(getInt(item, out::kItemMstId));
        }
    }
    return itemIds;
}

}  // namespace

void AvatarAPIModel::saveActionGetOwnedAvatar(const VariantMap& data) {
    selectablePrinces_ = intsFrom(getList(data, out::kSelectableCharaList), out::kCharaId);
    savedPrince_ = getInt(data, out::kSelectedChara);
    // The answer's partner now counts, so a pick made on the device is dropped.
    resetCurrentPrince();

    const VariantList& items = getList(data, out::kHaveAvatarList);
    AvatarItemDBHelper::updateTBOwnedItem(items);
    roomItems_ = wornBy(kRoom, items);
    gardenItems_ = wornBy(kGarden, items);
}
