/*
 * Runs a panel that slides in from the right with a list of avatar items and the details of the
 * selected one. `initPanel` sets the size, category and order, and `initDetails` adds the details,
 * which should exist before thumbnails are set up, as the first of these fills them. Each
 * selection, by tap or by default, goes through `thumbnailClicked`, which ends by telling
 * `didSelect`.
 */
#include "Layers/Avatar/AvatarListPanel.h"

#include "BaseClasses/ExpandTouchableSprite.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/Avatar/AvatarParts.h"
#include "ScreenKit/BaseLayerMain.h"
#include "ScreenKit/CommonFrame.h"
#include "UtilClasses/Display.h"
#include "UtilClasses/Print.h"
#include "engine/actions/Actions.h"
#include "engine/input/EventDispatcher.h"
#include "layouts/dressup/dressup.h"

namespace act = engine::act;

namespace {

// The closet's and the shop's details name their parts alike.
using Details = layout::room::AvatarItemDetails;
using ShopDetails = layout::shop::avatar::AllItemDetails;
// `thumbnailClicked` finds the parts by the closet's tags whichever layout was loaded, so a tag
// that differed would leave that part unfilled in the shop.
static_assert(Details::kThumbnail == ShopDetails::kThumbnail && Details::kName == ShopDetails::kName &&
              Details::kCharm == ShopDetails::kCharm && Details::kDescription == ShopDetails::kDescription);
constexpr int kDetailsZOrder = 2;
constexpr float kSlideSeconds = 0.5f;

}  // namespace

void AvatarListPanel::initPanel(const VariantMap& arguments) {
    setContentSize({Display::kDesignSize.width, getContentSize().height - CommonFrame::kTitleBarHeight});
    // Set before the list is built, so that it opens with this category and order without a second
    // query.
    setCategoryTag(getInt(arguments, "category_tag"));
    setSortTag(getInt(arguments, "sort_tag"));
    avatar_parts::addPicture(this, BaseLayerMain::kCommonBackground, anchor::kBottomLeft, {});

    auto* listener = engine::TouchListener::create(true);
    listener->onBegan = [this](const engine::Touch& touch) { return layerClicked(touch.getLocation()); };
    getEventDispatcher()->addListener(listener, this);
}

bool AvatarListPanel::layerClicked(Vec2 location) const {
    // Returning true claims the touch, which keeps it from what lies under the panel; touches
    // outside pass on.
    if (!containsWorldPoint(location)) return false;
    LOG("レイヤーの中のタッチ,　ブロック");
    return true;
}

void AvatarListPanel::initDetails(const std::string& layout, const VariantMap& options) {
    details_ = UIGenerator::create(layout, options);
    addChild(details_, kDetailsZOrder);
}

void AvatarListPanel::refreshFromFirstItem() {
    refreshThumbnails();
    // When the category has no items, the previous selection and its details stay.
    if (BaseItemModel* first = getThumbnailModel(0)) thumbnailClicked(static_cast<AvatarItemModel*>(first));
}

void AvatarListPanel::slideIn(std::function<void()> done) {
    // Starts one panel width to the right, just out of view, and ends at the origin.
    setPosition(getContentSize().width, 0);
    runAction(act::sequence({act::moveTo(kSlideSeconds, {}), act::call(std::move(done))}));
}

void AvatarListPanel::slideOut(std::function<void()> done) {
    // Further calls while it slides out are ignored, and their `done` is dropped.
    if (std::exchange(isSlidingOut_, true)) return;
    // Halts a slide in that is still running, which would pull the other way; its `done` is then
    // not called.
    stopAllActions();
    runAction(act::sequence(
        {act::moveTo(kSlideSeconds, {getContentSize().width, 0}), act::removeSelf(), act::call(std::move(done))}));
}

void AvatarListPanel::setUpThumbnail(ExpandTouchableSprite* thumbnail, AvatarItemModel* item, int index) {
    // Setting up index 0 selects it even when another item was selected, so a rebuilt list does
    // not keep showing the details of an item from the old one.
    if (index == 0 || !selected_) thumbnailClicked(item);
    mark(thumbnail, item);
    onTap(thumbnail, [this, item] { thumbnailClicked(item); });
}

void AvatarListPanel::thumbnailClicked(AvatarItemModel* item) {
    selected_ = item;
    if (auto* picture = findByTag<BaseSprite>(details_, Details::kThumbnail)) {
        picture->changeTo(item->getThumbnailImage()->getTexture());
        // The marks of the item shown before are children of the picture and would pile up under
        // the new ones.
        picture->removeAllChildren();
        mark(picture, item);
    }
    setText(details_, Details::kName, item->getName());
    setText(details_, Details::kCharm, std::to_string(item->getCharm()));
    setText(details_, Details::kDescription, item->getDescription());
    didSelect(item);
}
