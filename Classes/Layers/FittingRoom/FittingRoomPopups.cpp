/*
 * Opens the fitting room's offer and its notice of a finished purchase, fills in their prices, and
 * answers questions about the player's storage and story. Prices come from the item, while
 * balances, charm and storage counts are read from the user model at the moment of the call. The
 * notice must therefore be opened only once the user model holds the result of the purchase. The
 * functions keep nothing between calls.
 */
#include "Layers/FittingRoom/FittingRoomPopups.h"

#include <algorithm>

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/Avatar/AvatarLayer.h"
#include "Layers/Avatar/AvatarParts.h"
#include "Models/Avatar/AvatarItemModel.h"
#include "Models/Mission/MissionModelManager.h"
#include "Models/ModelManager.h"
#include "Models/Stores.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/Print.h"
#include "UtilClasses/ProductionManager/ParticleEffectManager.h"
#include "engine/effects/ParticleSystem.h"
#include "layouts/dressup/dressup.h"

namespace fitting_room {
namespace {

using namespace popups::shop_avatar;
using Stars = layout::fitting_room::PurchaseStars;

// Applies to the offer only; the notice of a finished purchase shows the picture at full scale.
constexpr float kOfferPictureScale = 0.7f;

/// The item's framed icon, where the popup's layout keeps a spot for it.
BaseSprite* putPicture(Popup* popup, int spot, const AvatarItemModel* item, float scale = 1) {
    BaseSprite* picture = item->getThumbnailImage();
    picture->setScale(scale);
    return putInPlace(popup, spot, picture);
}

// Called once for each of the two spots around the picture. The stars are children of the picture,
// so they are placed in its coordinates and go away with it.
engine::Node* makeStars(engine::Node* picture) {
    engine::Node* stars =
        ParticleEffectManager::getInstance()->getEffect(ParticleEffectManager::EffectType::PurchaseDone);
    picture->addChild(stars);
    return stars;
}

}  // namespace

int priceIn(const AvatarItemModel& item, Currency currency) {
    return currency == Currency::Coin ? item.getPriceGold() : item.getPricePoint();
}

void showPrice(Popup* popup, int tag, const AvatarItemModel& item, Currency currency) {
    auto* button = findByTag<KRTButton>(popup, tag);
    if (!button) return;
    // A price of 0 means that the item is not sold in this currency. Any other price is drawn on
    // the button and ends the function here, so that the mask below is never added to it.
    if (const int price = priceIn(item, currency); price != 0) {
        return UIGenerator::addByJSON(button, Price::kPath, withPlaceholders({price}));
    }
    avatar_parts::addPicture(button,
                             currency == Currency::Coin ? "shop/avatar/shop_avatar_button_mask_gold.png"
                                                        : "shop/avatar/shop_avatar_button_mask_point.png",
                             anchor::kBottomLeft, {});
    // The mask is only a picture, so the button itself must stop taking taps, or the item could
    // still be chosen in a currency it has no price in.
    button->setTouchEnable(false);
}

Popup* openOffer(AvatarItemModel* item) {
    using Offer = PointOrCoinNew;
    Popup* popup = Popup::open<Offer>("試着中", {item->getName(), engine::format("魅力値 %d", item->getCharm())});
    putPicture(popup, Offer::kPicture, item, kOfferPictureScale);
    return popup;
}

Popup* openPurchaseFinished(AvatarItemModel* item, Currency currency) {
    const bool isGold = currency == Currency::Coin;
    const int balance = isGold ? stores::user()->getGold() : stores::user()->getPoint();
    const int charm = stores::user()->getAvatarPoint();
    using Layout = PurchaseFinished;
    // The values before the purchase are worked back from those after it. With 700 left and a
    // price of 300, the balance reads 1000 to 700; with a charm of 120 and an item worth 20, the
    // charm reads 100 to 120.
    Popup* popup = Popup::open<Layout>(
        "購入完了", {engine::format("%sを購入しました", item->getName().c_str()), charm - item->getCharm(), charm,
                     isGold ? "ブラン" : "ジュエル", balance + priceIn(*item, currency), balance});
    popup->hideCloseButton();
    BaseSprite* picture = putPicture(popup, Layout::kPicture, item);
    arrange(Stars::kPath, {{Stars::kLower, makeStars(picture)}, {Stars::kUpper, makeStars(picture)}});
    return popup;
}

bool isStorageFull(bool isRoom) {
    const UserModel* user = stores::user();
    // A count above the limit is full as well: with room for 50, both 50 and 51 are full and 49 is
    // not.
    return isRoom ? user->getRoomAvatarCount() >= user->getMaxRoomCount()
                  : user->getGardenAvatarCount() >= user->getMaxGardenCount();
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

bool wearsPendingGateItem() {
    const MissionInfoModel* mission =
        stores::user()->getMissionInfoModelInMissionByMissionType(StoryMissionType::AvatarCheck);
    // No mission of this type, or one without a gate model, means that no gate is waiting. The ids
    // are then compared with the room avatar's saved items, and either of the gate's two is
    // enough.
    if (!mission) return false;
    const auto* gate =
        ModelManager::getInstance()->getMissionModelManager()->getAvatarCheckModelByID(mission->getMissionID());
    return gate && std::ranges::any_of(AvatarLayer::getSavedItems(AvatarLayer::AvatarLayerType::Room), [gate](int id) {
               return id == gate->getPremiumItemID() || id == gate->getNormalID();
           });
}

}  // namespace fitting_room
