/*
 * Gives a screen its shared behaviour on top of the scene that hosts it. The scene is held weakly
 * and owns the overlays and popups a screen opens, so the screen has to take its overlays down
 * itself, while its views are ordinary children. Initialisation must run first, since it stores
 * the scene that the frame, overlay and back key code goes through. Work put off to a later frame
 * or to the end of a fade is guarded by the screen's lifetime. Loading overlays sit in one slot
 * per type, and a filled slot turns further requests for that type away.
 */
#include "ScreenKit/BaseLayerMain.h"

#include <unordered_set>
#include <utility>

#include "BaseClasses/BasePopup.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/EventControl.h"
#include "BaseClasses/Popup.h"
#include "Models/ModelManager.h"
#include "Models/User/UserModel.h"
#include "ScreenKit/LoadingOverlay.h"
#include "ScreenKit/Navigator.h"
#include "UtilClasses/Print.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Scheduler.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

namespace act = engine::act;

namespace {

constexpr int kLiftedPopupZOrder = 100;
constexpr float kOverlayFadeSeconds = 0.5f;
constexpr float kTransitionOverlaySeconds = 1.5f;

}  // namespace

// The overlays are children of the scene, not of this layer, so they would stay on show after the
// screen if they weren't removed here.
BaseLayerMain::~BaseLayerMain() {
    for (LoadingOverlay* shown : overlays_) {
        if (shown && parentScene_) shown->removeFromParent();
    }
}

bool BaseLayerMain::initWithParentScene(Navigator* scene) {
    if (!initWithArguments({}, scene)) return false;
    scheduleUpdate();
    return true;
}

// `scene` must not be null, as its content rectangle is read at once. This rectangle is the
// starting value; `setContentRect` can replace it later.
bool BaseLayerMain::initWithArguments(VariantMap arguments, Navigator* scene) {
    if (!BaseLayer::init()) return false;
    arguments_ = std::move(arguments);
    parentScene_ = scene;
    contentRect_ = scene->getMainLayerContentRect();
    return true;
}

CommonFrame* BaseLayerMain::getCommonFrame() {
    return parentScene_ ? parentScene_->getCommonFrame() : nullptr;
}

std::string BaseLayerMain::changeToLayerName(LayerType type) {
    const std::string name = std::to_string(static_cast<int>(type));
    LOG("レイヤー番号: %s", name.c_str());
    return name;
}

// Turns the named layout into three flags. `TitleAndNavigation`, for example, gives false, true,
// true, from which the other overload arrives at the same name again and tells the scene.
void BaseLayerMain::setCommonLayerConfig(CommonLayerConfigType frame) {
    using enum CommonLayerConfigType;
    const bool statusArea = frame == All || frame == StatusAndNavigation;
    const bool titleBar = frame == All || frame == TitleAndNavigation || frame == TitleOnly;
    const bool navigation = frame != TitleOnly && frame != None;
    setCommonLayerConfig(statusArea, titleBar, navigation);
}

// The name is stored before the scene is called, so `getCommonLayerConfigType` already answers
// with the new layout while the scene applies it.
void BaseLayerMain::setCommonLayerConfig(bool statusArea, bool titleBar, bool globalNavigation) {
    using enum CommonLayerConfigType;
    if (statusArea) {
        commonLayerConfigType_ = titleBar && globalNavigation ? All : StatusAndNavigation;
    } else if (titleBar) {
        commonLayerConfigType_ = globalNavigation ? TitleAndNavigation : TitleOnly;
    } else {
        commonLayerConfigType_ = globalNavigation ? NavigationOnly : None;
    }
    parentScene_->setCommonLayerConfig(statusArea, titleBar, globalNavigation, this);
}

bool BaseLayerMain::isCurrentScreen() const {
    if (!parentScene_) return false;
    // A page of a screen (the shop's) is current with the screen that holds it.
    for (const Node* node = this; node; node = node->getParent()) {
        if (node == parentScene_->getCurrentMainLayer()) return true;
    }
    return false;
}

void BaseLayerMain::buildOutOfSight(const std::function<void()>& build, LoadingType overlay) {
    // Only what the build added and means to show; the background and the rest of the screen stay as they were.
    showInNextFrame(engine::Director::getInstance()->getFrameCount(), hideWhatIsBuilt(*this, build), overlay);
}

