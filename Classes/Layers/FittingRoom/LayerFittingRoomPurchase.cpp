// The fitting room's popups, from the offer of an item to wearing it and completing a gate.

#include <algorithm>

#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Popup.h"
#include "Layers/Avatar/AvatarParts.h"
#include "Layers/FittingRoom/FittingRoomTab.h"
#include "Layers/FittingRoom/LayerFittingRoom.h"
#include "Layers/Room/LayerAvatarChange.h"
#include "Layers/StoryFlow/StoryController.h"
#include "Models/Mission/MissionModelManager.h"
#include "Models/ModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventRequests.h"
#include "Models/Stores.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Print.h"
#include "UtilClasses/ProductionManager/ParticleEffectManager.h"
#include "engine/effects/ParticleSystem.h"
#include "layouts/dressup/dressup.h"

namespace {

using namespace popups::shop_avatar;
using Offer = PointOrCoinNew;

constexpr float kMiddleX = 286;
constexpr float kSaveDelay = 0.1f;
constexpr const char* kOtherThumbnail = "other_thumbnail";

/// Leaves one of a popup's two buttons, in the middle.
void keepOnly(Popup* popup, int kept, int hidden) {
    setShown(popup, hidden, false);
    if (engine::Node* button = findByTag(popup, kept)) button->setPositionX(kMiddleX);
}

void logBalances() {
    LOG("===========購入前の確認=============");
    LOG("ユーザー所持アバター数（部屋）: %d", stores::user()->getRoomAvatarCount());
    LOG("ユーザー所持アバター数（庭）: %d", stores::user()->getGardenAvatarCount());
    LOG("ユーザーアバター保存枠（部屋）: %d", stores::user()->getMaxRoomCount());
    LOG("ユーザーアバター保存枠（庭）: %d", stores::user()->getMaxGardenCount());
    LOG("ユーザーポイント数: %d", stores::user()->getPoint());
    LOG("ユーザーサイト内通貨数: %d", stores::user()->getGold());
}

/// Whether the story waits at an avatar gate, and the room's avatar wears one of the two items that open it.
bool wearsPendingGateItem() {
    const MissionInfoModel* mission =
        stores::user()->getMissionInfoModelInMissionByMissionType(StoryMissionType::AvatarCheck);
    if (!mission) return false;
    const auto* gate =
        ModelManager::getInstance()->getMissionModelManager()->getAvatarCheckModelByID(mission->getMissionID());
    return gate && std::ranges::any_of(AvatarLayer::getSavedItems(AvatarLayer::AvatarLayerType::Room), [gate](int id) {
               return id == gate->getPremiumItemID() || id == gate->getNormalID();
           });
}

}  // namespace

template <class Layout>
Popup* LayerFittingRoom::openDockedPopup(const std::string& title, VariantList placeholders) {
    Popup* popup = Popup::open<Layout>(title, std::move(placeholders));
    avatar_parts::dockPopup(popup, closetHeight_);
    return popup;
}

void LayerFittingRoom::closeThen(Popup* popup, int tag, std::function<void()> action) {
    popup->closeOnTap(tag, engine::guarded(this, [this, popup, action] { popup->onClosed(this, action); }));
}

void LayerFittingRoom::closeMethodPopup() {
    if (methodPopup_) methodPopup_->hide();
}

int LayerFittingRoom::priceIn(Currency currency) const {
    return currency == Currency::Coin ? clickedItem_->getPriceGold() : clickedItem_->getPricePoint();
}

// The offer.

void LayerFittingRoom::selectPurchaseMethodPopup(AvatarItemModel* item) {
    clickedItem_ = item;
    Popup* popup = openDockedPopup<Offer>("試着中", {item->getName(), engine::format("魅力値 %d", item->getCharm())});
    methodPopup_ = popup;
    popup->changeSpaceLayerForShort(static_cast<int>(popup->getPopupSize().height), Popup::kStandardWidth);
    avatar_parts::addItemPicture(popup, item, {110, 210}, 0.7f);
    onTap(popup->getCloseButton(), engine::guarded(this, [this] {
              closeMethodPopup();
              isGate() ? popLayer() : reloadAvatar();
          }));

    setShown(popup, Offer::kWear, wasOwnedAtOpening_);
    onTap(popup, Offer::kWear, engine::guarded(this, [this, popup] { equipAvatar(popup); }));
    for (const auto& [tag, currency] : {std::pair{Offer::kPoints, Currency::Point}, {Offer::kGold, Currency::Coin}}) {
        setShown(popup, tag, !wasOwnedAtOpening_);
        showPrice(popup, tag, currency);
        onTap(popup, tag, engine::guarded(this, [this, paid = currency] { purchaseMethodButtonClicked(paid); }));
    }
}

