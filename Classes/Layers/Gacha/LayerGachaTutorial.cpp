#include "Layers/Gacha/LayerGachaTutorial.h"

#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Tags.h"
#include "Layers/Avatar/AvatarLayer.h"
#include "Layers/Gacha/GachaDrawScreen.h"
#include "Layers/Shared/TutorialBaseLayer.h"
#include "Layers/StoryFlow/StoryController.h"
#include "Models/Character/CharacterModel.h"
#include "Models/Gacha/GachaDataManager.h"
#include "Models/ModelManager.h"
#include "Models/Stores.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/Request.h"
#include "UtilClasses/UserConfig.h"

namespace {

using Guide = UserConfig::TutorialFirstAccessType;
constexpr char kTitle[] = "ハートガチャ";
constexpr int kGuideSteps = 3;
constexpr float kBalloonWidth = 360;
const Vec2 kBalloonFromGuide{255, 0};

}  // namespace

void LayerGachaTutorial::addTallScreenFrame(BaseLayerMain& screen) {
    constexpr float kTallScreen = 1136;
    if (screen.getLayerSize().height < kTallScreen) return;
    const Rect& content = screen.getContentRect();
    if (auto* top = BaseSprite::create("common/background/common_background_frame_top.png")) {
        top->setAnchorPoint(anchor::kTop);
        top->setPosition(content.size.width / 2, content.maxY());
        screen.addChild(top, 0);
    }
    if (auto* bottom = BaseSprite::create("common/background/common_background_frame_bottom.png")) {
        bottom->setAnchorPoint(anchor::kBottom);
        bottom->setPosition(content.size.width / 2, content.minY() + 16);
        screen.addChild(bottom, 0);
    }
}

bool LayerGachaTutorial::initWithParentScene(SceneMain* scene) {
    if (!BaseLayerMain::initWithParentScene(scene)) return false;
    setCommonLayerConfig(CommonLayerConfigType::TitleAndNavigation);
    setBackground();
    const float width = getContentRect().size.width, middle = getLayerSize().height / 2;

    if (auto* avatar = AvatarLayer::createWithType(AvatarLayer::AvatarLayerType::Garden, false)) {
        avatar->setAnchorPoint(anchor::kTop);
        avatar->setPosition(width / 2, middle + 310);
        addChild(avatar, 0);
    }
    if (auto* label = BaseSprite::create("gacha/tutorial/gacha_tutorial_label_garden.png")) {
        label->setAnchorPoint(anchor::kTop);
        label->setPosition(width / 2, middle + 380);
        addChild(label, 0);
    }
    if (auto* play = KRTButton::create("gacha/tutorial/gacha_tutorial_button_play.png")) {
        play->setAnchorPoint(anchor::kTop);
        play->setPosition(width / 2, middle - 240);
        play->setTag(kPlayButtonTag);
        onTap(play, [this] { onPushPlayButton(); });
        addChild(play, 0);
    }
    addTallScreenFrame(*this);
    // The guide opens as the screen has slid in; its pictures are decoded meanwhile.
    if (!UserConfig::getInstance()->getFirstAccess(Guide::TutorialGachaTop))
        BaseSprite::prefetch(TutorialBaseLayer::picturesOf(Guide::TutorialGachaTop));
    return true;
}

void LayerGachaTutorial::transitionLayerAnimationWillStart(bool incoming) {
    if (incoming) didFinishTransitionLayer(incoming);
}

void LayerGachaTutorial::didFinishTransitionLayer(bool) {
    setTitle(kTitle);
    hideTitleBarBackButton(false);
}

void LayerGachaTutorial::didFinishTransitionLayerAnimation(bool incoming) {
    if (!incoming) return;
    if (std::exchange(goesToProduction_, false)) return didFinishPlayGachaTutorialStory();
    if (!UserConfig::getInstance()->getFirstAccess(Guide::TutorialGachaTop)) showGuide();
}

Vec2 LayerGachaTutorial::guidePosition() const {
    const Rect& content = getContentRect();
    return {content.maxX() * 4 / 5, content.midY() + 50};
}

void LayerGachaTutorial::showGuide() {
    Node* play = findByTag(this, kPlayButtonTag);
    if (overlay_ || !play) return;
    TutorialBaseLayer* overlay = TutorialBaseLayer::createWithType(Guide::TutorialGachaTop);
    if (!overlay) return;
    overlay_ = overlay;
    overlay->setDelegate(this);
    overlay->setCharacterPosition(guidePosition());
    overlay->setStepCount(kGuideSteps);
    overlay->showBalloonAndLabelByModel(TutorialBaseLayer::balloonType::Right, guidePosition() - kBalloonFromGuide,
                                        kBalloonWidth);
    overlay->setRectByNode(play);
    const Rect hole = overlay->getEffectRect();
    overlay->pointArrow(TutorialBaseLayer::arrowType::DownLeft, {hole.midX(), hole.maxY() + 90});
    overlay->show(TutorialBaseLayer::kZOrder);
}

void LayerGachaTutorial::goNextStep(int step) {
    if (!overlay_ || step < 2 || step > kGuideSteps) return;
    overlay_->showBalloonAndLabelByModel(TutorialBaseLayer::balloonType::Right, guidePosition() - kBalloonFromGuide,
                                         kBalloonWidth);
}

void LayerGachaTutorial::finishedTutorial() {
    UserConfig::getInstance()->completedFirstAccess(Guide::TutorialGachaTop);
}

void LayerGachaTutorial::onPushPlayButton() {
    // Without the first gacha in the masters there is nothing to draw.
    const auto firstGachas = stores::gachas()->getFreeGachaData()[CharacterModel::kTutorialGacha];
    if (firstGachas.empty()) return;
    tutorialGacha_ = firstGachas.front();
    playGacha(tutorialGacha_->getGachaID(), 1);
}

void LayerGachaTutorial::playGacha(int gachaId, int playCount) {
    VariantList batch = GachaDrawScreen::playBatch(gachaId, playCount);
    batch.push_back(Request::getRequestParam(action::kGachaTutorial));
    send(std::move(batch), {.done = [this] { didPlayGacha(); }});
}

void LayerGachaTutorial::didPlayGacha() {
    UserConfig::getInstance()->completedFirstAccess(Guide::TutorialGachaPlay);
    goesToProduction_ = true;
    const GachaTutorialModel* tutorial = stores::gachas()->getGachaTutorialModel();
    if (!tutorial) return didFinishPlayGachaTutorialStory();
    StoryController::getInstance()->loadStory(StoryController::StoryType::Other, tutorial->getChapterID(),
                                              tutorial->getTicketID(), true, StoryController::TypeTicketEnd::None,
                                              true);
}

void LayerGachaTutorial::didFinishPlayGachaTutorialStory() {
    goesToProduction_ = false;
    const VariantMap next{{"GachaID", tutorialGacha_->getGachaID()},
                          {"GachaProductionType", static_cast<int>(GachaDrawScreen::GachaProductionType::Single)},
                          {"IsTutorial", true}};
    replaceLayer(LayerType::GachaProduction, next, false);
}