void BaseLayerMain::buildOutOfSight(Node* parent, const std::function<void()>& build) {
    if (!parent) return build();
    showInNextFrame(engine::Director::getInstance()->getFrameCount(), hideWhatIsBuilt(*parent, build), std::nullopt);
}

// Compares the children before and after `build` to find the new ones. Children that the build
// itself left invisible are not collected, so the later reveal doesn't show them by mistake. The
// references are weak, so a view removed in the meantime is simply skipped.
std::vector<WeakPtr<engine::Node>> BaseLayerMain::hideWhatIsBuilt(Node& parent, const std::function<void()>& build) {
    const std::unordered_set<const Node*> before = [&parent] {
        std::unordered_set<const Node*> children;
        for (const RefPtr<Node>& child : parent.getChildren()) children.insert(child.get());
        return children;
    }();
    build();
    std::vector<WeakPtr<Node>> added;
    for (const RefPtr<Node>& child : parent.getChildren()) {
        if (before.contains(child.get()) || !child->isVisible()) continue;
        engine::Label::prepareGlyphsUnder(*child);
        child->setVisible(false);
        added.emplace_back(child.get());
    }
    return added;
}

void BaseLayerMain::showInNextFrame(std::uint64_t built, std::vector<WeakPtr<Node>> added,
                                    std::optional<LoadingType> overlay) {
    // Posted from a timer, it would run before this frame is drawn.
    engine::Director::getInstance()->getScheduler()->post(
        engine::guarded(this, [this, built, added = std::move(added), overlay] {
            // Posts itself again until the frame count has moved on. Built in frame 120, a run
            // still in frame 120 only reposts, and the first run in frame 121 reveals the views.
            if (engine::Director::getInstance()->getFrameCount() == built)
                return showInNextFrame(built, added, overlay);
            for (const WeakPtr<Node>& child : added) {
                if (Node* shown = child.get()) shown->setVisible(true);
            }
            // Taken away without a fade in the same step that shows the views, so no frame lacks
            // both.
            if (overlay) hideLoadingLayer(false, *overlay);
        }));
}

void BaseLayerMain::setBackground(const std::string& file) {
    auto* background = BaseSprite::create(file, true);
    background->setPosition(getLayerSize().center());
    addChild(background, 0);
}

void BaseLayerMain::setTitleBar(const std::string& title, bool hasBackButton) {
    setTitle(title);
    hasBackButton ? showTitleBarBackButton(false) : hideTitleBarBackButton(false);
}

// The first match wins: a popup, then the stack, then leaving My Page, then going to My Page.
// Nothing happens during the tutorial, a change of screen or loading.
void BaseLayerMain::onBackReleased() {
    LOG("戻るボタンが押されました / スタック数: %d", getLayersStackCount());
    if (!parentScene_ || !EventControl::backButtonEnabled) return;
    if (!ModelManager::getInstance()->getUserModel()->getIsTutorialFinished()) return;
    if (parentScene_->isChanging() || parentScene_->hasLoadingOverlay()) return;

    if (Popup* popup = parentScene_->getTopmostPopup()) {
        // A popup that may not be closed still uses up the key, so the screen beneath doesn't
        // react.
        if (popup->isEnableCloseButton()) popup->hide();
    } else if (getLayersStackCount() > 1) {
        // Overrides get a null sender when the key, not the button, was pressed.
        onPushTitleBarBackButton(nullptr);
    } else if (layerType_ == LayerType::MyPage) {
        engine::Director::getInstance()->end();
    } else if (layerType_ != LayerType::Title && layerType_ != LayerType::Splash) {
        // Before the start-up load has run, My Page would have nothing to show.
        replaceLayerAsRootLayer(LayerType::MyPage);
    }
}

void BaseLayerMain::showLoadingLayer(bool animated, LoadingType type, WebViewDelegate* delegate) {
    if (overlay(type) || !parentScene_) return;
    LoadingOverlay* layer = parentScene_->createLoadingLayer(getLayerSize(), type);
    overlays_[static_cast<int>(type)] = layer;
    layer->setLocalZOrder(LoadingOverlay::kZOrder);
    if (delegate) layer->setWebViewDelegate(delegate);
    parentScene_->addBaseLayer(layer);
    if (animated && type != LoadingType::Simple) {
        layer->setOpacity(1);
        layer->runAction(act::fadeIn(kOverlayFadeSeconds));
    }
}

