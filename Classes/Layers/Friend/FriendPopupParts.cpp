#include "Layers/Friend/FriendPopupParts.h"

#include "BaseClasses/EasyPopup.h"
#include "BaseClasses/Tags.h"
#include "Layers/Friend/FriendListTableCell.h"
#include "UtilClasses/FontUtils.h"

using engine::Node;
using engine::TextHAlignment;

namespace friend_popup {
namespace {

constexpr int kWidth = 543;

void addNote(EasyPopup* popup, const char* text, int y, TextHAlignment alignment) {
    popup->addLabel(text, y, alignment, FontUtils::getFontColor3B(FontUtils::FontColor::DarkBrown), kWidth);
}

}  // namespace

void addMessageHeading(EasyPopup* popup, int y) {
    addNote(popup, "▼メッセージ（全角50字まで）▼", y, TextHAlignment::Center);
}

void addReplyHeading(EasyPopup* popup, int y) {
    addNote(popup, "お返信メッセージ（全角50字まで）", y, TextHAlignment::Center);
}

void addRequestHeading(EasyPopup* popup, int y) {
    addNote(popup, "▼申請メッセージ（全角50文字まで）▼", y, TextHAlignment::Center);
}

void addNoPersonalInfo(EasyPopup* popup, int y) {
    addNote(popup, "※本名、メールアドレス、電話番号などの個人情報は入力しないでください。", y, TextHAlignment::Left);
}

void addContentWarning(EasyPopup* popup, int y) {
    addNote(popup, "※運用側で不適切な内容を判断した場合は、予告なく削除させていただく場合があります。", y,
            TextHAlignment::Left);
}

void addWillBeReviewed(EasyPopup* popup) {
    addNote(popup, "※トラブル防止のため、このメッセージは運営側で確認させていただくことがあります。", 200,
            TextHAlignment::Left);
}

RowPlace friendRowPlace(bool isReply, bool upper, bool lower) {
    if (isReply) return {{-20, 500}};
    if (upper && lower) return {{-20, 260}, {600, 530}, 150};
    if (upper) return {{-20, 490}};
    if (lower) return {{-20, 240}};
    return {{-20, 120}};
}

void addSearchRow(Popup* popup, FriendListModel* player, int y) {
    auto* row = FriendListTableCell::create(player, {}, FriendListTableCell::cellType::SearchInPopup);
    if (!row) return;
    row->removeActionButton();
    row->setIgnoreAnchorPointForPosition(false);
    row->setAnchorPoint(anchor::kMiddle);
    // In the middle of the content area.
    row->setPosition({popup->getContentLayer()->getContentSize().width / 2, static_cast<float>(y)});
    popup->addPart(row);
}

void addFriendRow(Popup* popup, FriendListModel* player, const RowPlace& place) {
    auto* row = FriendListTableCell::create(player, {}, FriendListTableCell::cellType::FriendInPopup);
    if (!row) return;
    row->removeFriendListCellBtn();
    Node* content = popup->getContentLayer();
    row->setPosition(place.position);
    popup->addPart(row);
    if (Node* placeholder = content->getChildByTag(kRowPlaceholder)) placeholder->removeFromParent();
    if (place.contentSize.width == 0) return;
    content->setContentSize(place.contentSize);
    if (Node* field = content->getChildByTag(kTextBackground))
        field->setPositionY(field->getPositionY() + place.fieldRise);
}

}  // namespace friend_popup
