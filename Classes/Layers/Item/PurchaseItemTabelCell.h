#pragma once

#include "Models/Shop/ShopItemBaseModel.h"
#include "engine/ui/TableViewCell.h"
#include "layouts/item/purchase.h"

/// A row of the purchase list: an item, its price and its purchase button.
class PurchaseItemTabelCell final : public engine::TableViewCell {
public:
    using Purchase = std::function<void(ShopItemBaseModel*)>;
    using Layout = layout::item::PurchaseCell;
    static constexpr Size kSize = Layout::kSize;

    /// The button takes touches only within `window`.
    PurchaseItemTabelCell(const Node* window, Purchase purchase);

    void updateCellData(ShopItemBaseModel* item);

private:
    RefPtr<ShopItemBaseModel> item_;
    RefPtr<Node> icon_;
};
