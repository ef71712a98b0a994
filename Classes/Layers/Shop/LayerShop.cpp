/*
 * Builds the shop's top page with its parts parked outside the visible area, then slides them in
 * and opens the page to taps. The gap is worked out first, because the starting heights of both
 * buttons derive from it. Once the page has entered, a delayed call starts the slide, and a second
 * timer sets isClickEnabled_ and tries the first-visit guide. Button taps are handed to the shop
 * frame, which moves the pager. Guide and visibility code both find the banner by its tag, and do
 * nothing when there is none.
 */
#include "Layers/Shop/LayerShop.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/TouchableSprite.h"
#include "Layers/Banner/Banner.h"
#include "Layers/Shared/TutorialBaseLayer.h"
#include "Layers/Shop/LayerShopInterface.h"
#include "UtilClasses/Print.h"
#include "engine/actions/Actions.h"
#include "layouts/shop/shop.h"

namespace {

namespace act = engine::act;
using Page = LayerShopInterface::NowDisplayLayerIdx;
using BannerPlace = layout::shop::TopBanner;
using Guide = layout::shop::TopGuide;
using Top = layout::shop::Top;

constexpr auto kGuide = UserConfig::TutorialFirstAccessType::Shop;
constexpr int kGuideSteps = 2;
constexpr float kEnterDelay = 0.5f;
constexpr float kSlideSeconds = 0.3f;
constexpr float kSlideRate = 3.5f;
/// From the start of the slide to the buttons' answering.
constexpr float kActivationDelay = 0.9f;

}  // namespace

bool LayerShop::initWithInterface(LayerShopInterface* shop, Navigator* scene) {
    if (!BaseLayerMain::initWithParentScene(scene)) return false;
    setCommonLayerConfig(kCommonFrame);
    addLayoutIn(this, layout::shop::TopBackground::kPath, {{}, getLayerSize()});
    shop_ = shop;

    // The sprite covers the whole page and goes in before the parts; a tap on it only writes to
    // the log.
    auto* blocker = TouchableSprite::create();
    blocker->setContentSize(getLayerSize());
    blocker->setPosition(getLayerSize().width / 2, getLayerSize().height / 2);
    onTap(blocker, [] { LOG("ブロック"); });
    addChild(blocker, 0);

    Node* parts = addLayoutIn(this, Top::kPath, {{}, getLayerSize()});
    itemButton_ = findByTag<KRTButton>(parts, Top::kItem);
    avatarButton_ = findByTag<KRTButton>(parts, Top::kAvatar);
    bannerBackground_ = findByTag(parts, Top::kBanner);
    // Everything after this uses the three parts without null checks, so a layout that lacks one
    // has to fail here.
    if (!itemButton_ || !avatarButton_ || !bannerBackground_) return false;
    const float spare = getContentRect().size.height - itemButton_->getContentSize().height -
                        avatarButton_->getContentSize().height - bannerBackground_->getContentSize().height;
    // The height left over is split in three, up to the layout's limit. With 300 to spare and a
    // limit of 40 the gap is 40; with 90 to spare it is 30.
    gap_ = std::min(spare / 3, spotRect(BannerPlace::kPath, BannerPlace::kMostGap, {}).origin.y);
    addShopListLayer();
    addNewsLayer();
    return true;
}

void LayerShop::addShopListLayer() {
    const float width = getLayerSize().width;
    const float top = getContentRect().maxY();
    itemButton_->setIsScaleTouchEffectValid(false);
    // Starts one button width beyond the right edge: on a layer 640 wide, a button of 600 waits at
    // x 1240 and later slides to 640. The height is final already, as the slide changes x alone.
    itemButton_->setPosition(width + itemButton_->getContentSize().width, top - 2 * gap_);
    onTap(itemButton_, [this] {
        if (isClickEnabled_) shop_->gotoLayer(Page::ItemShop);
    });

    avatarButton_->setIsScaleTouchEffectValid(false);
    // Mirrors the item button on the left side. With the top at 900, a gap of 40 and an item
    // button 200 high, the item button sits at y 820 and this one at 580.
    avatarButton_->setPosition(-avatarButton_->getContentSize().width,
                               itemButton_->getPositionY() - itemButton_->getContentSize().height - gap_);
    onTap(avatarButton_, [this] {
        if (isClickEnabled_) shop_->gotoLayer(Page::AvatarShop);
    });
}

