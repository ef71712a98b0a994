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
#include "Models/Character/CharacterModel.h"
#include "Models/Item/ItemModelManager.h"
#include "Models/ModelManager.h"
#include "layouts/present/present.h"

namespace {

using namespace popups::presentbox;

constexpr auto kBannerType = BannerModelManager::BannerType::PresentBox;

/// A message that only its own buttons close. `action` follows the one with tag `button`.
template <class Layout>
Popup* openMessage(const char* title, const std::string& message, int button, std::function<void()> action = {}) {
    Popup* popup = Popup::open<Layout>(title, {message});
    popup->hideCloseButton();
    popup->closeOnTap(button, std::move(action));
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
    using Layout = PresentboxReceivePresentPopup;
    resultPopup_ = openMessage<Layout>("受け取り完了", message, Layout::kOk);
}

void LayerPresentbox::showAvatarResultPopup(const std::string& message) {
    using Layout = PresentboxReceiveAvatarOnlyPresentPopup;
    resultPopup_ = openMessage<Layout>("受け取り完了", message, Layout::kOk);
    resultPopup_->closeOnTap(Layout::kRoom,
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
    openMessage<PresentboxReceiveErrorPopup>(title, message, PresentboxReceiveErrorPopup::kOk);
}

void LayerPresentbox::showNotReceivePrinceAvatar(const AvatarItemModel* item) {
    constexpr char kTitle[] = "お相手アバターを取得していません";
    if (!item) {
        Popup::open<PresentboxPrinceAvatarBatchPopup>(kTitle)->closeOnTap(PresentboxPrinceAvatarBatchPopup::kOk);
        return;
    }
    Popup* popup = Popup::open<PresentboxPrinceAvatarPopup>(kTitle, {item->getName()});
    put(popup, item->getThumbnailImage(), {200, 305});
    popup->closeOnTap(PresentboxPrinceAvatarPopup::kOk);
}

void LayerPresentbox::showTrashPopup(const std::string& name, std::function<void()> trash) {
    using Layout = PresentboxTrashPresentPopup;
    openMessage<Layout>("削除", engine::format("%sを受け取らずに削除しますか？", name.c_str()), Layout::kTrash,
                        engine::guarded(this, std::move(trash)))
        ->closeOnTap(Layout::kCancel);
}

void LayerPresentbox::showStorageShortagePopup(const RefList<PresentModel>& failed, bool allowsBanner) {
    const int garden = static_cast<int>(std::ranges::count_if(failed, [](const auto& result) {
        return AvatarItemDBHelper::getCategorySelectionType(result->getItemId()) ==
               AvatarItemDBHelper::SelectionType::Garden;
    }));
    const int room = static_cast<int>(failed.size()) - garden;

    Banner* banner = allowsBanner ? makeBanner() : nullptr;
    using WithBanner = PresentboxReceiveAvatarPresentPopup;
    using WithoutBanner = PresentboxReceiveAvatarPresentNoBannerPopup;
    static_assert(WithBanner::kExpandStorage == WithoutBanner::kExpandStorage);
    constexpr char kTitle[] = "一部受け取り完了";
    resultPopup_ =
        banner ? Popup::open<WithBanner>(kTitle, {room, garden}) : Popup::open<WithoutBanner>(kTitle, {room, garden});
    put(resultPopup_,
        NarratorSprite::createWithSerif("今すぐ保存枠を増やして、アバターを受け取るか？", CharacterModel::kNarrator),
        {275, banner ? 620.0f : 580.0f});
    if (banner) put(resultPopup_, banner, {285, 0});
    onTap(resultPopup_, WithBanner::kExpandStorage,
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