/// A currency in which the item is not sold is masked.
void LayerFittingRoom::showPrice(Popup* popup, int tag, Currency currency) {
    auto* button = findByTag<KRTButton>(popup, tag);
    if (!button) return;
    if (priceIn(currency) != 0) {
        return UIGenerator::addByJSON(button, Price::kPath, withPlaceholders({priceIn(currency)}));
    }
    avatar_parts::addPicture(button,
                             currency == Currency::Coin ? "shop/avatar/shop_avatar_button_mask_gold.png"
                                                        : "shop/avatar/shop_avatar_button_mask_point.png",
                             anchor::kBottomLeft, {});
    button->setTouchEnable(false);
}

void LayerFittingRoom::purchaseMethodButtonClicked(Currency currency) {
    logBalances();
    const bool isRoom = AvatarTab::indexOf(clickedItem_->getItemId()) == AvatarTab::kRoomIndex;
    const bool isFull = isRoom ? stores::user()->getRoomAvatarCount() >= stores::user()->getMaxRoomCount()
                               : stores::user()->getGardenAvatarCount() >= stores::user()->getMaxGardenCount();
    if (isFull) return insufficientStorage(isRoom);
    if (currency == Currency::Coin && stores::user()->getGold() < priceIn(currency)) return insufficientGold();
    if (currency == Currency::Point && stores::user()->getPoint() < priceIn(currency)) return insufficientPoint();
    purchase(currency);
}

void LayerFittingRoom::insufficientStorage(bool isRoom) {
    using Layout = StorageLimitReached;
    Popup* popup = openDockedPopup<Layout>("アバターの保存枠が\nいっぱいです");
    closeThen(popup, Layout::kExpandStorage, [isRoom] { avatar_parts::showStoragePurchase(isRoom); });
    closeThen(popup, Layout::kRoom, [this] { replaceLayerAsRootLayer(LayerType::RoomTop); });
}

void LayerFittingRoom::insufficientPoint() {
    Popup* popup = openDockedPopup<InsufficientPoint>("ジュエルが足りません");
    popup->hideCloseButton();
    popup->closeOnTap(InsufficientPoint::kBack);
}

void LayerFittingRoom::insufficientGold() {
    using Layout = InsufficientGold;
    Popup* popup = openDockedPopup<Layout>("ブランが足りません");
    popup->hideCloseButton();
    popup->closeOnTap(Layout::kBack);
    if (priceIn(Currency::Point) == 0) return keepOnly(popup, Layout::kBack, Layout::kBuyPoints);
    showPrice(popup, Layout::kBuyPoints, Currency::Point);
    closeThen(popup, Layout::kBuyPoints, [this] { purchaseMethodButtonClicked(Currency::Point); });
}

// Buying.

void LayerFittingRoom::purchase(Currency currency) {
    send(avatar_parts::withWardrobeRefresh(action::kBuyItem, {{"buy_type", static_cast<int>(currency)},
                                                              {"shop_item_mst_id", clickedItem_->getShopID()},
                                                              {"item_count", 1}}),
         {.done = [this, currency] { purchaseFinished(currency); }});
}

