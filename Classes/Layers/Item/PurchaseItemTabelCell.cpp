/*
 * Draws one row of the purchase list and reports taps on its button. The button is bound once, in
 * the constructor, and reads item_ when tapped, so updateCellData can give a recycled row another
 * item without binding it again.
 */
#include "Layers/Item/PurchaseItemTabelCell.h"

#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Tags.h"
#include "Layers/Item/ItemPopupParts.h"

PurchaseItemTabelCell::PurchaseItemTabelCell(const Node* window, Purchase purchase) {
    setContentSize(kSize);
    UIGenerator::addByJSON(this, Layout::kPath);
    if (auto* button = findByTag<KRTButton>(this, Layout::kPurchase)) {
        button->setEffectiveNode(window);
        onTap(button, [this, purchase = std::move(purchase)] { purchase(item_); });
    }
}

void PurchaseItemTabelCell::updateCellData(ShopItemBaseModel* item) {
    item_ = item;
    // The old icon has to go first, or a reused row would show two on top of each other.
    if (icon_) icon_->removeFromParent();
    icon_ = item_popup::addIcon(this, item, item_popup::spotIn(Layout::kPath, Layout::kIcon));
    icon_->setScale(0.9f);
    setText(this, Layout::kName, item->getName());
    setText(this, Layout::kPrice, std::to_string(item->getPointPrice()));
    setText(this, Layout::kDescription, item->getDescription());
}
