/*
 * Builds the frame's parts once and then slides them in and out of view, at once or over half a
 * second. Nearly all movement goes through `slide`, which first ends whatever the part was doing,
 * so the latest call wins. Whether the status area is shown is kept in a flag, and the title bar
 * takes its height from it, so the status area has to be shown or hidden before the title bar is
 * shown. Taps on the menu, the back button and the hubs are handed on to the submenu, the scene
 * and the stack.
 */
#include "App/LayerCommon.h"

#include "App/GlobalNavigation.h"
#include "App/SceneMain.h"
#include "App/ScreenFactory.h"
#include "App/StatusArea.h"
#include "App/SubMenu.h"
#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Popup.h"
#include "BaseClasses/Tags.h"
#include "Models/ModelManager.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/FontUtils.h"
#include "engine/actions/Actions.h"
#include "layouts/common/common.h"

namespace act = engine::act;

namespace {

// The title bar lies lowest, so it passes behind the status area as it slides.
enum ZOrder { kTitleBarZ = 0, kStatusAreaZ = 1, kMenuButtonZ = 2, kNavigationZ = 3 };
constexpr float kSeconds = 0.5f;
constexpr float kPopupClosingSeconds = 0.15f;
constexpr char kMenuCountTimer[] = "menuCount";
using Places = layout::common::FramePlaces;
/// A title narrows to stay between the ornaments at the ends of its plate.
constexpr float kTitleWidth = 440;

enum class Motion { Even, Bounce };

/// Moves a part of the frame; `arrived` runs when it is there.
void slide(engine::Node* part, Vec2 target, bool animated, Motion motion, std::function<void()> arrived = {}) {
    // Ends an earlier slide together with its `arrived`. Without this, a hide still under way
    // would make a part invisible just after it was shown.
    part->stopAllActions();
    if (!animated) {
        part->setPosition(target);
        // Without animation `arrived` runs before this call returns; otherwise it waits for the
        // end of the move.
        if (arrived) arrived();
        return;
    }
    engine::Action* move = act::moveTo(kSeconds, target);
    part->runAction(
        act::sequence({motion == Motion::Bounce ? act::bounceOut(move) : move, act::call(std::move(arrived))}));
}

void slideAway(engine::Node* part, Vec2 target, bool animated, Motion motion = Motion::Even) {
    // The part stays visible during the slide and is hidden on arrival. The action runs on the
    // part itself, so the pointer is good when it is used.
    slide(part, target, animated, motion, [part] { part->setVisible(false); });
}

}  // namespace

bool LayerCommon::init() {
    if (!BaseLayer::init()) return false;
    setOpacity(0);

    addMenuButton();
    statusArea_ = StatusArea::create();
    // The top left anchor set next counts only with this off; otherwise the position would be
    // taken for the bottom left corner.
    statusArea_->setIgnoreAnchorPointForPosition(false);
    statusArea_->setAnchorPoint(anchor::kTopLeft);
    statusArea_->setPosition(topLeft());
    addChild(statusArea_, kStatusAreaZ);
    // Needs the menu button, which carries the badge, so it comes after `addMenuButton`.
    countMenuNotices();

    addTitleBar();
    navigation_ = GlobalNavigation::create(this);
    addChild(navigation_, kNavigationZ);
    return true;
}

void LayerCommon::addMenuButton() {
    menuButton_ = KRTButton::create("common/global_navigation/common_global_navigation_button_menu.png");
    menuButton_->setPosition(menuButtonHome());
    // The badge's spot is worked out inside the button's own size, not the screen's.
    menuButton_->setBatchPosition(
        spotRect(Places::kPath, Places::kMenuBadge, {{}, menuButton_->getContentSize()}).origin);
    onTap(menuButton_, [this] { onPushMenuButton(); });
    addChild(menuButton_, kMenuButtonZ);
}

