/*
 * Describes a sale as the master gives it, with room for the period that the server adds later.
 */
#pragma once

#include <map>

#include "Models/CombinedSale/CombinedSaleItemModel.h"

/// A time-limited sale of sets.
class CombinedSaleModel final : public Ref {
public:
    /// The sets by item id.
    std::map<int, RefPtr<CombinedSaleItemModel>> getItemListMap() const;

    // Leaves Start and End alone.
    void setDataFromMap(const VariantMap& entry);

    PROPERTY(int, CombinedSaleId, -1);
    /// The gacha whose screens offer it.
    PROPERTY(int, GachaMstId, -1);
    PROPERTY(std::string, SampleTitle);
    PROPERTY(std::string, Description);
    PROPERTY(std::string, SamplePath);
    PROPERTY(std::string, TitlePath);
    PROPERTY(std::string, DetailBackgroundPath);
    PROPERTY(std::string, ButtonPurchasePointPath);
    PROPERTY(std::string, ButtonCollectionSamplePath);
    PROPERTY(std::string, ButtonPurchasedPath);
    PROPERTY(std::string, ButtonPurchaseNowPath);
    // The manager writes the server's state into these very records, so whoever holds one sees the
    // update.
    PROPERTY(RefList<CombinedSaleItemModel>, ItemList);
    // Both stay at -1 until CombinedSaleModelManager finds a row for the sale in its table.
    PROPERTY(int, Start, -1);
    PROPERTY(int, End, -1);
};
