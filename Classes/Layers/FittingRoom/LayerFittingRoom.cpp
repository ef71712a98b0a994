/*
 * Runs the fitting room: a room tab and a garden tab in one tab view, with the player's balances
 * over them and a list of all items that opens on top. An item reaches its offer from a tab's
 * grid, from the list, or from the arguments when the screen opens, and the first two go through
 * the tab's thumbnailClicked. While the list or an offer is open, isTouchValid refuses further
 * taps. The two tabs share the clothes, so trying on and refreshing may touch both.
 */
#include "Layers/FittingRoom/LayerFittingRoom.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Popup.h"
#include "BaseClasses/TabViewLayer.h"
#include "Layers/Avatar/AvatarParts.h"
#include "Layers/FittingRoom/FittingRoomTab.h"
#include "Layers/FittingRoom/LayerAllAvatars.h"
#include "Models/ModelManager.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/Print.h"
#include "UtilClasses/ProductionManager/EffectIds.h"
#include "UtilClasses/ProductionManager/SSEffectManager.h"
#include "layouts/dressup/dressup.h"

namespace {

using Screen = layout::fitting_room::Screen;
using Wallet = layout::shop::avatar::PointAndGold;
constexpr int kAllAvatarsTag = 38;
constexpr int kAllAvatarsZOrder = 20;
// Leaves the list time to slide out, because thumbnailClicked refuses an item for as long as the
// list is there.
constexpr float kHandOverDelay = 0.7f;
/// The most rows that the list of all items shows.
constexpr int kListMaxRows = 5;
// The second refresh is scheduled from within the first, so each has a key of its own.
constexpr const char* kRefreshShownTab = "refresh_shown_tab";
constexpr const char* kRefreshHiddenTab = "refresh_hidden_tab";

}  // namespace

LayerFittingRoom* LayerFittingRoom::createWithArguments(const VariantMap& arguments, Navigator* scene) {
    return engine::makeWith<LayerFittingRoom>(&LayerFittingRoom::initWithArguments, arguments, scene);
}

bool LayerFittingRoom::initWithArguments(VariantMap arguments, Navigator* scene) {
    if (!BaseLayerMain::initWithArguments(std::move(arguments), scene)) return false;
    setCommonLayerConfig(kCommonFrame);
    // The closet gets the height that the avatar leaves over. It must be set before initUI, as the
    // tabs read it while they are built.
    closetHeight_ = static_cast<int>(getContentRect().size.height) - AvatarLayer::kHeight;
    opener_ = static_cast<Opener>(getInt(getArguments(), "layer_type"));
    if (has(getArguments(), "item_id"))
        clickedItem_ = AvatarItemDBHelper::getAvatarItem(getInt(getArguments(), "item_id"));
    initUI();
    scheduleUpdate();
    return true;
}

std::vector<std::string> LayerFittingRoom::picturesAtOpen() {
    std::vector<std::string> pictures;
    std::ranges::move(SSEffectManager::getInstance()->getPictures(effect::kRoomAvatarChange),
                      std::back_inserter(pictures));
    // Composing the first pages' thumbnails was most of the building.
    for (const bool isRoom : {true, false}) {
        std::ranges::move(AvatarItemGrid::closetThumbnailsAtOpen(AvatarItemGrid::Stock::Shop, isRoom),
                          std::back_inserter(pictures));
    }
    return pictures;
}

std::vector<std::string> LayerFittingRoom::picturesAtOpen(const VariantMap& arguments) {
    // A caller that already has the list can pass it in the arguments, which saves working it out
    // again.
    if (!has(arguments, kPicturesAtOpen)) return picturesAtOpen();
    std::vector<std::string> pictures;
    for (const Variant& picture : getList(arguments, kPicturesAtOpen)) pictures.push_back(picture.asString());
    return pictures;
}

void LayerFittingRoom::initUI() {
    // The order matters: tabs_ is indexed by kRoomIndex and kGardenIndex elsewhere, so each tab
    // must stand at its own index.
    tabs_ = {engine::make<LayerFittingRoomAvatarRoom>(this), engine::make<LayerFittingRoomAvatarGarden>(this)};
    tabView_ = TabViewLayer::create();
    tabView_->setContentSize(getContentRect().size);
    for (FittingRoomTab* tab : tabs_) tabView_->addTab(tab);
    tabView_->setIsEnableToScroll(avatar_parts::isGardenOpen());
    // The clicked item's tab is chosen now, since didAppear hands the item to the current tab.
    if (clickedItem_) tabView_->goToTabWithoutAnimation(AvatarTab::indexOf(clickedItem_->getItemId()));
    addChild(tabView_, 0);

    wallet_ = UIGenerator::create(Wallet::kPath);
    addChild(wallet_, 0);
    arrange(Screen::kPath, {{Screen::kWallet, wallet_}}, getContentRect());
}

// The balances are read anew in every frame, so a purchase shows up without anyone having to
// report it.
void LayerFittingRoom::update(float) {
    const UserModel* user = ModelManager::getInstance()->getUserModel();
    setText(wallet_, Wallet::kPoints, std::to_string(user->getPoint()));
    setText(wallet_, Wallet::kGold, std::to_string(user->getGold()));
}

void LayerFittingRoom::transitionLayerAnimationWillStart(bool incoming) {
    if (incoming) avatar_parts::playOpeningEffect(this, effect::kRoomAvatarChange, 0);
}

