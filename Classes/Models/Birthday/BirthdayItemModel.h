/*
 * Adds pictures, a list of contents and a purchase status to a sale set. The master fills
 * everything but the status, which BirthdayModelManager writes from the saved server state.
 */
#pragma once

#include "Models/Birthday/BirthdayItemDetailModel.h"
#include "Models/Shop/SaleSetModel.h"

/// One set of a birthday sale.
class BirthdayItemModel final : public SaleSetModel {
public:
    // The saved status is cast straight to this enum, so these numbers must match the server's.
    enum class BirthdayItemStatus { Purchased = 0, OnSale = 2 };

    void setDataFromMap(const std::string& folder, const VariantMap& entry) {
        setThumbnailImagePath(pathFrom(entry, "detail_image", folder));
        setPurchaseEffectCharaImage(pathFrom(entry, "purchased_effect_chara_image", folder));
        setPurchaseEffectCharaTextImage(pathFrom(entry, "purchased_effect_chara_text_image", folder));
        // The contents get the same folder as their set, since the pictures of one sale lie
        // together.
        setBirthdayItemDetailModelList(
            recordsFrom<BirthdayItemDetailModel>(getList(entry, "combinedsale_item_detail_list"), folder));
        SaleSetModel::setDataFromMap(entry);
    }

    // A set for which no state was saved counts as on sale.
    PROPERTY(BirthdayItemStatus, Status, BirthdayItemStatus::OnSale);
    PROPERTY(std::string, ThumbnailImagePath);
    PROPERTY(std::string, PurchaseEffectCharaImage);
    PROPERTY(std::string, PurchaseEffectCharaTextImage);
    PROPERTY(RefList<BirthdayItemDetailModel>, BirthdayItemDetailModelList);
};
