/*
 * Lays out two rankings one above the other, each a title bar with a button to the full list and a
 * row of avatars that scrolls sideways. initWithParentScene first stores the daily lists, then
 * works out a row height that lets both rankings fit, and addRanking places each from the top
 * down. makeStrip builds the content of a row and pairs the avatars with the stored lists by
 * index. Last comes the check for the congratulations.
 */
#include "Layers/Ranking/LayerRankingTop.h"

#include <algorithm>

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/CustomScrollView.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/TouchableSprite.h"
#include "Layers/Avatar/AvatarLayer.h"
#include "Layers/Ranking/RankInPopup.h"
#include "Models/ModelManager.h"
#include "Models/Ranking/RankingListModelManager.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/FontUtils.h"
#include "UtilClasses/ShownManager.h"
#include "layouts/ranking/ranking.h"

namespace {

using Top = layout::ranking::Top;
using Bar = layout::ranking::TopBar;
using Avatar = layout::ranking::TopAvatar;
using Badge = layout::ranking::RankBadge;

using Rows = layout::ranking::TopRows;
/// The congratulations have one registration, whatever the ranking.
constexpr int kRankInId = 1;
constexpr auto kRankIn = ShownManager::ShownType::RankIn;
/// The touch area that the strip hangs over each avatar.
constexpr int kTouchAreaTag = 1;
constexpr Color4B kFirstColor{255, 69, 128, 255};

RankingListModelManager* store() {
    return ModelManager::getInstance()->getRankingListModelManager();
}

// The layout serves here as a table of measures, read with an empty area: gaps and steps are taken
// from a spot's origin, row and avatar sizes from its size.
Rect measure(int tag) {
    return spotRect(Rows::kPath, tag, {});
}

const char* titleBarOf(RankInfoModel::RankingCategory category) {
    return category == RankInfoModel::RankingCategory::Charm ? "ranking/ranking_titlebar_avatar.png"
                                                             : "ranking/ranking_titlebar_parameter.png";
}

}  // namespace

bool LayerRankingTop::initWithParentScene(Navigator* scene) {
    if (!BaseLayerMain::initWithParentScene(scene)) return false;
    setCommonLayerConfig(kCommonFrame);
    setBackground();
    const Rect& content = getContentRect();
    // Layers of 1136 and higher get a frame at the top and bottom and room for ornaments; lower
    // ones give that height to the rows.
    const bool isTall = getLayerSize().height >= 1136;
    if (isTall) {
        arrange(Top::kPath,
                {{Top::kFrameTop,
                  place(this, BaseSprite::create("common/background/common_background_frame_top.png"), {})}},
                content);
    }
    // Must come before addRanking, since makeStrip reads these lists to tell whose avatar is
    // tapped. The category's numeric value is the index.
    for (const Category category : {Category::Charm, Category::Elegance})
        lists_[static_cast<int>(category)] =
            store()->getRankingListModelVector(category, RankInfoModel::RankingType::Daily);

    // Both rows fit on the shortest screens, where the avatars are drawn a little smaller.
    const float bars = 2 * BaseSprite::create(titleBarOf(Category::Charm))->getContentSize().height;
    const float gap = measure(Rows::kGap).origin.y;
    const Rect ornaments = isTall ? measure(Rows::kOrnaments) : Rect{};
    // The six gaps are one above the first bar, one below each bar, two between the rankings and
    // one at the bottom. With a content height of 1000, bars of 100 together, a gap of 10 and no
    // ornaments, a row gets (1000 - 100 - 60) / 2 = 420, or the layout's height if that is less.
    const float rowHeight =
        std::min(measure(Rows::kRow).size.height, (content.size.height - bars - 6 * gap - ornaments.size.height) / 2);
    float top = content.maxY() - gap - ornaments.origin.y;
    // addRanking returns the bottom of its row, from which the next bar keeps two gaps.
    top = addRanking(Category::Charm, top, rowHeight) - 2 * gap;
    addRanking(Category::Elegance, top, rowHeight);
    if (isTall) {
        arrange(Top::kPath,
                {{Top::kFrameBottom,
                  place(this, BaseSprite::create("common/background/common_background_frame_bottom.png"), {})}},
                content);
    }
    checkRankIn();
    return true;
}

