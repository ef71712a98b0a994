/*
 * Sets the title bar as the screen comes in and runs a guide of two steps through the tutorial
 * layer. A derived screen decides in canGuide whether the guide may start and prepares its second
 * step in pointOut. finishedTutorial records the visit, which keeps the guide from starting again.
 */
#include "Layers/Character/CharacterScreen.h"

#include "BaseClasses/Arrangement.h"
#include "Layers/Shared/TutorialBaseLayer.h"
#include "layouts/chara/chara.h"

namespace {

constexpr char kTitle[] = "人物紹介・お相手選択";
constexpr int kGuideSteps = 2;
using Places = layout::chara::GuidePlaces;

}  // namespace

void CharacterScreen::transitionLayerAnimationWillStart(bool incoming) {
    if (!incoming) return;
    setTitleBar(kTitle, false);
    hideGlobalNavigation(false);
    if (!guide_ && canGuide() && !UserConfig::getInstance()->getFirstAccess(guideType_)) showGuide();
}

void CharacterScreen::didFinishTransitionLayer(bool incoming) {
    // The flag turns true only after the transition has ended, and only if another layer lies on
    // the stack besides this one.
    if (incoming) setTitleBar(kTitle, getLayersStackCount() > 1);
}

Vec2 CharacterScreen::getGuidePosition() const {
    return spotRect(Places::kPath, Places::kGuide, getContentRect()).origin;
}

void CharacterScreen::showGuide() {
    const Vec2 guide = getGuidePosition();
    // The balloon's offset is measured back from the guide: with the guide at x 100 and the
    // balloon's middle at 340 it is -240.
    guide_ = TutorialBaseLayer::startFirstVisit(guideType_, getParentScene(), this, kGuideSteps, guide,
                                                guide.x - balloonPosition().x, balloonRect().size.width);
}

Rect CharacterScreen::balloonRect() const {
    return spotRect(Places::kPath, balloon_, {getGuidePosition(), {}});
}

Vec2 CharacterScreen::balloonPosition() const {
    const Rect balloon = balloonRect();
    return {balloon.midX(), balloon.midY()};
}

void CharacterScreen::showBalloon() {
    guide_->showBalloonAndLabelByModel(TutorialBaseLayer::balloonType::Right, balloonPosition(),
                                       balloonRect().size.width);
}

void CharacterScreen::goNextStep(int step) {
    // The guide is held weakly and may be gone; steps other than the second need nothing from the
    // screen.
    if (step != kGuideSteps || !guide_) return;
    pointOut(guide_);
    showBalloon();
}

void CharacterScreen::finishedTutorial() {
    UserConfig::getInstance()->completedFirstAccess(guideType_);
}
