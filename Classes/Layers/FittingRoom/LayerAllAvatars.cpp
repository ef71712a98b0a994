#include "Layers/FittingRoom/LayerAllAvatars.h"

#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Tags.h"
#include "Layers/Avatar/AvatarParts.h"
#include "Layers/FittingRoom/LayerFittingRoom.h"
#include "layouts/dressup/dressup.h"

namespace {

using Details = layout::shop::avatar::AllItemDetails;
constexpr int kTallestWithThreeRows = 890;

}  // namespace

bool LayerAllAvatars::initWithArguments(const VariantMap& arguments, LayerFittingRoom* screen) {
    initPanel(arguments);
    const int height = static_cast<int>(getContentSize().height);
    const int listHeight = height - 386;
    BaseSprite* plate = avatar_parts::addPicture(this, "shop/avatar/shop_avatar_background_list.png",
                                                 anchor::kBottomLeft, {0, kListBottom});
    plate->setScaleY(listHeight / std::max(1.f, plate->getContentSize().height));
    addListGrid(this, getString(arguments, "type"), kListBottom, listHeight, height <= kTallestWithThreeRows ? 3 : 5,
                height - 6);

    initDetails(Details::kPath);
    onTap(getDetails(), Details::kClose, [this] { slideOut(); });
    onTap(getDetails(), Details::kTryOn, [this, screen] {
        if (!isSlidingOut()) screen->tryAvatarFromAllItems(getSelectedAvatarItem());
    });
    refreshThumbnails();
    return true;
}

void LayerAllAvatars::mark(Node* picture, AvatarItemModel* item) {
    if (item->isOwned()) avatar_parts::addOwnedLayer(picture);
}

void LayerAllAvatars::didSelect(AvatarItemModel* item) {
    setTouchable(getDetails(), Details::kTryOn, !item->isOwned());
}
