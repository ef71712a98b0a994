/*
 * Builds the popups of the friend actions and puts in what their layouts cannot hold: the native
 * text field, another player's row and the panel of gold earned. Parts inside a popup are found by
 * tag, and positions come from the spots of the RowPlaces layout, so moving a row is a matter of
 * the layout. Nothing is remembered between calls; popup and player are passed in. Order matters
 * in one place: a friend's row may move the message panel, so it has to be added before the text
 * field is laid over that panel.
 */
#include "Layers/Friend/FriendPopupParts.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/EasyPopup.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/PopupInputError.h"
#include "BaseClasses/Tags.h"
#include "Layers/Friend/FriendListTableCell.h"
#include "Models/Stores.h"
#include "ScreenKit/RequestErrorPopup.h"
#include "UtilClasses/FontUtils.h"
#include "UtilClasses/Platform/TextInput.h"
#include "UtilClasses/Print.h"
#include "layouts/friend/flow.h"
#include "layouts/friend/popups.h"

using engine::Node;
using RowPlaces = layout::friend_::RowPlaces;

namespace friend_popup {

// The popup is already on screen when it is returned, and still has its close button; the overload
// taking a layout type hides it.
EasyPopup* open(int height, const std::string& title, const std::string& path, VariantList placeholders) {
    EasyPopup* popup = EasyPopup::createByTemplate(height, title);
    popup->addByJSON(path, withPlaceholders(std::move(placeholders)));
    popup->show();
    return popup;
}

// The field is placed by a world rectangle and is not a child of the panel, so the panel's corner
// is converted here once. If the panel moves later, the field does not follow.
TextInput* addTextField(Popup* popup) {
    Node* box = findByTag(popup->getContentLayer(), kTextBackground);
    if (!box) return nullptr;
    const Size size = box->getContentSize();
    const Vec2 corner = box->convertToWorldSpace({0, 0});
    auto* input = TextInput::create({corner.x, corner.y, size.width, size.height}, "", "", 16,
                                    FontUtils::getFontColor(FontUtils::FontColor::Pink), engine::TextHAlignment::Left,
                                    true, false);
    if (!input) return nullptr;
    input->setWrapEnabled(false);
    input->show();
    return input;
}

// The field is hidden before the popup is built and must come back if that fails, or the player
// would be left without it. On success the popup is handed the field through setPreTextInput. A
// null field is accepted.
Popup* showInputErrors(VariantMap messages, TextInput* field) {
    if (field) field->hide();
    auto* error = PopupInputError::createFromJsonFile(PopupInputError::kLayout, true, messages);
    if (!error) {
        if (field) field->show();
        return nullptr;
    }
    error->setPreTextInput(field);
    error->show();
    return error;
}

// The close button is hidden, so the caller has to add buttons before showing the popup, as ask
// does.
EasyPopup* openAbout(FriendListModel* player, const std::string& title) {
    EasyPopup* popup = EasyPopup::createFor<layout::friend_::About>(title);
    if (!popup) return nullptr;
    popup->hideCloseButton();
    addSearchRow(popup, player, rowY(RowPlaces::kAbout));
    return popup;
}

// If the popup cannot be built, nothing is shown and the action does not run.
void ask(FriendListModel* player, const std::string& title, PopupButton action, std::function<void()> then) {
    EasyPopup* popup = openAbout(player, title);
    if (!popup) return;
    popup->addLeftBtn(PopupButton::Back);
    popup->addRightBtn(action);
    popup->closeOnTap(Popup::kRightButton, std::move(then));
    popup->show();
}

// With a null popup this returns at once and `then` is not run, so a caller must not rely on it
// for cleaning up.
void showResult(Popup* popup, std::function<void()> then) {
    if (!popup) return;
    popup->hideCloseButton();
    popup->addBtnOK();
    popup->closeOnTap(Popup::kOKButton, std::move(then));
    popup->show();
}

// The present amount is read from the store, so the answer to the request must have been applied
// to it first. With 1200 before and 1250 now, the layout receives the sentence with 50, then
// "1200" and "1250".
void addGoldEarned(Popup* popup, int spot, int before) {
    using Gold = layout::friend_::UiFriendMoneyIncreased;
    const int now = stores::gold();
    VariantMap options = withChangeableSize(Gold::kSize, {engine::format("ブランが%d増えました", now - before),
                                                          std::to_string(before), std::to_string(now)});
    if (engine::Node* panel = UIGenerator::create(Gold::kPath, options))
        putInPlace(popup->getContentLayer(), spot, panel)->setContentSize(Gold::kSize);
}

void showFailureNotice(const std::string& title, const std::string& message) {
    using Notice = layout::friend_::FailureNotice;
    Popup* popup = Popup::open<Notice>(title, {message});
    popup->hideCloseButton();
    popup->closeOnTap(Notice::kBack);
}

// The first entry with the same status wins. For an error of status 425, an entry for 422 is
// skipped and the one for 425 is shown with the name filled in. On false nothing has been shown,
// which leaves the caller free to use tellFailure.
bool tellRefusal(std::span<const Refusal> refusals, const char* title, RequestError* error, const std::string& name) {
    for (const Refusal& refusal : refusals) {
        if (refusal.status != error->getStatus()) continue;
        showFailureNotice(title, engine::format(refusal.message, name.c_str()));
        return true;
    }
    return false;
}

// The result is true even if the popup could not be made; the log line is written either way.
bool tellFailure(const char* text, RequestError* error) {
    Print::log("%s: %s", text, error->getErrorMessage().c_str());
    if (auto* popup = RequestErrorPopup::create(text)) popup->show();
    return true;
}

// The cast drops the fraction, so a spot at 182.7 gives 182.
int rowY(int spot) {
    return static_cast<int>(spotRect(RowPlaces::kPath, spot, {}).origin.y);
}

RowPlace friendRowAt(float y) {
    return {{spotRect(RowPlaces::kPath, RowPlaces::kAbout, {}).origin.x, y}};
}

// A reply is decided first, whatever the other two flags say. Text on both sides is the one case
// that enlarges the popup, and the kGrown spot then serves two ends: its size becomes the content
// size and its y the rise of the field. A spot of 500 by 300 at y 40 gives a content area of 500
// by 300 and moves the field up by 40.
RowPlace friendRowPlace(bool isReply, bool upper, bool lower) {
    const auto at = [](int spot) { return RowPlace{spotRect(RowPlaces::kPath, spot, {}).origin}; };
    if (isReply) return at(RowPlaces::kReply);
    if (upper && lower) {
        const Rect grown = spotRect(RowPlaces::kPath, RowPlaces::kGrown, {});
        return {at(RowPlaces::kBoth).position, grown.size, grown.origin.y};
    }
    if (upper) return at(RowPlaces::kUpper);
    if (lower) return at(RowPlaces::kLower);
    return at(RowPlaces::kNeither);
}

// The empty touch rectangle leaves the row's touches unrestricted, as no table clips it here.
void addSearchRow(Popup* popup, FriendListModel* player, int y) {
    auto* row = FriendListTableCell::create(player, {}, FriendListTableCell::cellType::SearchInPopup);
    if (!row) return;
    row->removeActionButton();
    // Makes the position below refer to the row's middle instead of its corner.
    row->setIgnoreAnchorPointForPosition(false);
    row->setAnchorPoint(anchor::kMiddle);
    // In the middle of the content area.
    row->setPosition({popup->getContentLayer()->getContentSize().width / 2, static_cast<float>(y)});
    popup->addPart(row);
}

// Meant to run once for a popup: the rise is added to the panel's current height, so a second call
// with a growing place would lift it again.
void addFriendRow(Popup* popup, FriendListModel* player, const RowPlace& place) {
    auto* row = FriendListTableCell::create(player, {}, FriendListTableCell::cellType::FriendInPopup);
    if (!row) return;
    row->removeFriendListCellBtn();
    Node* content = popup->getContentLayer();
    row->setPosition(place.position);
    popup->addPart(row);
    if (Node* placeholder = content->getChildByTag(kRowPlaceholder)) placeholder->removeFromParent();
    // A zero width marks a place that needs no extra room, so the content area and the panel stay
    // as the layout set them.
    if (place.contentSize.width == 0) return;
    content->setContentSize(place.contentSize);
    if (Node* field = content->getChildByTag(kTextBackground))
        field->setPositionY(field->getPositionY() + place.fieldRise);
}

}  // namespace friend_popup
