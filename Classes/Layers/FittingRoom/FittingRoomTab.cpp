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

constexpr char kWallpaper[] = "shop/avatar/shop_avatar_background_1.png";
using Places = layout::avatar::FittingTab;

}  // namespace

std::vector<std::string> FittingRoomTab::pictures() {
    return {kWallpaper, avatar_parts::kClosetBar};
}

bool FittingRoomTab::init() {
    if (!initTab(kWallpaper, screen_->getClosetHeight())) return false;
    setDressedAvatar(getAvatarLayer());
    addClosetGrid(this, isRoom(), screen_->getClosetHeight(), "");
    addListButton();
    refreshThumbnails();
    return true;
}

void FittingRoomTab::addListButton() {
    const Rect side{{}, getLayerSize()};
    if (isRoom()) {
        avatar_parts::addButton(this, "shop/avatar/shop_avatar_button_list_on.png", anchor::kBottom,
                                spotRect(Places::kPath, Places::kList, side).origin,
                                [this] { screen_->showAvatarList(true); });
    } else {
        avatar_parts::addPicture(this, "shop/avatar/shop_avatar_button_list_off.png", anchor::kBottom,
                                 spotRect(Places::kPath, Places::kListOff, side).origin);
    }
}

void FittingRoomTab::setUpThumbnail(ExpandTouchableSprite* thumbnail, AvatarItemModel* item, int) {
    if (item->isOwned()) {
        avatar_parts::addOwnedLayer(thumbnail);
        thumbnail->setTouchEnable(false);
    }
    onTap(thumbnail, [this, item] { thumbnailClicked(item); });
}

void FittingRoomTab::thumbnailClicked(AvatarItemModel* item) {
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
