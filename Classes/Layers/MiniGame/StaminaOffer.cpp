/*
 * Chooses between starting the use flow directly and asking first through a popup, depending on
 * whether the player owns a stamina recovery item.
 */
#include "Layers/MiniGame/StaminaOffer.h"

#include "BaseClasses/Popup.h"
#include "Models/Item/ItemModelManager.h"
#include "Models/ModelManager.h"
#include "layouts/minigame/minigame.h"

Popup* offerStaminaItems(UseItemPopupDelegate* user, ItemPopupManager::ItemPopupFrom from,
                         PurchaseItemPopupType purchase) {
    using LowStamina = layout::minigame::LowStamina;
    if (ModelManager::getInstance()->getItemModelManager()->getOwnItemsByLv(ItemLv::StaminaRecovery).empty()) {
        ItemPopupManager::getInstance()->showUseItemFlow(ItemLv::StaminaRecovery, user, from);
        return nullptr;
    }
    Popup* popup = Popup::open<LowStamina>("体力がないよ");
    // Null here means that no popup opened, and no flow has been started either.
    if (!popup) return nullptr;
    // Both handlers keep the bare `user` pointer, so the delegate must still exist when a button
    // is tapped.
    popup->closeOnTap(LowStamina::kUse, [user, from] {
        ItemPopupManager::getInstance()->showUseItemFlow(ItemLv::StaminaRecovery, user, from);
    });
    popup->closeOnTap(LowStamina::kPurchase,
                      [user, purchase] { ItemPopupManager::getInstance()->showPurchaseItemFlow(purchase, user); });
    return popup;
}
