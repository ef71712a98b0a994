/*
 * Lays out the panel that lists the shop's items for one side, and hands the selected one to the
 * fitting room. Selecting an item updates the details, whose buttons close the panel or try the
 * item on. The details must exist before their buttons are wired, and the thumbnails are filled in
 * last.
 */
#include "Layers/FittingRoom/LayerAllAvatars.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Tags.h"
#include "Layers/Avatar/AvatarParts.h"
#include "Layers/FittingRoom/LayerFittingRoom.h"
#include "layouts/dressup/dressup.h"

namespace {

using Details = layout::shop::avatar::AllItemDetails;
using Places = layout::shop::avatar::AllItemPlaces;
constexpr int kTallestWithThreeRows = 890;

}  // namespace

bool LayerAllAvatars::initWithArguments(const VariantMap& arguments, LayerFittingRoom* screen) {
    initPanel(arguments);
    const int height = static_cast<int>(getContentSize().height);
    const Rect panel{{}, getContentSize()};
    const Rect pages = spotRect(Places::kPath, Places::kPages, panel);
    const int listHeight = static_cast<int>(pages.size.height);
    BaseSprite* plate = avatar_parts::addPicture(this, "shop/avatar/shop_avatar_background_list.png",
                                                 anchor::kBottomLeft, pages.origin);
    // The plate is stretched to the list's height: 600 over a plate 300 high gives 2. The lower
    // bound of 1 avoids dividing by zero.
    plate->setScaleY(listHeight / std::max(1.f, plate->getContentSize().height));
    // A panel 890 high still gets three rows; one of 891 gets five.
    addListGrid(this, getString(arguments, "type"), static_cast<int>(pages.minY()), listHeight,
                height <= kTallestWithThreeRows ? 3 : 5, spotRect(Places::kPath, Places::kSelector, panel).minY());

    initDetails(Details::kPath);
    onTap(getDetails(), Details::kClose, [this] { slideOut(); });
    onTap(getDetails(), Details::kTryOn, [this, screen] {
        // Trying on starts the slide out, so a second tap during it does nothing.
        if (!isSlidingOut()) screen->tryAvatarFromAllItems(getSelectedAvatarItem());
    });
    refreshThumbnails();
    return true;
}

void LayerAllAvatars::mark(Node* picture, AvatarItemModel* item) {
    if (item->isOwned()) avatar_parts::addOwnedLayer(picture);
}

void LayerAllAvatars::didSelect(AvatarItemModel* item) {
    // An owned item can be selected and looked at, but not tried on.
    setTouchable(getDetails(), Details::kTryOn, !item->isOwned());
}
