/*
 * Builds the popups that the newcomer board opens: one mission's details, the notes on terms, the
 * bonus for clearing them all, and the reminder of a present still to be collected. The handlers
 * for missions and for the bonus look their models up at the moment of the tap, choose a layout by
 * how far the player has come, open it, and then add the picture. Buttons that lead to another
 * screen close the popup and act on the layer through a guarded callback. No popup is kept in a
 * field.
 */
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/NarratorSprite.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Popup.h"
#include "BaseClasses/Tags.h"
#include "Layers/Newcomer/LayerNewcomerTop.h"
#include "Models/Avatar/AvatarItemDBHelper.h"
#include "Models/Character/CharacterModel.h"
#include "Models/ModelManager.h"
#include "Models/Newcomer/NewcomerModelManager.h"
#include "Models/Present/PresentModelManager.h"
#include "UtilClasses/Print.h"
#include "layouts/home/newcomer.h"

using engine::Node;

namespace {

using namespace popups::newcomer;

// An item's picture goes on the spot of any of them that shows one.
static_assert(NewcomerBingoDetailPopup::kPicture == NewcomerBingoDetailClearPopup::kPicture &&
              NewcomerClearBonusPopup::kPicture == NewcomerBingoDetailPopup::kPicture &&
              NewcomerClearBonusPresentPopup::kPicture == NewcomerBingoDetailPopup::kPicture &&
              NewcomerClearBonusClearPopup::kPicture == NewcomerBingoDetailPopup::kPicture);
// One tag serves all five layouts, which lets addThumbnail fill a popup without knowing the layout
// it was opened with. The assertion above stops the build if one of them drifts apart.
constexpr int kPicture = NewcomerBingoDetailPopup::kPicture;

void addThumbnail(Popup* popup, const BaseItemModel& item) {
    // Without a path the spot stays as the layout made it.
    if (item.getThumbnailImagePath().empty()) return;
    putInPlace(popup, kPicture, item.getThumbnailImage());
}

}  // namespace

// A tap opens nothing when the mission, its present or the present's item can't be found, since
// the text below reads all three.
void LayerNewcomerTop::onTouchedBingo(int newcomerId) {
    ModelManager* models = ModelManager::getInstance();
    const NewcomerModel* mission = models->getNewcomerModelManager()->getNewcomerModelById(newcomerId);
    const auto* present = mission ? models->getPresentModelManager()->getPresentById(mission->getPresentId()) : nullptr;
    if (!present || !present->getItem()) return;

    const bool isAchieved = mission->getIsAchieve();
    // Both layouts are filled from this one list, so a change in its order or length has to suit
    // the two of them.
    const VariantList placeholders{mission->getDescription(), present->getItem()->getName(), present->getItemCount(),
                                   present->getItemDescription(), mission->getButtonName()};
    // The button is wired once, after the choice of layout, which works only while both give it
    // the same tag.
    static_assert(NewcomerBingoDetailPopup::kGo == NewcomerBingoDetailClearPopup::kGo);
    Popup* popup = isAchieved ? Popup::open<NewcomerBingoDetailClearPopup>(mission->getName(), placeholders)
                              : Popup::open<NewcomerBingoDetailPopup>(mission->getName(), placeholders);
    addThumbnail(popup, *present->getItem());
    // Captures the id and not the mission's pointer, so the callback doesn't depend on that model
    // still being there when the button is tapped.
    popup->closeOnTap(NewcomerBingoDetailPopup::kGo,
                      engine::guarded(this, [this, newcomerId] { transitionLayer(newcomerId); }));
}

void LayerNewcomerTop::onTouchedNotice() {
    Popup::open<NewcomerNoticePopup>(
        "注意事項", {"※各ミッションの条件をクリアした段階でプレゼントBOXに特典が付与されます。\n"
                     "※各ミッションのクリア特典および全ミッションクリア特典の受け取り期限は、２週間になります。"});
}

void LayerNewcomerTop::onTouchedClearBonus() {
    NewcomerModelManager* missions = ModelManager::getInstance()->getNewcomerModelManager();
    const PresentModel* present = missions->getPresentOfCompleteNewcomer();
    if (!present || !present->getItem()) return;
    const AvatarItemModel* avatar = AvatarItemDBHelper::getAvatarItem(present->getItemId());
    // A present that isn't an avatar item is logged but still shown, with a charm of 0 below.
    if (!avatar) Print::error("アバターアイテムではありません");

    // The argument is an empty value whose type alone picks the layout, so the three states share
    // the same text and picture. The popup is returned for the state that has a button to wire.
    const auto open = [&]<class Layout>(Layout) {
        Popup* popup = Popup::open<Layout>(
            "全ミッションクリア特典",
            {present->getItem()->getName(), avatar ? avatar->getCharm() : 0, present->getDescription()});
        addThumbnail(popup, *present->getItem());
        return popup;
    };
    switch (missions->getCompletePresentStatus()) {
        case NewcomerModel::PresentStatus::NotEarned: open(NewcomerClearBonusPopup{}); break;
        case NewcomerModel::PresentStatus::Waiting:
            open(NewcomerClearBonusPresentPopup{})
                ->closeOnTap(NewcomerClearBonusPresentPopup::kGo,
                             engine::guarded(this, [this] { pushLayer(LayerType::Presentbox); }));
            break;
        // Any status other than the two above ends here.
        default: open(NewcomerClearBonusClearPopup{});
    }
}

// With the close button hidden, the layout's own two buttons are wired to close the popup: one
// does just that, the other goes on to the present box.
void LayerNewcomerTop::showNotReceivePresentPopup() {
    using Layout = NewcomerPresentNotReceivedPopup;
    Popup* popup = Popup::open<Layout>("");
    popup->hideCloseButton();
    popup->closeOnTap(Layout::kLater);
    popup->closeOnTap(Layout::kReceive, engine::guarded(this, [this] { pushLayer(LayerType::Presentbox); }));
    putInPlace(popup, Layout::kNarrator,
               NarratorSprite::createWithSerif("受け取ってないご褒美があるみたいだな", CharacterModel::kNarrator));
}
