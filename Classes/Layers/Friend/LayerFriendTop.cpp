/*
 * Runs the top screen of the friend section: the ways to its other screens, unread badges, the
 * friend count, a banner and the latest story news. initWithView picks one of two layouts by
 * height and keeps the buttons that carry badges. After that, update refreshes news and counts
 * about once a second, and willAppear refreshes the counts at once. The two refresh methods can be
 * called at any time, as they return early when no layout was made. A first-visit guide starts
 * once the screen has appeared.
 */
#include "Layers/Friend/LayerFriendTop.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/Banner/Banner.h"
#include "Layers/Friend/FriendBadge.h"
#include "Layers/Friend/FriendGuide.h"
#include "Layers/Shared/TutorialBaseLayer.h"
#include "Models/Friend/FriendListModelManager.h"
#include "Models/Message/MessageModelManager.h"
#include "Models/ModelManager.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/StrUtils.h"
#include "layouts/friend/guides.h"
#include "layouts/friend/screens.h"

namespace {

using High = layout::friend_::TopHighResolution;
using GuidePlaces = layout::friend_::TopGuide;
using Low = layout::friend_::TopLowResolution;
using BannerPlace = layout::friend_::TopBanner;
// The code below uses the tags of High for both layouts. A tag that differed in Low would wire or
// fill the wrong node there, so the build stops instead.
static_assert(High::kProgress == Low::kProgress && High::kProgressText == Low::kProgressText &&
              High::kProgressDate == Low::kProgressDate && High::kFriendList == Low::kFriendList &&
              High::kFriendCount == Low::kFriendCount && High::kRequestReceived == Low::kRequestReceived &&
              High::kRequestSent == Low::kRequestSent && High::kMessage == Low::kMessage &&
              High::kSearchFriend == Low::kSearchFriend && High::kRanking == Low::kRanking &&
              High::kProgressBeside == Low::kProgressBeside && High::kProgressAlone == Low::kProgressAlone &&
              High::kRankIn == Low::kRankIn);

// A height of exactly 1136 already takes the high layout; 1135 takes the low one.
constexpr float kHighResolutionHeight = 1136;
constexpr int kProgressBytes = 96;
constexpr int kBannerTag = 997;
constexpr auto kGuide = UserConfig::TutorialFirstAccessType::FriendTop;
constexpr int kGuideSteps = 3;
enum GuideStep { kGreetingStep = 2, kSearchStep = 3 };

FriendListModelManager* friends() {
    return ModelManager::getInstance()->getFriendListModelManager();
}

}  // namespace

// The display width decides whether the text is cut, and the bytes decide where. Of characters of
// three bytes each, 32 fill the 96 bytes exactly; a 33rd would make 99, so the cut falls before
// it. The three dots come on top of the limit.
std::string LayerFriendTop::excerpt(const std::string& text) {
    if (StrUtils::stringDisplayWidth(text) <= kProgressBytes) return text;
    // Whole characters only, so that no character is cut in half.
    std::size_t end = 0;
    while (end < text.size()) {
        const int next = StrUtils::getStringCount(1, std::string_view(text).substr(end));
        // A count of zero or less would leave end where it is and the loop would not finish, so it
        // stops there too.
        if (next <= 0 || end + next > kProgressBytes) break;
        end += next;
    }
    return text.substr(0, end) + "...";
}

std::vector<std::string> LayerFriendTop::picturesAtOpen() {
    // The screen's height chooses its layout.
    return UIGenerator::picturesNamedIn(sizeOnScreen().height >= kHighResolutionHeight ? High::kPath : Low::kPath);
}

bool LayerFriendTop::initWithParentScene(Navigator* scene) {
    if (!BaseLayerMain::initWithParentScene(scene)) return false;
    setCommonLayerConfig(kCommonFrame);
    setBackground();
    initWithView();
    return true;
}

void LayerFriendTop::initWithView() {
    isHighResolution_ = getLayerSize().height >= kHighResolutionHeight;
    layout_ = UIGenerator::create(isHighResolution_ ? High::kPath : Low::kPath, withPlaceholders({"", ""}));
    // The buttons stay null as well, and the refresh methods test for that.
    if (!layout_) return;
    const Rect& content = getContentRect();
    place(this, layout_, {content.midX(), content.maxY()}, anchor::kTop);

    onTap(layout_, High::kProgress, [this] { pushLayer(LayerType::FriendProgress); });
    constexpr std::pair<int, LayerType> kWays[] = {
        {High::kFriendList, LayerType::FriendList},     {High::kRequestReceived, LayerType::RequestReceived},
        {High::kMessage, LayerType::Message},           {High::kRequestSent, LayerType::RequestSent},
        {High::kSearchFriend, LayerType::SearchFriend},
    };
    for (const auto& [tag, screen] : kWays) onTap(layout_, tag, [this, screen] { pushLayer(screen); });
    // The ranking replaces the root layer, whereas the other ways are pushed on top of this
    // screen.
    onTap(layout_, High::kRanking, [this] { replaceLayerAsRootLayer(LayerType::RankingTop); });
    // Kept as members so that the refresh each second need not search the layout for them.
    friendListButton_ = findByTag<KRTButton>(layout_, High::kFriendList);
    requestReceivedButton_ = findByTag<KRTButton>(layout_, High::kRequestReceived);
    requestSentButton_ = findByTag<KRTButton>(layout_, High::kRequestSent);
    messageButton_ = findByTag<KRTButton>(layout_, High::kMessage);

    // Read once here; the refresh each second leaves this mark as it is.
    setShown(layout_, High::kRankIn, ModelManager::getInstance()->getUserModel()->getRankInFlg());
    if (auto* banner = Banner::createWithBannerType(BannerModelManager::BannerType::FriendTop, 1.0f)) {
        banner->setTag(kBannerTag);
        arrange(BannerPlace::kPath, {{BannerPlace::kBanner, place(this, banner, {})}}, content);
    }
    // Both come last, since they write into the layout and the buttons found above.
    updateFriendProgress();
    updateNotReadCount();
}

