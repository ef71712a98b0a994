/*
 * Shows one side's items in a panel over the dress-up screen, where the selected one can be put
 * on, taken off or discarded. Wearing is passed to the item's tab, after which the list closes
 * through the screen's Back handling. Discarding takes two confirmations and then two batches in a
 * row: saveAndDiscard saves the outfit, requestDeleteAvatar deletes the item, and abandonAvatar
 * closes the popups and reports. discarded_ holds the item throughout, and isDiscardBusy_ bars a
 * second run meanwhile.
 */
#include "Layers/Room/LayerAvatarList.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Popup.h"
#include "BaseClasses/TabViewLayer.h"
#include "Layers/Avatar/AvatarParts.h"
#include "Layers/Room/DressUpTab.h"
#include "Layers/Room/LayerAvatarChange.h"
#include "Models/Avatar/AvatarAPIModel.h"
#include "Models/Avatar/AvatarItemDBHelper.h"
#include "Models/ModelManager.h"
#include "Models/Stores.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/Request.h"
#include "engine/text/Label.h"
#include "layouts/dressup/dressup.h"

namespace {

using Places = layout::room::AvatarListPlaces;
using Indicator = layout::room::StorageIndicator;
using Details = layout::room::AvatarItemDetails;
using namespace popups::room::avatarlist;
using Confirmation = AbandonAvatarItemConfirm;
using Reconfirmation = AbandonAvatarItemConfirmAgain;
// openConfirmation opens either layout of a pair, while the taps and the picture use the plain
// one's tags; these checks keep the two alike.
static_assert(Confirmation::kPicture == AbandonAvatarItemConfirmSpecial::kPicture &&
              Confirmation::kKeep == AbandonAvatarItemConfirmSpecial::kKeep &&
              Confirmation::kDiscard == AbandonAvatarItemConfirmSpecial::kDiscard &&
              Confirmation::kExpandStorage == AbandonAvatarItemConfirmSpecial::kExpandStorage);
static_assert(Reconfirmation::kPicture == AbandonAvatarItemConfirmAgainSpecial::kPicture &&
              Reconfirmation::kNo == AbandonAvatarItemConfirmAgainSpecial::kNo &&
              Reconfirmation::kYes == AbandonAvatarItemConfirmAgainSpecial::kYes);

// A panel 920 high gets three rows, one of 921 gets five.
constexpr int kTallestWithThreeRows = 920;

bool isBeingDressed(int itemId) {
    return UserConfig::getInstance()->isBeingDressed(itemId);
}

bool isRoomItem(const AvatarItemModel* item) {
    // A shared item counts as the room's, even when it is picked in the garden's list.
    return AvatarTab::indexOf(item->getItemId()) == AvatarTab::kRoomIndex;
}

}  // namespace

bool LayerAvatarList::initWithArguments(const VariantMap& arguments, LayerAvatarChange* screen) {
    screen_ = screen;
    // Any type other than "room" makes a garden list.
    isRoomList_ = getString(arguments, "type") == "room";
    initPanel(arguments);
    // Has to precede the grid, whose selector is placed against the indicator's box.
    addStorageIndicator();
    const int height = static_cast<int>(getContentSize().height);
    const Rect pages = spotRect(Places::kPath, Places::kPages, {{}, getContentSize()});
    addListGrid(this, getString(arguments, "type"), static_cast<int>(pages.minY()), static_cast<int>(pages.size.height),
                height <= kTallestWithThreeRows ? 3 : 5,
                spotRect(Places::kPath, Places::kSelector, storageIndicator_->getBoundingBox()).minY());

    initDetails(Details::kPath);
    onTap(getDetails(), Details::kDiscard, [this] { abandonItemClicked(); });
    onTap(getDetails(), Details::kWear, [this] { putOnOrTakeOff(); });
    refreshThumbnails();
    return true;
}

void LayerAvatarList::addStorageIndicator() {
    storageIndicator_ = UIGenerator::create(Indicator::kPath);
    addChild(storageIndicator_);
    arrange(Places::kPath, {{Places::kIndicator, storageIndicator_}});
    roomStorage_ = {findByTag<engine::Label>(storageIndicator_, Indicator::kRoom), true};
    gardenStorage_ = {findByTag<engine::Label>(storageIndicator_, Indicator::kGarden), false};
    onTap(storageIndicator_, Indicator::kBuyRoomStorage, [] { avatar_parts::showStoragePurchase(true); });
    onTap(storageIndicator_, Indicator::kBuyGardenStorage, [] { avatar_parts::showStoragePurchase(false); });
    scheduleUpdate();
}

void LayerAvatarList::update(float) {
    roomStorage_.update();
    gardenStorage_.update();
}

void LayerAvatarList::mark(Node* picture, AvatarItemModel* item) {
    avatar_parts::setWornMark(picture, isBeingDressed(item->getItemId()));
}

void LayerAvatarList::didSelect(AvatarItemModel* item) {
    const int itemId = item->getItemId();
    const bool isWorn = isBeingDressed(itemId);
    showButton(Details::kDiscard, "discard", AvatarItemDBHelper::isItemAbandonable(itemId));
    // An item that is not worn can be put on; a worn one must be removable to come off. If it is
    // not, the button shows avatar_list_button_remove_off.png and takes no touch.
    showButton(Details::kWear, isWorn ? "remove" : "wear",
               !isWorn || AvatarItemDBHelper::isItemAvatarRemovable(itemId));
}

