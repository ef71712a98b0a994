/*
 * Runs the shared part of the item use popups: a sheet with a count picker, a live preview and the
 * request to use the item. beginUse has to come before addSheet, which reads the stored use. For
 * queen degree items the preview is written into the user model itself, so it must be undone by
 * endPreview unless the item really gets used. A successful answer goes to didUseItem, which tells
 * the delegate, closes the popup and shows the result.
 */
#include "Layers/Item/BaseUseItemPopup.h"

#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/FavorableStatusBar.h"
#include "BaseClasses/Tags.h"
#include "Layers/Campaign/CampaignItemUsePopup.h"
#include "Layers/Item/ItemPopupParts.h"
#include "Layers/Item/UseItemResultPopup.h"
#include "Models/Campaign/CampaignModelManager.h"
#include "Models/ModelManager.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/Network/SendBatch.h"
#include "layouts/item/use.h"

using namespace item_popup;

namespace {

namespace box = popups::itembox;

// The sheets name their buttons alike, and those that show a change name its parts alike.
using Sheet = box::UseItemPopup;
// addSheet finds the buttons by Sheet's tags whatever layout it is given, so a layout whose tags
// differ has to fail the build.
template <class Layout>
constexpr bool kNamesButtonsAlike = Layout::kCancel == Sheet::kCancel&& Layout::kUse == Sheet::kUse;
static_assert(kNamesButtonsAlike<box::UseFavorableItemPopup> && kNamesButtonsAlike<box::UseOtherItemPopup> &&
              kNamesButtonsAlike<box::PurchasedItemUsePopup> &&
              kNamesButtonsAlike<box::PurchasedFavorableItemUsePopup> &&
              kNamesButtonsAlike<box::PurchasedOtherItemUsePopup>);
// The same guard for the icon and the picker, which addSheet also places by Sheet's tags.
template <class Layout>
constexpr bool kNamesSpotsAlike = Layout::kIcon == Sheet::kIcon&& Layout::kPicker == Sheet::kPicker;
static_assert(kNamesSpotsAlike<box::UseFavorableItemPopup> && kNamesSpotsAlike<box::UseOtherItemPopup> &&
              kNamesSpotsAlike<box::PurchasedItemUsePopup> && kNamesSpotsAlike<box::PurchasedFavorableItemUsePopup> &&
              kNamesSpotsAlike<box::PurchasedOtherItemUsePopup>);
// addSheet reads the gauge's spot through UseFavorableItemPopup for both favorable sheets.
static_assert(box::PurchasedFavorableItemUsePopup::kGauge == box::UseFavorableItemPopup::kGauge);
// addEventLimits and updatePreview reach these parts by Sheet's tags on the purchased sheet too.
static_assert(box::PurchasedItemUsePopup::kChangeBar == Sheet::kChangeBar &&
              box::PurchasedItemUsePopup::kKind == Sheet::kKind && box::PurchasedItemUsePopup::kFrom == Sheet::kFrom &&
              box::PurchasedItemUsePopup::kArrow == Sheet::kArrow && box::PurchasedItemUsePopup::kTo == Sheet::kTo);

}  // namespace

const ItemUse& BaseUseItemPopup::beginUse(UseItemPopupType type, ItemModel* item) {
    // The preview has to end before emplace destroys the old use, which holds the degrees to
    // restore.
    endPreview();
    if (sheet_) sheet_->removeFromParent();
    return use_.emplace(type, item);
}

void BaseUseItemPopup::addSheet(const std::string& path, VariantList placeholders) {
    sheet_ = addLayout(this, path, std::move(placeholders));
    addIcon(sheet_, use_->item, spotIn(path, Sheet::kIcon));
    addPicker(sheet_, spotOf(path, Sheet::kPicker), use_->getMaxCount(), use_->count, this);
    onTap(sheet_, Sheet::kUse, [this] { didTapUseButton(); });
    onTap(sheet_, Sheet::kCancel, [this] {
        endPreview();
        hide();
    });
    // The gauge has to exist before updatePreview runs below, because that refreshes it.
    if (use_->isQueenDegree()) {
        gauge_ = FavorableStatusBar::create();
        gauge_->setPosition(spotIn(path, box::UseFavorableItemPopup::kGauge));
        sheet_->addChild(gauge_);
    }
    addEventLimits();
    updatePreview();
}

