#pragma once

#include "BaseClasses/EasyPopup.h"
#include "Models/Friend/FriendListModel.h"
#include "UtilClasses/Network/RequestError.h"
#include "UtilClasses/Prelude.h"

#include <span>

class TextInput;

/// The pieces that the popups of the friend actions share: the popup built from its layout, the question about the
/// other player and the news of success, the other player's row shown without its buttons, the gold earned, and the
/// notice of a refusal.
namespace friend_popup {

/// The panel behind a message field, which the field is laid over once the popup has opened.
constexpr int kTextBackground = 101;
/// What holds the friend's row's place in a popup until the row replaces it.
constexpr int kRowPlaceholder = 102;
/// How high the other player's row stands in a popup's content area, by a spot of `layout::friend_::RowPlaces`.
int rowY(int spot);

/// A template popup as high as `height`, filled with `path` and shown.
EasyPopup* open(int height, const std::string& title, const std::string& path, VariantList placeholders);
/// The same, as high as `Layout` needs, and only a tap on its buttons closes it.
template <class Layout>
EasyPopup* open(const std::string& title, VariantList placeholders = {}) {
    EasyPopup* popup = open(Popup::templateHeight(Layout::kSize, title), title, Layout::kPath, std::move(placeholders));
    popup->hideCloseButton();
    return popup;
}

/// A native field over `popup`'s message panel, shown, in the look of what players write; null without a panel.
TextInput* addTextField(Popup* popup);
/// Opens the popup that lists what is wrong with a text, `field` hidden meanwhile; null when it could not be made,
/// and the field is shown again.
Popup* showInputErrors(VariantMap messages, TextInput* field);

/// A popup of the usual height about `player`, whose row it shows in the look of the search list; not shown yet.
EasyPopup* openAbout(FriendListModel* player, const std::string& title);
/// Asks about `player` with a back and `action`'s button, which closes the popup and then runs `then`.
void ask(FriendListModel* player, const std::string& title, PopupButton action, std::function<void()> then);
/// Tells of success: an OK, which closes `popup` and then runs `then`.
void showResult(Popup* popup, std::function<void()> then);
/// What the player's gold has grown by since she had `before`, at `popup`'s spot `spot`.
void addGoldEarned(Popup* popup, int spot, int before);

/// The notice of a refusal that the server gave a reason for.
void showFailureNotice(const std::string& title, const std::string& message);
/// The server's refusals that the player is told apart.
enum RefusalStatus {
    kNotAllowed = 422,
    kOtherIsFull = 425,
    kOwnLimit = 493,
    kOwnLimitForAll = 494,
    kOwnLimitForOne = 495,
};
/// A refusal that the player is told of: the server's status, and what she reads, `%s` standing for the other player.
struct Refusal {
    int status;
    const char* message;
};
/// Shows the notice titled `title` of the refusal in `refusals` that has `error`'s status; false when none has it.
bool tellRefusal(std::span<const Refusal> refusals, const char* title, RequestError* error, const std::string& name);
/// Logs `error` and shows `text` with no retry; true, as it has dealt with it.
bool tellFailure(const char* text, RequestError* error);

/// Where a friend's row lies in a popup, and how the popup makes room for it.
struct RowPlace {
    Vec2 position;
    /// Not zero: the content area takes this size, and the message field moves up by `fieldRise`.
    Size contentSize;
    float fieldRise = 0;
};
/// The row at height `y`, as far in as a popup's friend rows are.
RowPlace friendRowAt(float y);
/// A reply shows the row high; otherwise `upper` and `lower` say whether text comes above and below it.
RowPlace friendRowPlace(bool isReply, bool upper, bool lower);

/// The player's row in the look of the search list, centred at height `y`.
void addSearchRow(Popup* popup, FriendListModel* player, int y);
/// The player's row in the look of the friend list, in place of the popup's placeholder if it has one.
void addFriendRow(Popup* popup, FriendListModel* player, const RowPlace& place);

}  // namespace friend_popup
