#pragma once

#include "Layers/Item/UseItemPopupType.h"
#include "Models/Item/ItemModel.h"

/// The use of an owned item that the player is considering, and the rules that it has to meet.
struct ItemUse {
    /// Notes the player's values as they are now, and starts with the count that suits them.
    ItemUse(UseItemPopupType useType, ItemModel* ownedItem);

    static Variant useRequest(int itemId, int count);
    static bool isEventEntered();

    bool isStamina() const;
    bool isQueenDegree() const;
    /// Such an item works only in a running event.
    bool needsEvent() const { return item->getLv1() == ItemLv::BeautyUp || item->getLv1() == ItemLv::Fever; }

    /// What the player has now of that which the item raises.
    int getCurrentValue() const;
    /// The values that the use would give.
    int getTo() const;
    int getLoveA() const { return fromLoveA + (type == UseItemPopupType::QueenDegreeB ? 0 : getGain()); }
    int getLoveB() const { return fromLoveB + (type == UseItemPopupType::QueenDegreeA ? 0 : getGain()); }
    int getGain() const { return item->getEffect() * count; }
    int getMaxCount() const;
    bool canUse() const;

    std::string getItemTypeString() const;
    std::string getAdditionalString() const;
    /// The use, and the requests for all that it may change.
    VariantList makeBatch() const;

    UseItemPopupType type;
    RefPtr<ItemModel> item;
    int count = 1;
    int from = 0;
    int fromLoveA = 0;
    int fromLoveB = 0;

private:
    int getLowestRaisedLove() const;
};
