// The letter box's controls: the tabs, the choice of one sender or all, and the filter by state.

#include <array>

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/Buttons/NinePatchTouchableSprite.h"
#include "BaseClasses/Popup.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/Mail/LayerMailbox.h"
#include "Layers/Mail/SelectExpandTouchableSprite.h"
#include "Models/Character/CharacterDataManager.h"
#include "Models/ModelManager.h"
#include "layouts/mail/mail.h"

namespace {

using Header = layout::mailbox::Header;
using SenderPopup = popups::mailbox::SelectCharacterMailPopup;
using SearchPopup = popups::mailbox::SearchMailPopup;

/// Character 1 is whom the player first narrows the letters to.
constexpr int kDefaultSender = 1;

// One tab's button and its two pictures. An entry's position in kTabs is cast to the MailType it
// selects, so the order of the entries matters.
struct Tab {
    int tag;
    const char* on;
    const char* off;
};
constexpr std::array<Tab, 3> kTabs{{
    {Header::kAll, "mailbox/mailbox_button_all_on.png", "mailbox/mailbox_button_all_off.png"},
    {Header::kVolume, "mailbox/mailbox_button_volume_on.png", "mailbox/mailbox_button_volume_off.png"},
    {Header::kEvent, "mailbox/mailbox_button_event_on.png", "mailbox/mailbox_button_event_off.png"},
}};

/// By search type.
constexpr std::array<const char*, 3> kSearchNames{"すべて", "未読のみ", "未受け取り"};
// In the same order as kSearchNames, as both are indexed by the number of the search type.
constexpr std::array<int, 3> kSearchOptions{SearchPopup::kAll, SearchPopup::kUnread, SearchPopup::kWaiting};

}  // namespace

// Loads the header that also carries the sender and filter buttons, so it runs before
// initSelectButton and initSearchButton. It hangs by its upper left corner from the top of the
// content.
void LayerMailbox::initTabButton() {
    header_ = UIGenerator::create(Header::kPath);
    if (!header_) return;
    header_->setAnchorPoint(anchor::kTopLeft);
    header_->setPosition(0, getContentRect().maxY());
    addChild(header_, 1);
    for (int type = 0; type < std::ssize(kTabs); ++type) {
        onTap(header_, kTabs[type].tag, [this, type] {
            // A tap on the tab already shown is ignored, which spares the list a needless reload
            // and entrance.
            if (static_cast<MailType>(type) == tab_) return;
            updateTabStatus(static_cast<MailType>(type));
            updateMailboxList();
        });
    }
}

// Wires the two sender buttons and builds the senders' icons once; showSelectPersonalPopup lends
// these same icons to each popup it opens.
void LayerMailbox::initSelectButton() {
    onTap(header_, Header::kEveryone, [this] {
        if (selectStatus_ == SelectStatus::Everyone) return;
        updateSelectStatus(SelectStatus::Everyone);
        updateMailboxList();
    });
    onTap(header_, Header::kSender, [this] {
        if (selectStatus_ != SelectStatus::OneSender || search_ != SearchType::None) {
            updateSelectStatus(SelectStatus::OneSender);
            updateMailboxList();
        }
        // Opens on every tap, even when one sender's letters are already listed, so that the
        // player can pick another.
        showSelectPersonalPopup();
    });

    const auto characters = ModelManager::getInstance()->getCharacterDataManager()->getSelectCharacterModelList(
        CharacterDataManager::CharacterType::Selectable);
    for (const auto& character : characters) {
        auto* icon = SelectExpandTouchableSprite::create(character->getThumbnailImage());
        // The width divides the scale below, so a picture without one is passed over. It takes no
        // place, and the next usable icon fills the spot.
        if (!icon || icon->getContentSize().width <= 0) continue;
        // The popup's panel has a place for each sender, four to a row; it holds no more.
        const int place = static_cast<int>(senderIcons_.size());
        // Places follow the icons kept so far: with two in the list the next one gets place 2,
        // whose spot has the tag kSender + 2.
        if (place >= SenderPopup::kSenderCount) break;
        const Rect spot = spotRect(SenderPopup::kPath, SenderPopup::kSender + place, {});
        // Fits the picture to the width of its spot: a spot of 120 and a picture of 160 give a
        // scale of 0.75.
        icon->setScale(spot.size.width / icon->getContentSize().width);
        icon->setAnchorPoint(anchor::kBottomLeft);
        icon->setPosition(spot.origin);
        // The tag carries the character's id, which didSelectPersonal stores as the sender and the
        // popup looks up to find the chosen icon.
        icon->setTag(character->getCharaID());
        // The icons are lent to a popup that lies on the scene, and may outlive this screen.
        onTap(icon, engine::guarded(this, [this, icon] { didSelectPersonal(icon); }));
        senderIcons_.emplace_back(icon);
    }
}

void LayerMailbox::initSearchButton() {
    onTap(header_, Header::kSearch, [this] { showSearchPopup(); });
}

