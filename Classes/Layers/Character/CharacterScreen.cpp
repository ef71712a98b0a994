#include "Layers/Character/CharacterScreen.h"

#include "Layers/Shared/TutorialBaseLayer.h"

namespace {

constexpr char kTitle[] = "人物紹介・お相手選択";
constexpr int kGuideSteps = 2;

}  // namespace

void CharacterScreen::transitionLayerAnimationWillStart(bool incoming) {
    if (!incoming) return;
    setTitleBar(kTitle, false);
    hideGlobalNavigation(false);
    if (!guide_ && canGuide() && !UserConfig::getInstance()->getFirstAccess(guideType_)) showGuide();
}

void CharacterScreen::didFinishTransitionLayer(bool incoming) {
    if (incoming) setTitleBar(kTitle, getLayersStackCount() > 1);
}

Vec2 CharacterScreen::getGuidePosition() const {
    return {getContentRect().maxX() * 4 / 5, getContentRect().midY()};
}

void CharacterScreen::showGuide() {
    guide_ = TutorialBaseLayer::startFirstVisit(guideType_, this, kGuideSteps, getGuidePosition(), 255, balloonWidth_);
}

void CharacterScreen::showBalloon() {
    guide_->showBalloonAndLabelByModel(TutorialBaseLayer::balloonType::Right, getGuidePosition() - Vec2(255, 0),
                                       balloonWidth_);
}

void CharacterScreen::goNextStep(int step) {
    if (step != kGuideSteps || !guide_) return;
    pointOut(guide_);
    showBalloon();
}

void CharacterScreen::finishedTutorial() {
    UserConfig::getInstance()->completedFirstAccess(guideType_);
}
