// The present box's popups, and its offer of more storage for avatar items.

#include <algorithm>

#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/NarratorSprite.h"
#include "BaseClasses/Popup.h"
#include "BaseClasses/Tags.h"
#include "Layers/Banner/Banner.h"
#include "Layers/Item/ItemPopupManager.h"
#include "Layers/Item/UsePurchasedItem.h"
#include "Layers/Presentbox/LayerPresentbox.h"
#include "Models/Avatar/AvatarItemDBHelper.h"
#include "Models/Avatar/AvatarItemModel.h"
#include "Models/Item/ItemModelManager.h"
#include "Models/ModelManager.h"

namespace {

enum Tag { kCancelButton = 6, kMainButton = 7, kRoomButton = 8 };
constexpr int kNarratorId = 11;
constexpr auto kBannerType = BannerModelManager::BannerType::PresentBox;

/// A message that only its own buttons close. `action` follows the main one.
Popup* openMessage(int height, const char* title, const char* layout, const std::string& message,
                   std::function<void()> action = {}) {
    Popup* popup = Popup::open(height, title, layout, {message});
    popup->hideCloseButton();
    popup->closeOnTap(kMainButton, std::move(action));
    return popup;
}

void put(Popup* popup, engine::Node* node, Vec2 position) {
    node->setPosition(position);
    popup->addPart(node);
}

/// Null when there is none to show.
Banner* makeBanner() {
    if (ModelManager::getInstance()->getBannerModelManager()->getBannerModelsByBannerType(kBannerType).empty())
        return nullptr;
    Banner* banner = Banner::createWithBannerType(kBannerType, 0.9f);
    if (!banner) return nullptr;
    banner->setIgnoreAnchorPointForPosition(false);
    banner->setAnchorPoint(anchor::kBottom);
    return banner;
}

}  // namespace

void LayerPresentbox::showResultPopup(const std::string& message) {
    resultPopup_ = openMessage(400, "受け取り完了", "popups/presentbox/presentbox_receive_present_popup.json", message);
}

void LayerPresentbox::showAvatarResultPopup(const std::string& message) {
    resultPopup_ = openMessage(400, "受け取り完了",
                               "popups/presentbox/presentbox_receive_avatar_only_present_popup.json", message);
    resultPopup_->closeOnTap(kRoomButton,
                             engine::guarded(this, [this] { replaceLayerAsRootLayer(LayerType::RoomTop); }));
}

void LayerPresentbox::closeResultPopup() {
    if (resultPopup_) resultPopup_->remove();
}

void LayerPresentbox::showErrorPopup(ErrorType type) {
    static constexpr const char* kMessages[] = {"プレゼントがありませんでした",
                                                "アバターのプレゼントがありませんでした",
                                                "アバター以外のプレゼントがありませんでした"};
    showFailurePopup("受け取りできません", kMessages[static_cast<int>(type)]);
}

void LayerPresentbox::showFailurePopup(const char* title, const char* message) {
    openMessage(500, title, "popups/presentbox/presentbox_receive_error_popup.json", message);
}

void LayerPresentbox::showNotReceivePrinceAvatar(const AvatarItemModel* item) {
    Popup* popup = Popup::open(item ? 600 : 370, "お相手アバターを取得していません",
                               "popups/presentbox/presentbox_prince_avatar_popup.json", {item ? item->getName() : ""});
    if (item) put(popup, item->getThumbnailImage(), {200, 305});
    popup->closeOnTap(kMainButton);
}

void LayerPresentbox::showTrashPopup(const std::string& name, std::function<void()> trash) {
    openMessage(500, "削除", "popups/presentbox/presentbox_trash_present_popup.json",
                engine::format("%sを受け取らずに削除しますか？", name.c_str()), engine::guarded(this, std::move(trash)))
        ->closeOnTap(kCancelButton);
}

void LayerPresentbox::showStorageShortagePopup(const RefList<PresentModel>& failed, bool allowsBanner) {
    const int garden = static_cast<int>(std::ranges::count_if(failed, [](const auto& result) {
        return AvatarItemDBHelper::getCategorySelectionType(result->getItemId()) ==
               AvatarItemDBHelper::SelectionType::Garden;
    }));
    const int room = static_cast<int>(failed.size()) - garden;

    Banner* banner = allowsBanner ? makeBanner() : nullptr;
    resultPopup_ = Popup::open(800, "一部受け取り完了",
                               banner ? "popups/presentbox/presentbox_receive_avatar_present_popup.json"
                                      : "popups/presentbox/presentbox_receive_avatar_present_no_banner_popup.json",
                               {room, garden});
    put(resultPopup_, NarratorSprite::createWithSerif("今すぐ保存枠を増やして、アバターを受け取るか？", kNarratorId),
        {275, banner ? 620.0f : 580.0f});
    if (banner) put(resultPopup_, banner, {285, 0});
    onTap(resultPopup_, kMainButton,
          engine::guarded(this, [=, this] { showAvatarStorageUpPopup(room > 0, garden > 0); }));
}

void LayerPresentbox::showAvatarStorageUpPopup(bool lacksRoom, bool lacksGarden) {
    if (lacksRoom && showUseItemAvatarStorageUpPopup(ItemLv::RoomStorageUp, UseItemPopupType::RoomStorageUp)) return;
    if (lacksGarden && showUseItemAvatarStorageUpPopup(ItemLv::GardenStorageUp, UseItemPopupType::GardenStorageUp))
        return;
    ItemPopupManager::getInstance()->showPurchaseItemFlow(
        lacksRoom ? PurchaseItemPopupType::RoomStorageUp : PurchaseItemPopupType::GardenStorageUp, this);
}

bool LayerPresentbox::showUseItemAvatarStorageUpPopup(ItemLv kind, UseItemPopupType type) {
    RefList<ItemModel> items = ModelManager::getInstance()->getItemModelManager()->getOwnItemsByLv(kind);
    auto* popup = items.empty() ? nullptr : UsePurchasedItem::createWithTypeFromItemPage(type, std::move(items));
    if (!popup) return false;
    popup->setUseCallback(engine::guarded(this, [this] { closeResultPopup(); }));
    popup->show();
    return true;
}
