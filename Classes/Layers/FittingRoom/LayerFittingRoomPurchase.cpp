// The fitting room's popups, from the offer of an item to wearing it and completing a gate.

#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Popup.h"
#include "Layers/Avatar/AvatarParts.h"
#include "Layers/FittingRoom/FittingRoomPopups.h"
#include "Layers/FittingRoom/FittingRoomTab.h"
#include "Layers/FittingRoom/LayerFittingRoom.h"
#include "Layers/Room/LayerAvatarChange.h"
#include "Layers/StoryFlow/StoryController.h"
#include "Models/Item/ItemRequests.h"
#include "Models/Mission/MissionModelManager.h"
#include "Models/Mission/MissionRequests.h"
#include "Models/ModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventRequests.h"
#include "Models/Stores.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/Network/Actions.h"
#include "layouts/dressup/dressup.h"

namespace {

using namespace popups::shop_avatar;
using Offer = PointOrCoinNew;
using fitting_room::keepOnly;

// Seconds between the tap and the save. The second thumbnail is written about two frames after the
// tap, roughly 0.03 s at 60 frames a second, so 0.1 s leaves room for it on a slow frame.
constexpr float kSaveDelay = 0.1f;
constexpr const char* kOtherThumbnail = "other_thumbnail";

}  // namespace

// The body stands in this file and not in the header, so openDockedPopup can be instantiated only
// from here.
template <class Layout>
Popup* LayerFittingRoom::openDockedPopup(const std::string& title, VariantList placeholders) {
    Popup* popup = Popup::open<Layout>(title, std::move(placeholders));
    avatar_parts::dockPopup(popup, closetHeight_);
    return popup;
}

// The button only starts the closing. The action is handed to onClosed, so a popup or screen that
// it opens does not overlap the one going away.
void LayerFittingRoom::closeThen(Popup* popup, int tag, std::function<void()> action) {
    popup->closeOnTap(tag, engine::guarded(this, [this, popup, action] { popup->onClosed(this, action); }));
}

// The offer is held weakly and several paths end here, so a call after it has gone does nothing.
void LayerFittingRoom::closeMethodPopup() {
    if (methodPopup_) methodPopup_->hide();
}

// Reads clickedItem_ without a null check: selectPurchaseMethodPopup must have run first.
int LayerFittingRoom::priceIn(Currency currency) const {
    return fitting_room::priceIn(*clickedItem_, currency);
}

// The offer.

void LayerFittingRoom::selectPurchaseMethodPopup(AvatarItemModel* item) {
    // Kept for the steps that follow. Prices, the purchase, wearing and the title of the last
    // popup read the item from here, not from the popup.
    clickedItem_ = item;
    Popup* popup = fitting_room::openOffer(item);
    avatar_parts::dockPopup(popup, closetHeight_);
    methodPopup_ = popup;
    popup->changeSpaceLayerForShort(static_cast<int>(popup->getPopupSize().height), Popup::kStandardWidth);
    // A gate exists for this one item, so closing its offer leaves the screen as well. In the shop
    // the player stays and the avatar is reloaded.
    onTap(popup->getCloseButton(), engine::guarded(this, [this] {
              closeMethodPopup();
              isGate() ? popLayer() : reloadAvatar();
          }));

    // wasOwnedAtOpening_ decides between two sets of buttons: wear alone for an owned item, or the
    // two ways of paying.
    setShown(popup, Offer::kWear, wasOwnedAtOpening_);
    onTap(popup, Offer::kWear, engine::guarded(this, [this, popup] { equipAvatar(popup); }));
    for (const auto& [tag, currency] : {std::pair{Offer::kPoints, Currency::Point}, {Offer::kGold, Currency::Coin}}) {
        setShown(popup, tag, !wasOwnedAtOpening_);
        fitting_room::showPrice(popup, tag, *item, currency);
        // Before C++20 a lambda cannot capture a structured binding by name, hence the copy into
        // paid.
        onTap(popup, tag, engine::guarded(this, [this, paid = currency] { purchaseMethodButtonClicked(paid); }));
    }
}

// Storage is checked before money, so a player short of both hears about storage first. The
// comparison is strict: at a price of 300, a balance of 300 buys and 299 opens the popup for too
// little money.
void LayerFittingRoom::purchaseMethodButtonClicked(Currency currency) {
    fitting_room::logBalances();
    const bool isRoom = AvatarTab::indexOf(clickedItem_->getItemId()) == AvatarTab::kRoomIndex;
    if (fitting_room::isStorageFull(isRoom)) return insufficientStorage(isRoom);
    if (currency == Currency::Coin && stores::user()->getGold() < priceIn(currency)) return insufficientGold();
    if (currency == Currency::Point && stores::user()->getPoint() < priceIn(currency)) return insufficientPoint();
    purchase(currency);
}