// During an animated hide the slot stays filled until the fade ends. For that half second
// `isLoadingLayer` still counts a simple or normal overlay, and `showLoadingLayer` for the same
// type does nothing.
void BaseLayerMain::hideLoadingLayer(bool animated, LoadingType type) {
    LoadingOverlay* layer = overlay(type);
    if (!layer) return;
    layer->hideWebView(animated);
    if (!animated) return removeOverlay(type);
    // Drops an unfinished fade-in, or the fade and removal of an earlier hide, so that only one
    // sequence runs.
    layer->stopAllActions();
    layer->runAction(act::sequence(
        {act::fadeOut(kOverlayFadeSeconds), act::call(engine::guarded(this, [this, type] { removeOverlay(type); }))}));
}

void BaseLayerMain::removeOverlay(LoadingType type) {
    if (LoadingOverlay* layer = overlay(type)) layer->removeFromParent();
    // Emptied before the hook is called, so that an override may show an overlay of the same type
    // again.
    overlays_[static_cast<int>(type)].reset();
    didFinishHideLoadingLayer();
}

bool BaseLayerMain::isLoadingLayer() const {
    return overlay(LoadingType::Simple) || overlay(LoadingType::Normal);
}

void BaseLayerMain::showProgress(bool withNotice, LoadingType type) {
    if (type == LoadingType::Character && overlay(type)) overlay(type)->showProgress(withNotice);
}

void BaseLayerMain::hideProgress(LoadingType type) {
    if (type == LoadingType::Character && overlay(type)) overlay(type)->hideProgress();
}

void BaseLayerMain::didDownloadProgressDetail(double doneBytes, double totalBytes) {
    if (LoadingOverlay* layer = overlay(LoadingType::Character)) layer->setProgress(doneBytes, totalBytes);
}

void BaseLayerMain::showLoadingLayerAsTransition(bool animated) {
    showLoadingLayer(animated, LoadingType::Normal);
    // With a request under way, `connectionDidSendRequest` hides the overlay when it ends;
    // otherwise a timer does after 1.5 seconds.
    if (isRequesting_) return;
    runAction(
        act::after(kTransitionOverlaySeconds, [this, animated] { hideLoadingLayer(animated, LoadingType::Normal); }));
}

void BaseLayerMain::connectionWillSendRequest() {
    isRequesting_ = true;
}

void BaseLayerMain::connectionDidSendRequest() {
    isRequesting_ = false;
    hideLoadingLayer(true, LoadingType::Normal);
}

// A popup's `zOrder` is ignored in favour of the fixed one. The cast relies on both popup classes
// deriving from `BaseLayer`. Without a scene, a popup is added as an ordinary child.
void BaseLayerMain::addChild(Node* child, int zOrder) {
    if (parentScene_ && (dynamic_cast<Popup*>(child) || dynamic_cast<BasePopup*>(child))) {
        child->setLocalZOrder(kLiftedPopupZOrder);
        parentScene_->addBaseLayer(static_cast<BaseLayer*>(child));
    } else if (zOrder == 0) {
        BaseLayer::addChild(child);
    } else {
        BaseLayer::addChild(child, zOrder);
    }
}

void BaseLayerMain::setOpacity(std::uint8_t opacity) {
    BaseLayer::setOpacity(opacity);
    for (Node* child : getChildren()) setCascadeOpacity(child, opacity);
}

// Overwrites opacities rather than scaling them: at 128, a node at 200 becomes 128 and one at 0
// stays at 0. Stopping at 1 lets a later call with 255 raise the nodes again.
void BaseLayerMain::setCascadeOpacity(Node* node, std::uint8_t opacity) {
    // 0 marks a node as hidden by its owner, so a screen that fades away stops at 1.
    if (opacity <= 1) {
        node->setOpacity(1);
    } else if (node->getOpacity() != 0) {
        node->setOpacity(opacity);
    }
    for (Node* child : node->getChildren()) setCascadeOpacity(child, opacity);
}
