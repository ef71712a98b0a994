// The present box's popups, and its offer of more storage for avatar items.

#include "BaseClasses/Popup.h"
#include "Layers/Item/ItemPopupManager.h"
#include "Layers/Item/UsePurchasedItem.h"
#include "Layers/Presentbox/LayerPresentbox.h"
#include "Layers/Presentbox/PresentboxPopups.h"
#include "Models/Item/ItemModelManager.h"
#include "Models/ModelManager.h"

namespace popup = presentbox_popups;

// The pointer is weak, so the check also covers a popup that has gone away since it was opened.
void LayerPresentbox::closeResultPopup() {
    if (resultPopup_) resultPopup_->remove();
}

void LayerPresentbox::showErrorPopup(ErrorType type) {
    // Indexed by ErrorType, so the order must match the enum: NoPresent is 0, NoAvatar 1 and
    // NoExceptAvatar 2.
    static constexpr const char* kMessages[] = {"プレゼントがありませんでした",
                                                "アバターのプレゼントがありませんでした",
                                                "アバター以外のプレゼントがありませんでした"};
    popup::openFailure("受け取りできません", kMessages[static_cast<int>(type)]);
}

// The popup is kept in resultPopup_ so that it can be taken down once a storage item has been
// used.
void LayerPresentbox::showStorageShortagePopup(const RefList<PresentModel>& failed, bool allowsBanner) {
    resultPopup_ = popup::openStorageShortage(failed, allowsBanner,
                                              engine::guarded(this, [this](bool lacksRoom, bool lacksGarden) {
                                                  showAvatarStorageUpPopup(lacksRoom, lacksGarden);
                                              }));
}
// Tries the player's own items first, room before garden, and turns to buying when neither can be
// used. With both kinds lacking, no room item and two garden items, the first call returns false
// and the second opens the garden popup. With no items at all, the purchase flow opens for the
// room. One call deals with one kind of storage.
void LayerPresentbox::showAvatarStorageUpPopup(bool lacksRoom, bool lacksGarden) {
    if (lacksRoom && showUseItemAvatarStorageUpPopup(ItemLv::RoomStorageUp, UseItemPopupType::RoomStorageUp)) return;
    if (lacksGarden && showUseItemAvatarStorageUpPopup(ItemLv::GardenStorageUp, UseItemPopupType::GardenStorageUp))
        return;
    ItemPopupManager::getInstance()->showPurchaseItemFlow(
        lacksRoom ? PurchaseItemPopupType::RoomStorageUp : PurchaseItemPopupType::GardenStorageUp, this);
}

bool LayerPresentbox::showUseItemAvatarStorageUpPopup(ItemLv kind, UseItemPopupType type) {
    RefList<ItemModel> items = ModelManager::getInstance()->getItemModelManager()->getOwnItemsByLv(kind);
    // The list is tested before it is moved, and the popup is not created for an empty one. A
    // popup that could not be made counts as no item, so the caller goes on to its next choice.
    auto* popup = items.empty() ? nullptr : UsePurchasedItem::createWithTypeFromItemPage(type, std::move(items));
    if (!popup) return false;
    popup->setUseCallback(engine::guarded(this, [this] { closeResultPopup(); }));
    popup->show();
    return true;
}