void LayerFittingRoom::insufficientStorage(bool isRoom) {
    using Layout = StorageLimitReached;
    Popup* popup = openDockedPopup<Layout>("アバターの保存枠が\nいっぱいです");
    // isRoom is passed on so that the expansion on sale is for the storage that was found full.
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
    // A jewel price of 0 counts as not sold for jewels: only the back button stays, and the other
    // gets neither price nor handler.
    if (priceIn(Currency::Point) == 0) return keepOnly<Layout>(popup, Layout::kBack, Layout::kBuyPoints);
    fitting_room::showPrice(popup, Layout::kBuyPoints, *clickedItem_, Currency::Point);
    // Goes through the checks again instead of straight to purchase, since the jewels have not
    // been compared yet. With 40 jewels and a price of 50, insufficientPoint opens next.
    closeThen(popup, Layout::kBuyPoints, [this] { purchaseMethodButtonClicked(Currency::Point); });
}

// Buying.

void LayerFittingRoom::purchase(Currency currency) {
    const PayWith payment = currency == Currency::Point ? PayWith::Points : PayWith::Coins;
    // The wardrobe refresh goes out with the purchase, so purchaseFinished reloads the avatar
    // after both. There is no handler for a cancelled batch: the offer is still open then and
    // nothing here has changed.
    send(avatar_parts::withWardrobeRefresh(requests::buyItem(payment, clickedItem_->getShopID(), 1)),
         {.done = [this, currency] { purchaseFinished(currency); }});
}

void LayerFittingRoom::purchaseFinished(Currency currency) {
    using Layout = PurchaseFinished;
    Popup* popup = fitting_room::openPurchaseFinished(clickedItem_, currency);
    closeThen(popup, Layout::kClose, [this] {
        reloadAvatar();
        addLabelToPurchasedAvatar();
        closeMethodPopup();
    });
    // Not closeThen: this popup stays up until the outfit is saved, and equipAvatar closes it.
    onTap(popup, Layout::kWear, engine::guarded(this, [this, popup] { equipAvatar(popup); }));
    // A gate is passed by wearing the item, so closing without wearing is not offered there.
    if (isGate()) keepOnly<Layout>(popup, Layout::kWear, Layout::kClose);
}

// Wearing.

void LayerFittingRoom::equipAvatar(Popup* source) {
    // Drops a second tap while a save is under way. Both the done and the cancelled handler must
    // clear the flag, or the wear buttons stay dead for as long as this layer lives.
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
    // Built at the tap and copied into the timer, so a change of tab or clothes during the delay
    // does not alter what is saved.
    const VariantList batch = LayerAvatarChange::getChangeAvatarActionData(
        currentTab()->getSide(), currentTab()->getAvatarLayer()->getAvatarItemsInUse());

    // The popup may be gone when the answer comes, so it is held weakly. The flag, avatar and
    // label are still brought up to date, but without it no result is shown.
    const auto saved = [this, source = WeakPtr<Popup>(source)] {
        isChangeAvatarBusy_ = false;
        reloadAvatar();
        addLabelToPurchasedAvatar();
        if (!source) return;
        // Registered before hide, so that the closing is sure to be heard. After a purchase the
        // offer still lies beneath the source and is closed too; for an item already owned, the
        // source is the offer itself.
        source->onClosed(this, [this] { equipmentFinished(); });
        source->hide();
        closeMethodPopup();
    };
    scheduleOnce("avatar_thumbnail", kSaveDelay, [this, batch, saved](float) {
        send(batch, {.done = saved, .cancelled = [this] { isChangeAvatarBusy_ = false; }});
    });
}

// From a gate, the back button leaves the screen and the story button completes the mission. From
// the shop, the story button loads the story, and stays only if the avatar wears what a pending
// gate asks for.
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
    if (!fitting_room::wearsPendingGateItem()) keepOnly<Layout>(popup, Layout::kBack, Layout::kStory);
}

void LayerFittingRoom::completeMission(Popup* source) {
    const int missionId = getInt(getArguments(), "mission_id");
    const int eventId = getInt(getArguments(), "event_mst_id");
    // Only gates lead here, so an opener other than StoryGate means an event. Its batch completes
    // the mission first and then fetches the event's own page.
    const VariantList batch = opener_ == Opener::StoryGate
                                  ? MissionModelManager::makeMissionCompleteApiArgument(
                                        {{requests::kMissionId, missionId},
                                         {protocol::key::kSelectAvatar, getInt(getArguments(), "select_avatar")}})
                                  : VariantList{requests::inEvent(action::kEventCompletemission, eventId,
                                                                  {{requests::kMissionId, missionId}}),
                                                requests::inEvent(action::kEventMypage, eventId)};
    send(batch, {.done = [this, source = WeakPtr<Popup>(source)] {
             if (source) source->hide();
             onResponseComplateMission();
         }});
}

void LayerFittingRoom::onResponseComplateMission() {
    // A story gate replaces only this layer, while an event gate starts a new root and passes its
    // event_mst_id on as scenario_event_id.
    if (opener_ == Opener::StoryGate) return replaceLayer(LayerType::AvatarClear, false);
    replaceLayerAsRootLayer(LayerType::ScenarioEventStoryAvatarCheckClearPerformance,
                            VariantMap{{"scenario_event_id", getInt(getArguments(), "event_mst_id")}}, false);
}
