#pragma once

#include "Models/Friend/FriendListModel.h"
#include "UtilClasses/Prelude.h"

class EasyPopup;
class Popup;

/// The pieces that the popups of the friend actions share: the fixed notes around a message, and the other player's
/// row shown without its buttons.
namespace friend_popup {

/// The panel behind a message field, which the field is laid over once the popup has opened.
constexpr int kTextBackground = 101;
/// What holds the friend's row's place in a popup until the row replaces it.
constexpr int kRowPlaceholder = 102;

void addMessageHeading(EasyPopup* popup, int y);
void addReplyHeading(EasyPopup* popup, int y);
void addRequestHeading(EasyPopup* popup, int y);
void addNoPersonalInfo(EasyPopup* popup, int y);
void addContentWarning(EasyPopup* popup, int y);
void addWillBeReviewed(EasyPopup* popup);

/// Where a friend's row lies in a popup, and how the popup makes room for it.
struct RowPlace {
    Vec2 position;
    /// Not zero: the content area takes this size, and the message field moves up by `fieldRise`.
    Size contentSize;
    float fieldRise = 0;
};
/// A reply shows the row high; otherwise `upper` and `lower` say whether text comes above and below it.
RowPlace friendRowPlace(bool isReply, bool upper, bool lower);

/// The player's row in the look of the search list, centred at height `y`.
void addSearchRow(Popup* popup, FriendListModel* player, int y);
/// The player's row in the look of the friend list, in place of the popup's placeholder if it has one.
void addFriendRow(Popup* popup, FriendListModel* player, const RowPlace& place);

}  // namespace friend_popup
