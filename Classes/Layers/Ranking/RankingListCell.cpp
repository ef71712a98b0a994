/*
 * Draws one row of a ranking: avatar, rank badge, friend mark and the user's texts. initCell
 * builds the lasting parts once, and setUser fills them for each user that the row comes to show.
 * Only the avatar is made anew each time, as its kind of node differs from user to user.
 */
#include "Layers/Ranking/RankingListCell.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/ThumbnailSprite.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/Avatar/OwnBust.h"
#include "Layers/Ranking/RankingScreen.h"
#include "Models/Ranking/RankingListModel.h"
#include "UtilClasses/FontUtils.h"
#include "layouts/ranking/ranking.h"

namespace {

using Layout = layout::ranking::RankingListCell;
using Badge = layout::ranking::RankBadge;

constexpr Color4B kFirstColor{255, 69, 128, 255};
constexpr int kFriendZ = 101, kBadgeZ = 102;

}  // namespace

bool RankingListCell::initCell() {
    setContentSize(kSize);
    layout_ = UIGenerator::create(Layout::kPath);
    // Without the layout there is nothing to write the texts into, so the cell is given up.
    if (!layout_) return false;
    place(this, layout_, {0, 0}, anchor::kBottomLeft);
    // Over the layout and the avatar.
    friendIcon_ = place(this, BaseSprite::create("common/icon/common_icon_friend.png"), {}, anchor::kMiddle, kFriendZ);
    badge_ = place(this, BaseSprite::create("ranking/ranking_icon_number.png"), {}, anchor::kMiddle, kBadgeZ);
    arrange(Layout::kPath, {{Layout::kFriendMark, friendIcon_}, {Layout::kBadge, badge_}});
    // Left empty here; setUser writes the number.
    rank_ = BaseLabel::createWithTTF(FontUtils::getConfig(33, FontUtils::FontType::Bold), "");
    if (rank_) arrange(Badge::kPath, {{Badge::kNumber, place(badge_, rank_, {})}});
    return true;
}

// A cell may come back from another row, so whatever depends on the user must be set in every
// case, including the hidden state of the friend mark and the colour of the rank.
void RankingListCell::setUser(const RankingListModel& user, int rank) {
    // Otherwise the former user's picture would stay beneath the new one.
    if (avatar_) avatar_->removeFromParent();
    avatar_ = nullptr;
    // A player's picture, and her own bust, are centred on their node's origin.
    const Rect spot = spotRect(Layout::kPath, Layout::kAvatar, {{}, kSize});
    // A picture address comes first, then the player's own bust, then the stock icon. If the
    // thumbnail cannot be made, avatar_ stays null, which the next call allows for.
    if (!user.getAvatarThumbnail().empty()) {
        if (ThumbnailSprite* thumbnail = ThumbnailSprite::createWithUrl(user.getAvatarThumbnail(), spot.size)) {
            // Leaves the touch to the table, so that a tap on the picture still counts as a tap on
            // the row.
            thumbnail->setSwallow(false);
            avatar_ = place(this, thumbnail, spot.center(), anchor::kBottomLeft);
        }
    } else if (engine::Node* bust = RankingScreen::isPlayer(user) ? OwnBust::createRounded(spot.size) : nullptr) {
        // Without a picture on the server the player is drawn as she is dressed.
        avatar_ = place(this, bust, spot.center(), anchor::kBottomLeft);
    } else {
        avatar_ = place(this, BaseSprite::create("ranking/ranking_icon_avatar.png"), spot.center());
    }
    friendIcon_->setVisible(user.getRelevanceType() == RankingListModel::relevanceType::Friend);
    const bool isFirst = rank == 1;
    // Only the texture is exchanged; the badge stays the same node and keeps the rank label as its
    // child.
    badge_->setTexture(isFirst ? "ranking/ranking_icon_number_1.png" : "ranking/ranking_icon_number.png");
    if (rank_) {
        rank_->setString(engine::format("%d", rank));
        rank_->setTextColor(isFirst ? kFirstColor : FontUtils::getFontColor(FontUtils::FontColor::Brown));
    }
    setText(layout_, Layout::kIntroduction, user.getSelfIntroduction());
    setText(layout_, Layout::kNickname, user.getNickname());
    setText(layout_, Layout::kPartnerName, user.getCharaName());
}
