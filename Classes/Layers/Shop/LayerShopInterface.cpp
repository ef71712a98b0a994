/*
 * Holds the shop's pages in one pager and steers the moves between them. Each page sits at its
 * index times the layer's width, and the pager starts on the top page. A move prepares the target
 * page, starts the slide, sets the back button and records the page in current_. Title bar updates
 * and the back button read current_ later, so it has to change together with the pager.
 */
#include "Layers/Shop/LayerShopInterface.h"

#include "BaseClasses/TabViewLayer.h"
#include "Layers/Shop/LayerAvatarShop.h"
#include "Layers/Shop/LayerItemShop.h"
#include "Layers/Shop/LayerShop.h"
#include "UtilClasses/Print.h"

namespace {

using Page = LayerShopInterface::NowDisplayLayerIdx;

constexpr float kMoveSeconds = 0.3f;
constexpr char kTitle[] = "ショップ";

int indexOf(Page page) {
    return static_cast<int>(page);
}

}  // namespace

bool LayerShopInterface::initWithParentScene(Navigator* scene) {
    if (!BaseLayerMain::initWithParentScene(scene)) return false;
    setCommonLayerConfig(kCommonFrame);
    initInterface();
    return true;
}

void LayerShopInterface::initInterface() {
    const float width = getLayerSize().width;
    pager_ = TabViewLayer::create();
    pager_->setContentSize({width, width});
    pager_->setPosition(0, 0);
    // Pages change through gotoLayer alone; a swipe would move the pager without updating current_
    // or the title bar.
    pager_->setIsEnableToScroll(false);
    // The banners are shown before any slide, so they are there when the top page comes into view,
    // and are hidden only once the slide has ended on another page.
    pager_->setStartAnimationCallback([this] { setShopBannerVisible(true); });
    pager_->setEndAnimationCallback([this] {
        if (pager_->getSelectedIndex() != indexOf(Page::ShopTop)) setShopBannerVisible(false);
    });
    addChild(pager_, 0);

    struct Slot {
        Node* page;
        Page index;
        int zOrder;
    };
    // The pager's step is the width of its first tab, the top page, so that one goes in first.
    itemShopPlace_ = engine::Layer::create();
    itemShopPlace_->setContentSize(getLayerSize());
    const Slot slots[] = {
        {LayerShop::createWithInterface(this, getParentScene()), Page::ShopTop, 3},
        {itemShopPlace_, Page::ItemShop, 2},
        {LayerAvatarShop::createWithInterface(this, getParentScene()), Page::AvatarShop, 1},
    };
    for (const Slot& slot : slots) {
        if (!slot.page) continue;
        // On a layer 640 wide the avatar page lies at x 0, the top page at 640 and the item page
        // at 1280, whatever order they were added in.
        slot.page->setPosition(width * indexOf(slot.index), 0);
        slot.page->setTag(indexOf(slot.index));
        slot.page->setLocalZOrder(slot.zOrder);
        pager_->addTab(slot.page);
    }
    pager_->goToTabWithoutAnimation(indexOf(Page::ShopTop));
}

template <class T>
T* LayerShopInterface::page(Page index) const {
    // Gives null when the page is absent or of another type. The item page's tag belongs to the
    // plain layer that holds its place, so LayerItemShop cannot be fetched this way.
    auto* found = pager_ ? dynamic_cast<T*>(pager_->getChildByTag(indexOf(index))) : nullptr;
    if (!found) LOG_ERROR("%s", index == Page::AvatarShop ? "layerAvatarShop is nullptr" : "layerShop is nullptr");
    return found;
}

void LayerShopInterface::gotoLayer(Page index) {
    if (index != Page::AvatarShop && index != Page::ShopTop && index != Page::ItemShop) {
        LOG("layIdx err");
        return;
    }
    // Runs before the slide, so the avatar page stops answering as soon as the player leaves it.
    setAvatarShopTouchIsEnable(index == Page::AvatarShop);
    if (index == Page::AvatarShop) setAvatarShopTabViewVisible(true);
    // The page has to be in its place before the slide brings that place into view.
    if (index == Page::ItemShop) addItemShop();
    pager_->goToTab(indexOf(index), kMoveSeconds);
    if (index == Page::ShopTop) {
        hideTitleBarBackButton(true);
    } else {
        showTitleBarBackButton(true);
    }
    current_ = index;
}

void LayerShopInterface::addItemShop() {
    // A child in the placeholder means the page is built. If creation fails the placeholder stays
    // empty, and the next visit tries again.
    if (!itemShopPlace_ || !itemShopPlace_->getChildren().empty()) return;
    if (auto* items = LayerItemShop::create(this)) itemShopPlace_->addChild(items);
}

void LayerShopInterface::setAvatarShopTouchIsEnable(bool isEnabled) {
    if (auto* avatars = page<LayerAvatarShop>(Page::AvatarShop)) {
        avatars->setTabViewEnable(isEnabled);
        avatars->isCallbackEnable(isEnabled);
    }
}

void LayerShopInterface::setAvatarShopTabViewVisible(bool isVisible) {
    if (auto* avatars = page<LayerAvatarShop>(Page::AvatarShop)) avatars->setTableViewVisable(isVisible);
}

void LayerShopInterface::setShopBannerVisible(bool isVisible) {
    if (auto* top = page<LayerShop>(Page::ShopTop)) top->setBannerVisible(isVisible);
}

void LayerShopInterface::onPushTitleBarBackButton(Ref*) {
    // Ignored while this layer or the pager is running actions, so that a second move does not
    // start in the middle of one.
    if (getNumberOfRunningActions() > 0 || (pager_ && pager_->getNumberOfRunningActions() > 0)) return;
    if (current_ != Page::ShopTop) gotoLayer(Page::ShopTop);
}

void LayerShopInterface::showTitleBar() {
    setTitle(kTitle);
    if (current_ == Page::ShopTop) {
        hideTitleBarBackButton(false);
    } else {
        showTitleBarBackButton(false);
    }
}

void LayerShopInterface::transitionLayerAnimationWillStart(bool incoming) {
    if (!incoming) return;
    showTitleBar();
    // Thumbnails are refreshed only when the shop comes in with the avatar page in front.
    if (current_ == Page::AvatarShop) {
        if (auto* avatars = page<LayerAvatarShop>(Page::AvatarShop)) avatars->refreshThumbnail();
    }
}

void LayerShopInterface::didFinishTransitionLayer(bool) {
    showTitleBar();
}