void LayerAvatarList::showButton(int tag, const char* name, bool isEnabled) {
    setPicture(getDetails(), tag,
               engine::format("avatar/list/avatar_list_button_%s_%s.png", name, isEnabled ? "on" : "off"));
    if (auto* button = findByTag<TouchableSprite>(getDetails(), tag)) button->setTouchEnable(isEnabled);
}

void LayerAvatarList::putOnOrTakeOff() {
    // A click toggles the item, so a second tap while the list slides out would undo the first.
    if (isSlidingOut()) return;
    const int itemId = getSelectedAvatarItem()->getItemId();
    const int index = AvatarTab::indexOf(itemId);
    // The tab is switched before Back is simulated, because closeAvatarList hands the sort order
    // and the category to the selected tab's closet.
    screen_->getTabView()->goToTabWithoutAnimation(index);
    screen_->getTab(index)->thumbnailClicked(itemId);
    screen_->onPushTitleBarBackButton(nullptr);
}

// Discarding.

template <class Plain, class Special>
Popup* LayerAvatarList::openConfirmation() {
    // An item that is hard to get again comes with a warning, which needs room.
    const std::string warning = discarded_->getAbandonMessage();
    const bool isSpecial = !warning.empty();
    constexpr char kTitle[] = "アバターを捨てます";
    // Both layouts get the same three values, the last naming the item as a costume or as the
    // garden's.
    const VariantList placeholders{discarded_->getName(), warning, isRoomItem(discarded_) ? "衣装" : "庭"};
    Popup* popup = isSpecial ? Popup::open<Special>(kTitle, placeholders) : Popup::open<Plain>(kTitle, placeholders);
    avatar_parts::addItemPicture(popup, discarded_, Plain::kPicture);
    popup->hideCloseButton();
    return popup;
}

void LayerAvatarList::abandonItemClicked() {
    // The list's records lack the warning.
    discarded_ = AvatarItemDBHelper::getAvatarItem(getSelectedAvatarItem()->getItemId());
    if (!discarded_ || isSlidingOut()) return;
    firstConfirmation_ = openConfirmation<Confirmation, AbandonAvatarItemConfirmSpecial>();
    firstConfirmation_->closeOnTap(Confirmation::kKeep);
    // This popup stays open under the second question, so that No there leads back here;
    // abandonAvatar closes both.
    onTap(firstConfirmation_, Confirmation::kDiscard, engine::guarded(this, [this] { confirmAbandonment(); }));
    // Captures a copy of the side and not the list, so it needs no guard.
    onTap(firstConfirmation_, Confirmation::kExpandStorage,
          [isRoom = isRoomItem(discarded_)] { avatar_parts::showStorageItems(isRoom); });
}

void LayerAvatarList::confirmAbandonment() {
    secondConfirmation_ = openConfirmation<Reconfirmation, AbandonAvatarItemConfirmAgainSpecial>();
    secondConfirmation_->closeOnTap(Reconfirmation::kNo);
    onTap(secondConfirmation_, Reconfirmation::kYes, engine::guarded(this, [this] { saveAndDiscard(); }));
}

/// The server refuses to discard what it thinks is worn, so the outfit of the item's side is saved first.
void LayerAvatarList::saveAndDiscard() {
    // Drops further taps on Yes until abandonAvatar or a cancelled batch clears the flag.
    if (std::exchange(isDiscardBusy_, true)) return;
    const DressUpTab* tab = screen_->getTab(AvatarTab::indexOf(discarded_->getItemId()));
    // A garden saved without its partner's id would dress the old partner as the new one.
    const int partner = LayerAvatarChange::getPartnerToSave(tab->getSide());
    // What the avatar wears on the screen goes to the server, unsaved changes included.
    const std::vector<int> outfit = tab->getAvatarLayer()->getAvatarItemsInUse();
    sendDiscardStep(LayerAvatarChange::getChangeAvatarActionData(tab->getSide(), outfit, partner),
                    &LayerAvatarList::requestDeleteAvatar);
}

void LayerAvatarList::requestDeleteAvatar() {
    // Runs from the first batch's `done`, so the item is deleted after the save that may have
    // taken it off.
    sendDiscardStep(avatar_parts::withWardrobeRefresh(Request::getRequestParam(
                        action::kDeleteAvatar, {{protocol::key::kItemMstId, discarded_->getItemId()}})),
                    &LayerAvatarList::abandonAvatar);
}

void LayerAvatarList::sendDiscardStep(VariantList batch, void (LayerAvatarList::*next)()) {
    // The partner is read when the batch is sent and restored before `next`, whose own batch may
    // read him again; in the other order the loss would carry over into the second step.
    const auto done = [this, next, partner = stores::avatars()->getCurrentPrince()] {
        // The answer drops a pick that is not saved yet, while the garden goes on showing him.
        stores::avatars()->setCurrentPrince(partner);
        (this->*next)();
    };
    // A cancelled step ends the chain here, and clearing the flag lets Yes start it afresh.
    sendBatch(this, std::move(batch), {.done = done, .cancelled = [this] { isDiscardBusy_ = false; }});
}

void LayerAvatarList::abandonAvatar() {
    isDiscardBusy_ = false;
    // The pointers are tested, since either popup may have closed while the server answered.
    if (firstConfirmation_) firstConfirmation_->hide();
    if (secondConfirmation_) secondConfirmation_->hide();
    refreshFromFirstItem();

    Popup* popup = Popup::open<AbandonAvatarItemFinished>("アバターを捨てました", {discarded_->getName()});
    avatar_parts::addItemPicture(popup, discarded_, AbandonAvatarItemFinished::kPicture);
    popup->hideCloseButton();
    popup->closeOnTap(AbandonAvatarItemFinished::kOk);
}