void LayerCommon::addTitleBar() {
    titleBar_ = Node::create();
    titleBar_->setContentSize({getLayerSize().width, kTitleBarHeight});
    titleBar_->setAnchorPoint(anchor::kTopLeft);
    titleBar_->setPosition(topLeft() - Vec2(0, kStatusHeight));
    addChild(titleBar_, kTitleBarZ);

    auto* plate = BaseSprite::create("common/titlebar/common_titlebar_background.png", true);
    titleBar_->addChild(plate);

    titleLabel_ = BaseLabel::createWithTTF(FontUtils::getConfig(28, FontUtils::FontType::Bold), "タイトル");
    titleLabel_->setTextColor(engine::color::kWhite);
    plate->addChild(titleLabel_);

    backButton_ = KRTButton::create("common/button/common_button_titlebar_back.png");
    backButton_->setSEButtonType(SEButtonTypeManager::SEButtonType::Cancel);
    onTap(backButton_, [this] { parentScene_->onPushTitleBarBackButton(backButton_); });
    titleBar_->addChild(backButton_);
    using Bar = layout::common::TitleBar;
    arrange(Bar::kPath, {{Bar::kPlate, plate}, {Bar::kTitle, titleLabel_}, {Bar::kBack, backButton_}});
}

Vec2 LayerCommon::menuButtonHome() const {
    const Size button = menuButton_->getContentSize();
    const Vec2 corner = spotRect(Places::kPath, Places::kMenu, {{}, getLayerSize()}).origin;
    // Takes half the button's size off the spot, so that a button placed by its middle has its top
    // right corner there. A spot at (640, 1136) and a button of 100 by 80 give (590, 1096).
    return {corner.x - button.width / 2, corner.y - button.height / 2};
}

bool LayerCommon::isMoving() const {
    // The menu button needs no count of its own, as it slides together with the status area. A
    // fade of the back button is not counted.
    return statusArea_->getNumberOfRunningActions() + titleBar_->getNumberOfRunningActions() +
               navigation_->getNumberOfRunningActions() >
           0;
}

void LayerCommon::showAllCommons(bool animated) {
    showStatusAreaAndTitleBar(animated);
    showGlobalNavigation(animated);
}

void LayerCommon::hideAllCommons(bool animated) {
    hideStatusAreaAndTitleBar(animated);
    hideGlobalNavigation(animated);
}

void LayerCommon::showStatusAreaAndTitleBar(bool animated) {
    // The status area goes first, because it sets the flag from which the title bar takes its
    // height.
    showStatusArea(animated);
    showTitleBar(animated);
}

void LayerCommon::hideStatusAreaAndTitleBar(bool animated) {
    // Raised by both heights so that the parts leave as one piece. With heights of 100 and 60, the
    // title bar goes from 100 below the top to 60 above it, which is 160, the same way as the
    // status area.
    raiseStatusArea(kStatusHeight + kTitleBarHeight, animated);
    // `showTitleBar` does not enable the button again; `showTitleBarBackButton` does.
    backButton_->setIsEnabled(false);
    hideTitleBar(animated);
}

void LayerCommon::showStatusArea(bool animated) {
    isStatusShown_ = true;
    statusArea_->setVisible(true);
    // The button is slid home even while the tutorial keeps it hidden, so its position is right
    // when it first shows.
    menuButton_->setVisible(ModelManager::getInstance()->getUserModel()->getIsTutorialFinished());
    slide(statusArea_, topLeft(), animated, Motion::Bounce);
    slide(menuButton_, menuButtonHome(), animated, Motion::Bounce);
}

void LayerCommon::hideStatusArea(bool animated) {
    // The title bar stays where it is, and moves up to the top only with the next `showTitleBar`.
    raiseStatusArea(kStatusHeight, animated);
}

void LayerCommon::raiseStatusArea(float height, bool animated) {
    // Changes as the slide begins, not when it ends, so a title bar shown meanwhile already goes
    // to the top.
    isStatusShown_ = false;
    slideAway(statusArea_, topLeft() + Vec2(0, height), animated);
    slideAway(menuButton_, menuButtonHome() + Vec2(0, height), animated);
}

void LayerCommon::updateStatusArea(bool animated) {
    statusArea_->update(animated);
}

void LayerCommon::updateSelectCharacterImage() {
    statusArea_->updateSelectCharacterImage();
}

void LayerCommon::showMenuEnable(bool isEnabled) {
    menuButton_->setTouchEnable(isEnabled);
    menuButton_->setColor(isEnabled ? engine::color::kWhite : engine::color::kGray);
}

void LayerCommon::showMenuEffect(bool isShown) {
    GlobalNavigation::showHighlight(menuButton_, isShown);
}

void LayerCommon::updateMenuNotReadCount() {
    scheduleOnce(kMenuCountTimer, 0, [this](float) { countMenuNotices(); });
}