void BaseUseItemPopup::addEventLimits() {
    if (use_->type == UseItemPopupType::BeautyUp && !ItemUse::isEventEntered()) {
        // Before the player has entered the event, there is no beauty to show.
        for (const int tag : {Sheet::kChangeBar, Sheet::kKind, Sheet::kFrom, Sheet::kArrow, Sheet::kTo}) {
            setShown(sheet_, tag, false);
        }
    }
    // With no current event, an item that needs one gets a cover on its use button. The cover is
    // the button's child, so it is centred in the button's own coordinates.
    if (!use_->needsEvent() || currentEventId()) return;
    if (Node* button = findByTag(sheet_, Sheet::kUse)) {
        auto* cover = TouchableSprite::create("scenario_event/shop/scenario_event_shop_button_no_use.png");
        cover->setPosition(button->getContentSize().center());
        button->addChild(cover);
    }
}

void BaseUseItemPopup::onPushNumberInputButton(NumberInput* input, NumberInputButtonType) {
    // The count is stored first, because the preview and canUse are worked out from the use.
    use_->count = input->getNumber();
    updatePreview();
}

void BaseUseItemPopup::updatePreview() {
    if (use_->isQueenDegree()) {
        // Marks the user model as holding previewed degrees. If the degree was 50 and the chosen
        // count makes it 60, the model holds 60 until endPreview puts 50 back.
        isPreviewingLove_ = true;
        user()->setLovePA(use_->getLoveA());
        user()->setLovePB(use_->getLoveB());
        gauge_->update(true);
    } else if (use_->type != UseItemPopupType::Other) {
        setText(sheet_, Sheet::kTo, std::to_string(use_->getTo()));
    }
    setTouchable(sheet_, Sheet::kUse, use_->canUse());
}

void BaseUseItemPopup::endPreview() {
    // Clearing the flag while testing it makes repeated calls harmless: cancelling ends the
    // preview, and the later call from onExit does nothing.
    if (!std::exchange(isPreviewingLove_, false)) return;
    user()->setLovePA(use_->fromLoveA);
    user()->setLovePB(use_->fromLoveB);
}

void BaseUseItemPopup::onExit() {
    // Covers the ways of closing that do not pass through the cancel button.
    endPreview();
    Popup::onExit();
}

void BaseUseItemPopup::didTapUseButton() {
    // The result opens in the frame that stores the answer, so its pictures are decoded meanwhile.
    BaseSprite::prefetch(UseItemResultPopup::picturesOf(*use_));
    sendBatch(this, use_->makeBatch(),
              {.done = [this] { didUseItem(); },
               .intercept = [this](RequestError* error) { return error && explainRefusal(*error); }});
}

void BaseUseItemPopup::didUseItem() {
    // Holds a reference to the popup until the end of this method, since showResult runs after
    // hide.
    const RefPtr<Popup> alive = this;
    // The item is used, so the old degrees must not come back. With the flag still set, onExit
    // would write them over the user model.
    isPreviewingLove_ = false;
    if (useDelegate_) useDelegate_->didUseItem(use_->item->getLv1(), use_->item->getLv2());
    hide();
    showResult();
}

void BaseUseItemPopup::showCampaignPage() const {
    const ItemModel* item = use_->item;
    const std::string url =
        ModelManager::getInstance()->getCampaignModelManager()->getCampaignPageUrl(item->getItemId());
    // An item without a campaign page opens nothing.
    if (url.empty()) return;
    if (auto* popup = CampaignItemUsePopup::create(url, item->getName())) popup->show();
}