// Repaints the tabs, then passes through updateSelectStatus to updateSearchStatus, so one call
// brings all the header's controls in line with the fields. None of the three fetches letters; the
// caller follows with updateMailboxList.
void LayerMailbox::updateTabStatus(MailType type) {
    tab_ = type;
    for (int index = 0; index < std::ssize(kTabs); ++index) {
        const Tab& tab = kTabs[index];
        setPicture(header_, tab.tag, static_cast<int>(type) == index ? tab.on : tab.off);
    }
    updateSelectStatus(selectStatus_);
}

void LayerMailbox::updateSelectStatus(SelectStatus status) {
    selectStatus_ = status;
    const bool isEveryone = status == SelectStatus::Everyone;
    setPicture(header_, Header::kEveryone,
               isEveryone ? "mailbox/mailbox_button_sort_all_on.png" : "mailbox/mailbox_button_sort_all_off.png");
    setPicture(header_, Header::kSender,
               isEveryone ? "mailbox/mailbox_button_sort_sender_off.png" : "mailbox/mailbox_button_sort_sender_on.png");
    // Keeps sender_ and the status in step. Everyone clears the sender, so a later switch to one
    // sender starts from character 1 again; a sender already chosen, say 3, survives a repaint in
    // OneSender.
    if (isEveryone) {
        sender_ = MailModelManager::kAnyCharacter;
    } else if (sender_ == MailModelManager::kAnyCharacter) {
        sender_ = kDefaultSender;
    }
    updateSearchStatus(search_);
}

// The type's number is the index into kSearchNames, so it must lie between 0 and 2: type 1 shows
// the second name.
void LayerMailbox::updateSearchStatus(SearchType type) {
    search_ = type;
    setText(header_, Header::kFilter, kSearchNames[static_cast<int>(type)]);
}

void LayerMailbox::showSelectPersonalPopup() {
    Popup* popup = Popup::open<SenderPopup>("誰からの手紙を読む？");
    popup->hideCloseButton();
    Node* panel = findByTag(popup->getContentLayer(), SenderPopup::kPanel);
    if (!panel) return;
    // An icon may still hang in the panel of an earlier popup, and a node has one parent, so it is
    // taken out before it is added here. senderIcons_ holds a reference meanwhile, which keeps the
    // icon alive between the two.
    for (const auto& icon : senderIcons_) {
        icon->setSelectBorder(false);
        icon->removeFromParent();
        panel->addChild(icon);
    }
    // Looks for the icon whose tag is the current sender. If that character has no icon, no border
    // is drawn.
    const auto selected = std::ranges::find(senderIcons_, sender_, [](const auto& icon) { return icon->getTag(); });
    if (selected != senderIcons_.end()) (*selected)->setSelectBorder(true);
    popup->closeOnTap(SenderPopup::kClose);
}

// Moves the border and refills the list behind the popup, which is not closed here, so the player
// can try one sender after another. A tap on the current sender changes nothing.
void LayerMailbox::didSelectPersonal(SelectExpandTouchableSprite* icon) {
    if (icon->getTag() == sender_) return;
    for (const auto& other : senderIcons_) other->setSelectBorder(false);
    icon->setSelectBorder(true);
    sender_ = icon->getTag();
    updateMailboxList();
}

void LayerMailbox::showSearchPopup() {
    Popup* popup = Popup::open<SearchPopup>("表示する手紙を変更");
    popup->hideCloseButton();
    // Must be set before updateSearchPopupButton is called, since that method reaches the options
    // through this pointer and returns at once when it is empty.
    searchPopup_ = popup;
    for (int type = 0; type < std::ssize(kSearchOptions); ++type) {
        // The popup lies on the scene, and may outlive this screen: then it still closes by its own button.
        onTap(popup->getContentLayer(), kSearchOptions[type], engine::guarded(this, [this, type] {
                  if (static_cast<SearchType>(type) == search_) return;
                  updateSearchStatus(static_cast<SearchType>(type));
                  updateSearchPopupButton();
                  updateMailboxList();
              }));
    }
    popup->closeOnTap(SearchPopup::kClose);
    updateSearchPopupButton();
}

// Gives the option that matches search_ the lit picture and the others the unlit one. It runs when
// the popup opens and after each change of filter, always after search_ has its new value.
void LayerMailbox::updateSearchPopupButton() {
    if (!searchPopup_) return;
    for (int type = 0; type < std::ssize(kSearchOptions); ++type) {
        auto* option = findByTag<NinePatchTouchableSprite>(searchPopup_->getContentLayer(), kSearchOptions[type]);
        if (!option) continue;
        option->changeTextureWithFile(
            static_cast<SearchType>(type) == search_
                ? "common/nine_patch/nine_patch_button/nine_patch_button_pink_1_round_25_on.png"
                : "common/nine_patch/nine_patch_button/nine_patch_button_pink_1_round_25_off.png");
    }
}
