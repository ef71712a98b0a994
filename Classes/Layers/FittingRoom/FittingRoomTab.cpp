/*
 * Builds one tab of the fitting room, with a dressed avatar above a grid of shop items, and passes
 * what the player does on to the screen that owns it. A tap on an item dresses the avatar and then
 * opens the offer. The tab holds no purchase state; the screen decides whether a tap counts.
 */
#include "Layers/FittingRoom/FittingRoomTab.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/ExpandTouchableSprite.h"
#include "BaseClasses/TabViewLayer.h"
#include "BaseClasses/Tags.h"
#include "Layers/Avatar/AvatarParts.h"
#include "Layers/FittingRoom/LayerFittingRoom.h"
#include "layouts/dressup/dressup.h"

namespace {

using Places = layout::avatar::FittingTab;

}  // namespace

bool FittingRoomTab::init() {
    // The screen must know its closet height by now, since both the tab and the grid are sized by
    // it.
    if (!initTab(partPicture(Places::kPath, Places::kWallpaper), screen_->getClosetHeight())) return false;
    setDressedAvatar(getAvatarLayer());
    addClosetGrid(this, isRoom(), screen_->getClosetHeight(), "");
    addListButton();
    refreshThumbnails();
    return true;
}

void FittingRoomTab::addListButton() {
    const Rect side{{}, getLayerSize()};
    if (isRoom()) {
        avatar_parts::addButton(this, partPicture(Places::kPath, Places::kList), anchor::kBottom,
                                spotRect(Places::kPath, Places::kList, side).origin,
                                [this] { screen_->showAvatarList(true); });
    } else {
        // The garden tab shows only a picture here, with no action behind it.
        avatar_parts::addPicture(this, partPicture(Places::kPath, Places::kListOff), anchor::kBottom,
                                 spotRect(Places::kPath, Places::kListOff, side).origin);
    }
}

void FittingRoomTab::setUpThumbnail(ExpandTouchableSprite* thumbnail, AvatarItemModel* item, int) {
    if (item->isOwned()) {
        avatar_parts::addOwnedLayer(thumbnail);
        // Owned items take no taps in the grid, but the screen can still call thumbnailClicked
        // directly for an item.
        thumbnail->setTouchEnable(false);
    }
    onTap(thumbnail, [this, item] { thumbnailClicked(item); });
}

void FittingRoomTab::thumbnailClicked(AvatarItemModel* item) {
    // The screen's own calls pass this check too, so it has to switch to this tab and have no list
    // or offer open before it calls.
    if (!screen_->isTouchValid() || screen_->getCurrentTabViewIndex() != getIndex()) return;
    screen_->tryOn(item->getItemId());
    screen_->selectPurchaseMethodPopup(item);
}

void FittingRoomTab::avatarLayerClicked() {
    screen_->togglePointGold();
}

void FittingRoomTab::switchButtonClicked() {
    screen_->getTabView()->goToTab(getOtherIndex(), kSwitchSeconds);
}