void LayerFittingRoom::didAppear() {
    // The flag is set on the first call even when there is no clicked item, so coming back from
    // another screen does not open the offer again.
    if (std::exchange(hasAppeared_, true) || !clickedItem_) return;
    using enum AvatarItemDBHelper::ItemStatus;
    // Only at a gate does it matter whether the item is owned or worn; otherwise it is handled as
    // not owned and offered as if its thumbnail had been tapped.
    switch (isGate() ? AvatarItemDBHelper::getAvatarItemStatus(clickedItem_->getItemId()) : NotOwned) {
        case NotOwned: return currentTab()->thumbnailClicked(clickedItem_);
        case Owned:
            wasOwnedAtOpening_ = true;
            // Its offer has only "wear", and the tap on it is to dress her at once.
            for (AvatarLayer* avatar : avatarsTryingOn(clickedItem_->getItemId()))
                avatar->readAheadForPuttingOn(clickedItem_->getItemId());
            return selectPurchaseMethodPopup(clickedItem_);
        // She already wears it, so there is nothing left to offer.
        case Worn: return equipmentFinished();
    }
}

void LayerFittingRoom::onPushTitleBarBackButton(Ref*) {
    // With the list open, the back button closes the list and leaves the screen where it is.
    if (allAvatars_) return allAvatars_->slideOut();
    popLayer();
}

int LayerFittingRoom::getCurrentTabViewIndex() const {
    return tabView_->getSelectedIndex();
}

bool LayerFittingRoom::isTouchValid() const {
    // An item that the list hands over as the room leaves would open its offer over the next screen.
    if (!isCurrentScreen()) return false;
    if (allAvatars_) {
        LOG("一覧があるので、タッチを無視する");
    } else if (methodPopup_) {
        LOG("購入手段選択ポップアップがあるので、タッチを無視する");
    }
    return !allAvatars_ && !methodPopup_;
}

void LayerFittingRoom::showAvatarList(bool isRoom) {
    if (!isTouchValid() || isOpeningList_) return;
    FittingRoomTab* tab = tabs_[isRoom ? AvatarTab::kRoomIndex : AvatarTab::kGardenIndex];
    // Category and sort are read once and captured, so the list opens on the same pages that were
    // prefetched even if the tab's choice changes meanwhile.
    const int category = tab->getCurrentCategoryTag();
    const int sort = tab->getCurrentSortTag();
    // Its first pages' thumbnails are composed on a worker first, so that the frame that opens it need not.
    isOpeningList_ = true;
    BaseSprite::prefetch(
        AvatarItemGrid::listThumbnailsAtOpen(AvatarItemGrid::Stock::Shop, category, sort, kListMaxRows),
        engine::guarded(this, [this, isRoom, category, sort] {
            // Cleared before the check, so that an opening refused below does not block the next
            // one.
            isOpeningList_ = false;
            // Asked again because an offer may have opened, or the screen may have been left,
            // while the thumbnails were being composed.
            if (!isTouchValid()) return;
            allAvatars_ = LayerAllAvatars::create(
                {{"type", isRoom ? "room" : "garden"}, {"category_tag", category}, {"sort_tag", sort}}, this);
            addChild(allAvatars_, kAllAvatarsZOrder, kAllAvatarsTag);
            allAvatars_->slideIn();
        }));
}

void LayerFittingRoom::tryAvatarFromAllItems(AvatarItemModel* item) {
    if (allAvatars_) allAvatars_->slideOut();
    // The item is held by a RefPtr, since the list it came from may be gone when the delay ends.
    // Without a list there is nothing to wait for and the delay is 0.
    scheduleOnce("hand_over", allAvatars_ ? kHandOverDelay : 0, [this, item = RefPtr<AvatarItemModel>(item)](float) {
        // The switch comes first, because thumbnailClicked ignores a tab that is not the current
        // one.
        tabView_->goToTabWithoutAnimation(AvatarTab::indexOf(item->getItemId()));
        currentTab()->thumbnailClicked(item);
    });
}

std::vector<AvatarLayer*> LayerFittingRoom::avatarsTryingOn(int itemId) const {
    std::vector<AvatarLayer*> avatars = {currentTab()->getAvatarLayer()};
    // An item tried on in the room can change the garden avatar too, and then both are dressed.
    // From the garden tab only the garden avatar is.
    if (currentTab()->isRoom() && AvatarItemDBHelper::willAffectGardenAvatar(itemId))
        avatars.push_back(tabs_[AvatarTab::kGardenIndex]->getAvatarLayer());
    return avatars;
}

void LayerFittingRoom::tryOn(int itemId) {
    for (AvatarLayer* avatar : avatarsTryingOn(itemId)) {
        // An avatar that already has the item on is left alone, so the same call can still dress
        // the other one.
        if (!avatar->isInUse(itemId)) avatar->putOnAvatarItem(itemId);
    }
}

void LayerFittingRoom::reloadAvatar() {
    for (FittingRoomTab* tab : tabs_) tab->loadEquippedAvatar();
}

/// Both tabs, since they list the same clothes: the one shown in the next frame and the other in the frame after, as
/// each reads and lays out its page anew, and the frame that asks has stored the answer that it follows.
void LayerFittingRoom::addLabelToPurchasedAvatar() {
    // The shown tab is fixed at the time of the call. If the player switches tabs before the
    // callbacks run, each tab is still refreshed once.
    FittingRoomTab* shown = currentTab();
    scheduleOnce(kRefreshShownTab, 0, [this, shown](float) {
        shown->refreshThumbnails();
        for (FittingRoomTab* tab : tabs_) {
            if (tab != shown) scheduleOnce(kRefreshHiddenTab, 0, [tab](float) { tab->refreshThumbnails(); });
        }
    });
}