void LayerShop::addNewsLayer() {
    bannerBackground_->setPosition(getContentRect().size.width / 2, -bannerBackground_->getContentSize().height);
    // Without a banner the background stays in place, empty, and later lookups by kBannerTag give
    // null.
    if (Banner* banner = Banner::createWithBannerType(BannerModelManager::BannerType::ShopTop, 1.0f)) {
        banner->setIgnoreAnchorPointForPosition(false);
        banner->setTag(kBannerTag);
        bannerBackground_->addChild(banner);
        arrange(BannerPlace::kPath, {{BannerPlace::kBanner, banner}});
    }
}

void LayerShop::onEnterTransitionDidFinish() {
    BaseLayerMain::onEnterTransitionDidFinish();
    runAction(act::after(kEnterDelay, [this] { runEnterAnimation(); }));
}

void LayerShop::runEnterAnimation() {
    const auto slide = [](Node* node, Vec2 target) {
        node->runAction(act::easeOut(act::moveTo(kSlideSeconds, target), kSlideRate));
    };
    // The targets are fixed positions, not offsets, so running the slide again leaves parts that
    // have arrived where they are.
    slide(bannerBackground_, {bannerBackground_->getPositionX(), getContentRect().minY()});
    slide(avatarButton_, {0, avatarButton_->getPositionY()});
    slide(itemButton_, {getLayerSize().width, itemButton_->getPositionY()});
    // Counted from the start of the slide: the parts settle after 0.3 s and taps work from 0.9 s,
    // or 1.4 s after the page has entered. The guide waits for the same moment, so it finds the
    // parts at rest.
    runAction(act::after(kActivationDelay, [this] {
        isClickEnabled_ = true;
        showFirstAccessTutorial();
    }));
}

void LayerShop::showFirstAccessTutorial() {
    // Skips the guide while one is still alive, and once finishedTutorial has recorded the visit.
    if (guide_ || UserConfig::getInstance()->getFirstAccess(kGuide)) return;
    guide_ = TutorialBaseLayer::startFirstVisit(kGuide, getParentScene(), this, kGuideSteps,
                                                spotRect(Guide::kPath, Guide::kSpeaker, getContentRect()).origin);
}

void LayerShop::goNextStep(int step) {
    Node* banner = bannerBackground_->getChildByTag(kBannerTag);
    // Only the last step points at something on this page, and it needs the banner as its target.
    if (step != kGuideSteps || !guide_ || !banner) return;
    guide_->setRectByNode(banner);
    const Rect balloon = spotRect(Guide::kPath, Guide::kBalloon, getContentRect());
    guide_->showBalloonAndLabelByModel(TutorialBaseLayer::balloonType::Right, balloon.origin, balloon.size.width);
    const Rect hole = guide_->getEffectRect();
    guide_->pointArrow(TutorialBaseLayer::arrowType::DownLeft, spotRect(Guide::kPath, Guide::kArrow, hole).origin);
}

void LayerShop::finishedTutorial() {
    UserConfig::getInstance()->completedFirstAccess(kGuide);
}

void LayerShop::setBannerVisible(bool isVisible) {
    if (Node* banner = bannerBackground_ ? bannerBackground_->getChildByTag(kBannerTag) : nullptr) {
        setCascadeBannerVisible(banner, isVisible);
    }
}

// Sets the flag on each descendant as well as on the node itself, so showing the banner also shows
// a descendant that had been hidden on its own.
void LayerShop::setCascadeBannerVisible(Node* node, bool isVisible) {
    node->setVisible(isVisible);
    for (Node* child : node->getChildren()) setCascadeBannerVisible(child, isVisible);
}
