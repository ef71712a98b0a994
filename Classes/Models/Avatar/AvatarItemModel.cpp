/*
 * Fills an avatar item from one row of the item database, a column to a field. Each setter runs on
 * every call, so a column that the query left out replaces the default declared in the header with
 * 0 or an empty text.
 */
#include "Models/Avatar/AvatarItemModel.h"

#include "UtilClasses/StrUtils.h"

void AvatarItemModel::setDataFromMap(const VariantMap& row) {
    setItemId(getInt(row, "ItemID"));
    setThumbnailImagePath(pathFrom(row, "ThumbnailImage", "avatar/thumbnail"));
    setFrameImagePath(pathFrom(row, "FrameImage", "avatar/thumbnail"));
    setName(getString(row, "ItemName"));
    setDescription(getString(row, "Description"));
    setCategorySelectionID(getInt(row, "CategorySelectionID"));
    setCharm(getInt(row, "Charm"));
    setStart(getInt(row, "Start"));
    setEnd(getInt(row, "End"));
    setCharacterID(getInt(row, "CharacterID"));
    setHasNullLayer(getInt(row, "HasNULLLayer"));
    setPriceGold(getInt(row, "GoldPrice"));
    setPricePoint(getInt(row, "PointPrice"));
    // A row without this column leaves 0 here, not kNotOwnedDate, and isOwned() then answers true.
    setAcquisitionDate(getInt(row, "AcquisitionDate"));
    setShopID(getInt(row, "ShopID"));
    setShopDescription(getString(row, "ShopDesc"));
    setIsGift(getInt(row, "IsGift"));
    setIsSpecial(getInt(row, "IsSpecial"));
    setShopStart(getInt(row, "ShopStart"));
    setShopEnd(getInt(row, "ShopEnd"));
    setAbandonMessage(StrUtils::parseNewLine(getString(row, "AbandonMsg")));
}