float LayerRankingTop::addRanking(Category category, float top, float rowHeight) {
    BaseSprite* bar = place(this, BaseSprite::create(titleBarOf(category)), {0, top}, anchor::kTopLeft);
    auto* more = KRTButton::create("ranking/ranking_button_more.png", "ranking/ranking_button_more.png", "");
    if (more) {
        arrange(Bar::kPath, {{Bar::kMore, place(bar, more, {})}});
        more->setTouchEndCallback([this, category](engine::Node*) {
            // The category travels as an integer under the key that LayerRankingList reads and
            // casts back.
            pushLayer(LayerType::RankingList, {{"ranking_type", static_cast<int>(category)}});
        });
    }
    top -= bar->getContentSize().height + measure(Rows::kGap).origin.y;
    // Made before the scroll view, which needs the strip's finished size.
    Node* strip = makeStrip(category, rowHeight);
    auto* row =
        CustomScrollView::create({measure(Rows::kRow).size.width, rowHeight}, strip->getContentSize(), strip, true);
    place(this, row, {0, top}, anchor::kTopLeft);
    // One move is as long as the distance from one avatar to the next.
    row->setMoveDistance(measure(Rows::kStep).origin.x);
    row->addArrow();
    // Done here because the row does not exist yet while makeStrip creates the touch areas.
    for (Node* area : strip->getChildren()) {
        if (auto* touch = dynamic_cast<TouchableSprite*>(area->getChildByTag(kTouchAreaTag)))
            touch->setEffectiveNode(row);
    }
    return top - rowHeight;
}

engine::Node* LayerRankingTop::makeStrip(Category category, float rowHeight) {
    auto* strip = engine::make<Node>();
    const RefList<AvatarLayer> avatars = store()->getRankingTopAvatars<AvatarLayer>(category);
    const RefList<RankingListModel>& list = lists_[static_cast<int>(category)];
    const Rect first = measure(Rows::kAvatar);
    const float step = measure(Rows::kStep).origin.x;
    for (int i = 0; i < static_cast<int>(avatars.size()); ++i) {
        AvatarLayer* avatar = avatars[i];
        // The smaller ratio keeps the avatar within both limits: 200 by 400 in a spot 100 wide and
        // a row 160 high takes min(0.5, 0.4) = 0.4 and becomes 80 by 160.
        const float scale =
            std::min(first.size.width / avatar->getContentSize().width, rowHeight / avatar->getContentSize().height);
        avatar->setScale(scale);
        const Size size = avatar->getContentSize() * scale;
        auto* holder = engine::make<Node>();
        holder->setContentSize(size);
        place(strip, holder, {i * step + first.origin.x, 0}, anchor::kBottomLeft);
        place(holder, avatar, {0, 0}, anchor::kBottomLeft);

        auto* area = TouchableSprite::create();
        area->setContentSize(size);
        // The touch is passed on, so that a drag that begins on an avatar can still scroll the
        // row.
        area->setSwallow(false);
        area->setTag(kTouchAreaTag);
        place(holder, area, {0, 0}, anchor::kBottomLeft);
        // The avatars and the list are read separately and may differ in length; an avatar beyond
        // the list's end gets no tap action.
        if (i < static_cast<int>(list.size())) {
            // The callback holds the record itself, so it does not depend on the list or the index
            // later.
            RefPtr<RankingListModel> user = list[i];
            area->setTouchEndCallback([this, user](engine::Node*) { openStatus(*user); });
        }

        const bool isFirst = i == 0;
        BaseSprite* badge =
            BaseSprite::create(isFirst ? "ranking/ranking_icon_number_1.png" : "ranking/ranking_icon_number.png");
        arrange(Avatar::kPath, {{isFirst ? Avatar::kFirstBadge : Avatar::kBadge, place(holder, badge, {})}});
        if (auto* number = BaseLabel::createWithTTF(FontUtils::getConfig(33, FontUtils::FontType::Bold),
                                                    engine::format("%d", i + 1))) {
            number->setTextColor(isFirst ? kFirstColor : FontUtils::getFontColor(FontUtils::FontColor::DarkBrown));
            arrange(Badge::kPath, {{Badge::kNumber, place(badge, number, {})}});
        }
    }
    // The step is counted once for each avatar, after the left margin: ten avatars with a step of
    // 150 and a margin of 20 make 1520.
    strip->setContentSize({avatars.size() * step + first.origin.x, rowHeight});
    return strip;
}

void LayerRankingTop::checkRankIn() {
    ShownManager* shown = ShownManager::getInstance();
    if (!ModelManager::getInstance()->getUserModel()->getRankInFlg()) {
        // Forgetting the mark while the player is unranked lets the next entry be congratulated
        // again.
        shown->remove(kRankIn, kRankInId);
        return;
    }
    if (shown->isShown(kRankIn, kRankInId)) return;
    if (const RefList<RankInfoModel> places = store()->getRankInfoList(); !places.empty()) {
        if (RankInPopup* popup = RankInPopup::create(places)) popup->show();
    }
    shown->add(kRankIn, kRankInId);
}
