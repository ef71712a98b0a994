#include "Layers/FittingRoom/LayerAllAvatars.h"

#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Tags.h"
#include "Layers/Avatar/AvatarParts.h"
#include "Layers/FittingRoom/LayerFittingRoom.h"

namespace {

enum DetailsTag { kCloseButton = 5, kTryOnButton = 6 };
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

    initDetails("layout/shop/avatar/all_item_details.json");
    onTap(getDetails(), kCloseButton, [this] { slideOut(); });
    onTap(getDetails(), kTryOnButton, [this, screen] {
        if (!isSlidingOut()) screen->tryAvatarFromAllItems(getSelectedAvatarItem());
    });
    refreshThumbnails();
    return true;
}

void LayerAllAvatars::mark(Node* picture, AvatarItemModel* item) {
    if (item->isOwned()) avatar_parts::addOwnedLayer(picture);
}

void LayerAllAvatars::didSelect(AvatarItemModel* item) {
    setTouchable(getDetails(), kTryOnButton, !item->isOwned());
}
