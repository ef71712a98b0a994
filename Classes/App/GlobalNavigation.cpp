/*
 * Builds the bottom bar from a table of hubs and keeps its buttons, marks and sparkles up to date.
 * Each button carries its hub type as its tag, and the later calls find it by that tag, so they
 * need `init` to have run. A tap looks the type up in the same table and makes that hub's screen
 * the root of the stack. The sparkles serve buttons outside the bar too.
 */
#include "App/GlobalNavigation.h"

#include <algorithm>

#include "App/LayerCommon.h"
#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Buttons/GlobalNavigationButton.h"
#include "BaseClasses/Tags.h"
#include "Models/CombinedSale/CombinedSaleModelManager.h"
#include "Models/ModelManager.h"
#include "UtilClasses/Display.h"
#include "UtilClasses/Platform/AdSDKSender.h"
#include "UtilClasses/Print.h"
#include "UtilClasses/ProductionManager/ParticleEffectManager.h"
#include "UtilClasses/ProductionManager/SoundManager.h"
#include "engine/effects/ParticleSystem.h"
#include "layouts/common/common.h"

namespace {

using Type = GlobalNavigationButtonType;

// One row ties a button to its picture, the screen it opens and the label sent to analytics. A new
// hub needs its row here, since both the building of the bar and the tap read this table.
struct Hub {
    Type type;
    const char* image;
    LayerType screen;
    const char* analyticsLabel;
};

/// From left to right.
constexpr Hub kHubs[] = {
    {Type::Event, "common/global_navigation/common_global_navigation_button_event.png", LayerType::EventTop, "Event"},
    {Type::Shop, "common/global_navigation/common_global_navigation_button_shop.png", LayerType::Shop, "Shop"},
    {Type::MyPage, "common/global_navigation/common_global_navigation_button_mypage.png", LayerType::MyPage, "MyPage"},
    {Type::Room, "common/global_navigation/common_global_navigation_button_room.png", LayerType::RoomTop, "Room"},
    {Type::Friend, "common/global_navigation/common_global_navigation_button_friend.png", LayerType::FriendTop,
     "Friend"},
};

// Tags the sparkles among the children of a button. The hub types tag the children of the bar, so
// the two sets of numbers do not meet.
constexpr int kHighlightTag = 0;

}  // namespace

bool GlobalNavigation::init() {
    setContentSize({Display::kDesignSize.width, LayerCommon::kNavigationHeight});
    auto* plate = BaseSprite::create("common/global_navigation/common_global_navigation_plate.png", true);
    plate->setAnchorPoint(anchor::kBottomLeft);
    addChild(plate);

    // Each button starts where the one before it ends. Five buttons 128 wide would stand at 0,
    // 128, 256, 384 and 512.
    float x = 0;
    for (const Hub& hub : kHubs) {
        auto* button = GlobalNavigationButton::create(hub.image, hub.image, "", 0);
        button->setAnchorPoint(anchor::kBottomLeft);
        button->setPosition(x, 0);
        button->setTag(static_cast<int>(hub.type));
        onTap(button, [this, type = hub.type] { onPushGlobalNavigationButton(type); });
        addChild(button);
        x += button->getContentSize().width;
    }
    // The marks hang on buttons that are looked up by tag, so they can be added only after the
    // loop.
    eventMark_ = addMark(Type::Event, "common/global_navigation/common_global_navigation_icon_session.png");
    saleMark_ = addMark(Type::Shop, "common/global_navigation/common_global_navigation_icon_sale.png");
    // The sales' master is read as the frame is built, so that the answer that opens the shop, as in the tutorial,
    // does not read it in its frame to tell whether the sale mark shows.
    ModelManager::getInstance()->getCombinedSaleModelManager()->isPurchaseCombinedSale();
    return true;
}

engine::Node* GlobalNavigation::addMark(Type type, const char* image) {
    Node* button = getGlobalNavigationButton(type);
    auto* mark = BaseSprite::create(image, true);
    mark->setAnchorPoint(anchor::kTopRight);
    // The mark's top right corner meets the button's. As a child of the button, it moves and hides
    // with it.
    mark->setPosition(button->getContentSize().width, button->getContentSize().height);
    button->addChild(mark);
    return mark;
}

GlobalNavigationButton* GlobalNavigation::getGlobalNavigationButton(Type type) const {
    return getChildByTag<GlobalNavigationButton>(static_cast<int>(type));
}

void GlobalNavigation::showGlobalNavigationButtonBatch(Type type, int count) {
    getGlobalNavigationButton(type)->showBatch(count, true);
}

void GlobalNavigation::showGlobalNavigationButtonEnable(Type type, bool isEnabled) {
    getGlobalNavigationButton(type)->setTouchEnable(isEnabled);
    // A disabled event or shop button loses its mark as well. On enabling, the event mark returns
    // at once, while the sale mark also depends on the sales.
    if (type == Type::Event) eventMark_->setVisible(isEnabled);
    if (type == Type::Shop) updateSaleImage(isEnabled);
}

void GlobalNavigation::updateSaleImage(bool isShopOpen) {
    // A closed shop settles the answer by itself, and the sales are then not asked.
    saleMark_->setVisible(isShopOpen &&
                          ModelManager::getInstance()->getCombinedSaleModelManager()->isPurchaseCombinedSale());
}

void GlobalNavigation::showGlobalNavigationButtonEffect(Type type, bool isShown) {
    showHighlight(getGlobalNavigationButton(type), isShown);
}

void GlobalNavigation::showHighlight(Node* button, bool isShown) {
    if (!isShown) {
        // The sparkles are stopped but not removed here, so a stopped system may still hang on the
        // button when the next highlight begins.
        if (auto* sparkles = button->getChildByTag<engine::ParticleSystem>(kHighlightTag)) sparkles->stopSystem();
        return;
    }
    // An earlier highlight would otherwise be the one that the next stop finds.
    button->removeChildByTag(kHighlightTag);
    // When no effect is given, the button stays without sparkles.
    if (auto* sparkles =
            ParticleEffectManager::getInstance()->getEffect(ParticleEffectManager::EffectType::Highlight)) {
        using Highlight = layout::common::NavigationHighlight;
        sparkles->setTag(kHighlightTag);
        button->addChild(sparkles);
        arrange(Highlight::kPath, {{Highlight::kSparkles, sparkles}});
    }
}

void GlobalNavigation::onPushGlobalNavigationButton(Type type) {
    LOG("globalNavigationButtonType = %d", static_cast<int>(type));
    // The type must have a row in the table, as the result is used without a check. The row is a
    // constant, so `hub` stays valid while the stack changes its screens.
    const Hub& hub = *std::ranges::find(kHubs, type, &Hub::type);
    stack_->replaceLayerAsRootLayer(hub.screen);
    AdSDKSender::sendGoogleAnalytics("GrobalMenu", "Tap", hub.analyticsLabel, 1);
    SoundManager::getInstance()->playEffect(sound::kTab);
}