void LayerFriendTop::updateFriendProgress() {
    if (!layout_) return;
    const RefList<FriendProgressModel> progress = friends()->getFriendsProgress();
    const bool has = !progress.empty();
    // The text has two places: beside the date when there is news, alone when there is none. It is
    // arranged on every refresh, so it moves over when the first news arrives while the screen is
    // open.
    if (Node* text = findByTag(layout_, High::kProgressText))
        arrange(isHighResolution_ ? High::kPath : Low::kPath,
                {{has ? High::kProgressBeside : High::kProgressAlone, text}});
    // front is read only when there is an entry; an empty list has none to give.
    setText(layout_, High::kProgressText,
            has ? excerpt(progress.front()->getText()) : "フレンドの恋の情報は現在ありません。");
    setText(layout_, High::kProgressDate,
            has ? CommonUtility::getDateFromTimestamp(progress.front()->getTimeStamp(),
                                                      CommonUtility::DateFormat::YearMonthDay)
                : "");
    setShown(layout_, High::kProgressDate, has);
    setShown(layout_, High::kProgress, has);
}

void LayerFriendTop::updateNotReadCount() {
    // This button stands for the whole layout: without a layout it is null, and the texts below
    // would have nowhere to go.
    if (!friendListButton_) return;
    FriendListModelManager* store = friends();
    friendListButton_->showBatch(store->getFriendListNotReadCount(), true);
    if (requestReceivedButton_) requestReceivedButton_->showBatch(store->getFriendRequestReceivedNotReadCount(), true);
    if (requestSentButton_) requestSentButton_->showBatch(store->getFriendRequestSentNotReadCount(), true);
    if (messageButton_)
        messageButton_->showBatch(ModelManager::getInstance()->getMessageModelManager()->getNotReadCount(), true);
    friend_badge::show(*this);
    // getFriendList takes no type, so the friends are loaded first; otherwise the count could be
    // that of another list.
    store->load(FriendListModel::FriendListType::Friend);
    setText(layout_, High::kFriendCount,
            engine::format("%d/%d", static_cast<int>(store->getFriendList().size()),
                           ModelManager::getInstance()->getUserModel()->getMaxFriendCount()));
}

void LayerFriendTop::update(float seconds) {
    BaseLayerMain::update(seconds);
    // Time is added until it reaches one second, and the frame after that refreshes. At 0.25
    // seconds a frame, four frames fill it and the fifth refreshes and starts again from zero, its
    // own time not counted.
    if (sinceRefresh_ < 1) {
        sinceRefresh_ += seconds;
        return;
    }
    sinceRefresh_ = 0;
    updateFriendProgress();
    updateNotReadCount();
}

void LayerFriendTop::willAppear() {
    setTitleBar("フレンド", false);
    updateNotReadCount();
}

void LayerFriendTop::didAppear() {
    setTitleBar("フレンド", false);
    // A guide already held is not started again when the screen reappears.
    if (!guide_)
        guide_ = friend_guide::start(kGuide, getParentScene(), this, kGuideSteps,
                                     guideSpot(GuidePlaces::kSpeaker).origin, guideSpot(GuidePlaces::kBalloon));
}

Rect LayerFriendTop::guideSpot(int tag) const {
    return spotRect(GuidePlaces::kPath, tag, getContentRect());
}

void LayerFriendTop::goNextStep(int step) {
    TutorialBaseLayer* guide = guide_;
    if (!guide) return;
    // Only the second and third steps change anything here; other numbers pass through without
    // effect.
    if (step == kGreetingStep) {
        friend_guide::speak(guide, guideSpot(GuidePlaces::kBalloon), friend_guide::greetingReward());
    } else if (step == kSearchStep) {
        friend_guide::speak(guide, guideSpot(GuidePlaces::kBalloon));
        if (Node* search = findByTag(layout_, High::kSearchFriend)) {
            // The highlight is set before its rectangle is read, because the arrow's place is
            // worked out inside that rectangle. Without the search button the guide only speaks.
            guide->setRectByNode(search);
            const Rect hole = guide->getEffectRect();
            guide->pointArrow(TutorialBaseLayer::arrowType::UpLeft,
                              spotRect(GuidePlaces::kPath, GuidePlaces::kArrow, hole).origin);
        }
    }
}

void LayerFriendTop::finishedTutorial() {
    UserConfig::getInstance()->completedFirstAccess(kGuide);
}
