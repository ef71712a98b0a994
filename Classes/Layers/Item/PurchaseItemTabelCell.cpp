#include "Layers/Item/PurchaseItemTabelCell.h"

#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Tags.h"
#include "Layers/Item/ItemPopupParts.h"

namespace {

enum Tag { kName = 102, kPrice = 103, kDescription = 105, kButton = 106 };

}  // namespace

PurchaseItemTabelCell::PurchaseItemTabelCell(const Node* window, Purchase purchase) {
    setContentSize(kSize);
    UIGenerator::addByJSON(this, "layout/item/purchase_cell.json");
    if (auto* button = findByTag<KRTButton>(this, kButton)) {
        button->setEffectiveNode(window);
        onTap(button, [this, purchase = std::move(purchase)] { purchase(item_); });
    }
}

void PurchaseItemTabelCell::updateCellData(ShopItemBaseModel* item) {
    item_ = item;
    if (icon_) icon_->removeFromParent();
    icon_ = item_popup::addIcon(this, item, {80, 170});
    icon_->setScale(0.9f);
    setText(this, kName, item->getName());
    setText(this, kPrice, std::to_string(item->getPointPrice()));
    setText(this, kDescription, item->getDescription());
}
