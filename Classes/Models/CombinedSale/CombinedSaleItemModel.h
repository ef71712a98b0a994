#pragma once

#include "Models/Present/PresentModel.h"
#include "Models/Shop/SaleSetModel.h"

/// One set of a set sale.
class CombinedSaleItemModel final : public SaleSetModel {
public:
    enum class CombinedSaleItemStatus { Purchased = 0, OutOfSale = 1, Purchasable = 2 };

    /// Takes the server's state from a stored row.
    void setStateFromRow(const VariantMap& row);
    bool getIsDisplayAppealImage() const;

    void setDataFromMap(const std::string& folder, const VariantMap& entry);

    PROPERTY(int, SetId, -1);
    PROPERTY(std::string, SubTitle);
    PROPERTY(std::string, DetailPath);
    /// What is in it.
    PROPERTY(RefList<PresentModel>, ItemVector);
    PROPERTY(CombinedSaleItemStatus, Status, CombinedSaleItemStatus::OutOfSale);
    PROPERTY(int, Start, -1);
    PROPERTY(int, End, -1);
    PROPERTY(int, AppealStart, -1);
    PROPERTY(int, AppealEnd, -1);
    PROPERTY(std::string, AppealFile);
};