void LayerFittingRoom::purchaseFinished(Currency currency) {
    const bool isGold = currency == Currency::Coin;
    const int balance = isGold ? stores::user()->getGold() : stores::user()->getPoint();
    const int charm = stores::user()->getAvatarPoint();
    using Layout = PurchaseFinished;
    Popup* popup =
        Popup::open<Layout>("購入完了", {engine::format("%sを購入しました", clickedItem_->getName().c_str()),
                                         charm - clickedItem_->getCharm(), charm, isGold ? "ブラン" : "ジュエル",
                                         balance + priceIn(currency), balance});
    popup->hideCloseButton();
    Node* picture = avatar_parts::addItemPicture(popup, clickedItem_, {285, 400});
    for (const Vec2 corner : {Vec2(26, 29), Vec2(144, 171)}) {
        Node* stars = ParticleEffectManager::getInstance()->getEffect(ParticleEffectManager::EffectType::PurchaseDone);
        if (stars) stars->setPosition(corner);
        picture->addChild(stars);
    }

    closeThen(popup, Layout::kClose, [this] {
        reloadAvatar();
        addLabelToPurchasedAvatar();
        closeMethodPopup();
    });
    onTap(popup, Layout::kWear, engine::guarded(this, [this, popup] { equipAvatar(popup); }));
    if (isGate()) keepOnly(popup, Layout::kWear, Layout::kClose);
}

// Wearing.

void LayerFittingRoom::equipAvatar(Popup* source) {
    if (std::exchange(isChangeAvatarBusy_, true)) return;
    tryOn(clickedItem_->getItemId());
    // The side shown writes its thumbnail now and the other in the next frame, well before the save goes. The tap is
    // handled before this frame's timers, which would run a timer set now in its frame: the one they run sets another.
    FittingRoomTab* shown = currentTab();
    shown->getAvatarLayer()->createThumbnail();
    scheduleOnce(kOtherThumbnail, 0, [this, shown](float) {
        scheduleOnce(kOtherThumbnail, 0, [this, shown](float) {
            for (FittingRoomTab* tab : tabs_) {
                if (tab != shown) tab->getAvatarLayer()->createThumbnail();
            }
        });
    });
    const VariantList batch = LayerAvatarChange::getChangeAvatarActionData(
        currentTab()->getSide(), currentTab()->getAvatarLayer()->getAvatarItemsInUse());

    const auto saved = [this, source = WeakPtr<Popup>(source)] {
        isChangeAvatarBusy_ = false;
        reloadAvatar();
        addLabelToPurchasedAvatar();
        if (!source) return;
        source->onClosed(this, [this] { equipmentFinished(); });
        source->hide();
        closeMethodPopup();
    };
    scheduleOnce("avatar_thumbnail", kSaveDelay, [this, batch, saved](float) {
        send(batch, {.done = saved, .cancelled = [this] { isChangeAvatarBusy_ = false; }});
    });
}

void LayerFittingRoom::equipmentFinished() {
    using Layout = EquipmentFinished;
    Popup* popup = openDockedPopup<Layout>(engine::format("%sを着用しました", clickedItem_->getName().c_str()));
    popup->hideCloseButton();
    if (isGate()) {
        closeThen(popup, Layout::kBack, [this] { popLayer(); });
        onTap(popup, Layout::kStory, engine::guarded(this, [this, popup] { completeMission(popup); }));
        return;
    }
    popup->closeOnTap(Layout::kBack);
    popup->closeOnTap(Layout::kStory, [] { StoryController::getInstance()->loadStoryFromServer(); });
    if (!wearsPendingGateItem()) keepOnly(popup, Layout::kBack, Layout::kStory);
}

void LayerFittingRoom::completeMission(Popup* source) {
    const int missionId = getInt(getArguments(), "mission_id");
    const int eventId = getInt(getArguments(), "event_mst_id");
    const VariantList batch =
        opener_ == Opener::StoryGate
            ? MissionModelManager::makeMissionCompleteApiArgument(
                  {{"mission_mst_id", missionId}, {"select_avatar", getInt(getArguments(), "select_avatar")}})
            : VariantList{requests::inEvent(action::kEventCompletemission, eventId, {{"mission_mst_id", missionId}}),
                          requests::inEvent(action::kEventMypage, eventId)};
    send(batch, {.done = [this, source = WeakPtr<Popup>(source)] {
             if (source) source->hide();
             onResponseComplateMission();
         }});
}

void LayerFittingRoom::onResponseComplateMission() {
    if (opener_ == Opener::StoryGate) return replaceLayer(LayerType::AvatarClear, false);
    replaceLayerAsRootLayer(LayerType::ScenarioEventStoryAvatarCheckClearPerformance,
                            VariantMap{{"scenario_event_id", getInt(getArguments(), "event_mst_id")}}, false);
}
