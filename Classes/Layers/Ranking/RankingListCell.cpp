#include "Layers/Ranking/RankingListCell.h"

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

namespace {

using Layout = layout::ranking::RankingListCell;

constexpr Size kAvatarSize{115, 115};
constexpr Vec2 kAvatarCentre{97.5f, 77.5f};
constexpr float kIntroductionWidth = 400;
constexpr Color4B kFirstColor{255, 69, 128, 255};
constexpr int kFriendZ = 101, kBadgeZ = 102;

}  // namespace

bool RankingListCell::initCell() {
    setContentSize(kSize);
    layout_ = UIGenerator::create(Layout::kPath);
    if (!layout_) return false;
    place(this, layout_, {0, 0}, anchor::kBottomLeft);
    if (auto* introduction = findByTag<BaseLabel>(layout_, Layout::kIntroduction))
        introduction->setDimensions(kIntroductionWidth, 0);
    friendIcon_ =
        place(this, BaseSprite::create("common/icon/common_icon_friend.png"), {15, 5}, anchor::kBottomLeft, kFriendZ);
    badge_ = place(this, BaseSprite::create("ranking/ranking_icon_number.png"), {15, kSize.height}, anchor::kTopLeft,
                   kBadgeZ);
    rank_ = BaseLabel::createWithTTF(FontUtils::getConfig(33, FontUtils::FontType::Bold), "");
    if (rank_) place(badge_, rank_, {badge_->getContentSize().width / 2, 2}, anchor::kBottom);
    return true;
}

void RankingListCell::setUser(const RankingListModel& user, int rank) {
    if (avatar_) avatar_->removeFromParent();
    avatar_ = nullptr;
    // A player's picture, and her own bust, are centred on their node's origin.
    if (!user.getAvatarThumbnail().empty()) {
        if (ThumbnailSprite* thumbnail = ThumbnailSprite::createWithUrl(user.getAvatarThumbnail(), kAvatarSize)) {
            thumbnail->setSwallow(false);
            avatar_ = place(this, thumbnail, kAvatarCentre, anchor::kBottomLeft);
        }
    } else if (engine::Node* bust = RankingScreen::isPlayer(user) ? OwnBust::createRounded(kAvatarSize) : nullptr) {
        // Without a picture on the server the player is drawn as she is dressed.
        avatar_ = place(this, bust, kAvatarCentre, anchor::kBottomLeft);
    } else {
        avatar_ = place(this, BaseSprite::create("ranking/ranking_icon_avatar.png"), kAvatarCentre);
    }
    friendIcon_->setVisible(user.getRelevanceType() == RankingListModel::relevanceType::Friend);
    const bool isFirst = rank == 1;
    badge_->setTexture(isFirst ? "ranking/ranking_icon_number_1.png" : "ranking/ranking_icon_number.png");
    if (rank_) {
        rank_->setString(engine::format("%d", rank));
        rank_->setTextColor(isFirst ? kFirstColor : FontUtils::getFontColor(FontUtils::FontColor::Brown));
    }
    setText(layout_, Layout::kIntroduction, user.getSelfIntroduction());
    setText(layout_, Layout::kNickname, user.getNickname());
    setText(layout_, Layout::kPartnerName, user.getCharaName());
}