void LayerCommon::countMenuNotices() {
    menuButton_->showBatch(SubMenu::countNotices(), true);
}

void LayerCommon::onPushMenuButton() {
    SubMenu::open(this);
}

void LayerCommon::removePopupAndTransition(Popup* popup, LayerType type) {
    popup->hide();
    // The wait of 0.15 seconds runs on the frame, not on the popup, and the popup is not used
    // after it, so it may be gone by then.
    runAction(act::after(kPopupClosingSeconds, [this, type] {
        switch (ScreenFactory::openingFromMenu(type)) {
            case ScreenFactory::Opening::AsRoot: return replaceLayerAsRootLayer(type);
            case ScreenFactory::Opening::Push: return pushLayer(type);
            case ScreenFactory::Opening::Replace: return replaceLayer(type);
        }
    }));
}

void LayerCommon::showTitleBar(bool animated) {
    titleBar_->setVisible(true);
    // Sits below the status area when that is shown, and at the very top otherwise.
    slide(titleBar_, topLeft() - Vec2(0, isStatusShown_ ? kStatusHeight : 0), animated, Motion::Bounce);
}

void LayerCommon::hideTitleBar(bool animated) {
    // The bar hangs from its top edge, so raising it by its own height puts all of it above the
    // screen.
    slideAway(titleBar_, topLeft() + Vec2(0, kTitleBarHeight), animated);
}

void LayerCommon::setTitle(const std::string& title) {
    titleLabel_->setString(title);
    const float width = titleLabel_->getContentSize().width;
    // A title 550 wide is scaled by 440 / 550 = 0.8, and one of 440 or less gets 1, which also
    // undoes the scale of a longer title before it. The content size does not include the scale,
    // so the old one does not disturb the measure.
    titleLabel_->setScale(width > kTitleWidth ? kTitleWidth / width : 1.0f);
}

void LayerCommon::showTitleBarBackButton(bool animated) {
    // Ends a fade out still under way, which would hide the button at its end.
    backButton_->stopAllActions();
    backButton_->setVisible(true);
    if (animated) {
        backButton_->runAction(
            act::sequence({act::fadeIn(kSeconds), act::call([this] { backButton_->setIsEnabled(true); })}));
    } else {
        backButton_->setIsEnabled(true);
        backButton_->setOpacity(255);
    }
}

void LayerCommon::hideTitleBarBackButton(bool animated) {
    backButton_->stopAllActions();
    // Disabled before the fade, so a button that is fading out takes no taps.
    backButton_->setIsEnabled(false);
    if (animated) {
        backButton_->runAction(act::sequence({act::fadeOut(kSeconds), act::hide()}));
    } else {
        backButton_->setVisible(false);
        // Leaves the button as clear as a fade out does, so a later fade in starts from nothing.
        backButton_->setOpacity(0);
    }
}

void LayerCommon::showGlobalNavigation(bool animated) {
    navigation_->setVisible(true);
    slide(navigation_, {0, 0}, animated, Motion::Even);
}

void LayerCommon::hideGlobalNavigation(bool animated) {
    const float overhang = spotRect(Places::kPath, Places::kOverhang, {}).size.height;
    // The overhang is added so that what stands out above the bar leaves the screen as well. A
    // height of 100 and an overhang of 20 give a target of -120.
    slideAway(navigation_, {0, -kNavigationHeight - overhang}, animated, Motion::Bounce);
}

Navigator* LayerCommon::getParentScene() {
    return parentScene_;
}

void LayerCommon::showGlobalNavigationButtonBatch(GlobalNavigationButtonType button, int count) {
    navigation_->showGlobalNavigationButtonBatch(button, count);
}

void LayerCommon::showGlobalNavigationButtonEnable(GlobalNavigationButtonType button, bool isEnabled) {
    navigation_->showGlobalNavigationButtonEnable(button, isEnabled);
}

void LayerCommon::showGlobalNavigationButtonEffect(GlobalNavigationButtonType button, bool isShown) {
    // Ends in the same `showHighlight` that `showMenuEffect` uses for the menu button.
    navigation_->showGlobalNavigationButtonEffect(button, isShown);
}

GlobalNavigationButton* LayerCommon::getGlobalNavigationButton(GlobalNavigationButtonType button) {
    return navigation_->getGlobalNavigationButton(button);
}
