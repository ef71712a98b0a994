#pragma once

#include "Models/Item/BaseItemModel.h"

/// Something that an avatar can wear. A field that its query does not select is 0 or empty.
class AvatarItemModel final : public BaseItemModel {
public:
    /// The acquisition date, in the shop's list, of an item that the player does not own.
    static constexpr int kNotOwnedDate = 10000;
    static constexpr int kNotSoldShopId = -1;

    void setDataFromMap(const VariantMap& row);
    /// For a record of the shop's list.
    bool isOwned() const { return getAcquisitionDate() != kNotOwnedDate; }

    PROPERTY(std::string, Description);
    PROPERTY(int, CategorySelectionID, -1);
    PROPERTY(int, Charm, -1);
    PROPERTY(int, Start, -1);
    PROPERTY(int, End, -1);
    PROPERTY(int, CharacterID, -1);
    PROPERTY(int, HasNullLayer, -1);
    PROPERTY(int, AcquisitionDate, kNotOwnedDate);
    PROPERTY(int, IsSpecial);
    PROPERTY(int, IsGift);
    PROPERTY(std::string, AbandonMessage);
    PROPERTY(int, ShopStart, -1);
    PROPERTY(int, ShopEnd, -1);
    PROPERTY(int, ShopID, kNotSoldShopId);
    PROPERTY(int, PricePoint, -1);
    PROPERTY(int, PriceGold, -1);
    PROPERTY(std::string, ShopDescription);
};
