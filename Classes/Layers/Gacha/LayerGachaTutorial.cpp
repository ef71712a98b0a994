/*
 * Lays out a new player's first gacha screen and takes her from the play button to the production
 * screen. A tap picks the first free gacha, sends the draw and, once that is answered, loads the
 * story if there is one. goesToProduction_ and tutorialGacha_ carry the draw across the story: the
 * next animated arrival finds the flag set and replaces this screen. Arrivals without the flag
 * open the guide until the settings record it as finished.
 */
#include "Layers/Gacha/LayerGachaTutorial.h"

#include "BaseClasses/Arrangement.h"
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
#include "layouts/gacha/tutorial.h"

namespace {

using Guide = UserConfig::TutorialFirstAccessType;
constexpr char kTitle[] = "ハートガチャ";
// Both the step count given to the overlay and the highest step that goNextStep accepts.
constexpr int kGuideSteps = 3;
using Top = layout::gacha::TutorialTop;
using GuidePlaces = layout::gacha::TutorialGuide;

}  // namespace

// Static and handed the screen, because LayerGachaTutorialResult frames itself with it too. Each
// picture is placed on its own, so one that cannot be created does not keep the other away.
void LayerGachaTutorial::addTallScreenFrame(BaseLayerMain& screen) {
    if (!screen.isTall()) return;
    const Rect& content = screen.getContentRect();
    if (auto* top = BaseSprite::create("common/background/common_background_frame_top.png")) {
        arrange(Top::kPath, {{Top::kFrameTop, top}}, content);
        screen.addChild(top, 0);
    }
    if (auto* bottom = BaseSprite::create("common/background/common_background_frame_bottom.png")) {
        arrange(Top::kPath, {{Top::kFrameBottom, bottom}}, content);
        screen.addChild(bottom, 0);
    }
}

bool LayerGachaTutorial::initWithParentScene(Navigator* scene) {
    if (!BaseLayerMain::initWithParentScene(scene)) return false;
    setCommonLayerConfig(kCommonFrame);
    setBackground();
    // Content width but the whole layer's height: avatar, label and button are placed within this,
    // the tall screen's frame within the content rect.
    const Rect screen{0, 0, getContentRect().size.width, getLayerSize().height};

    if (auto* avatar = AvatarLayer::createWithType(AvatarLayer::AvatarLayerType::Garden, false)) {
        arrange(Top::kPath, {{Top::kAvatar, avatar}}, screen);
        addChild(avatar, 0);
    }
    if (auto* label = BaseSprite::create("gacha/tutorial/gacha_tutorial_label_garden.png")) {
        arrange(Top::kPath, {{Top::kLabel, label}}, screen);
        addChild(label, 0);
    }
    if (auto* play = KRTButton::create("gacha/tutorial/gacha_tutorial_button_play.png")) {
        arrange(Top::kPath, {{Top::kPlay, play}}, screen);
        // showGuide looks the button up by this tag to aim the overlay at it, and opens no guide
        // when it finds none.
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

// The flag is tested before the guide, so a return from the draw's story goes on to the production
// even if the guide was not finished. The exchange clears it, so one draw leads on once.
void LayerGachaTutorial::didFinishTransitionLayerAnimation(bool incoming) {
    if (!incoming) return;
    if (std::exchange(goesToProduction_, false)) return didFinishPlayGachaTutorialStory();
    if (!UserConfig::getInstance()->getFirstAccess(Guide::TutorialGachaTop)) showGuide();
}

Vec2 LayerGachaTutorial::guidePosition() const {
    return spotRect(GuidePlaces::kPath, GuidePlaces::kTopGuide, getContentRect()).origin;
}

Vec2 LayerGachaTutorial::balloonPosition() const {
    // A frame without size at the guide's own position makes the balloon's place an offset from
    // the guide, so the two move together.
    return spotRect(GuidePlaces::kPath, GuidePlaces::kBalloon, {guidePosition(), {}}).origin;
}

void LayerGachaTutorial::showGuide() {
    Node* play = findByTag(this, kPlayButtonTag);
    // An overlay that is still up is not opened a second time when the screen arrives again.
    if (overlay_ || !play) return;
    TutorialBaseLayer* overlay = TutorialBaseLayer::createWithType(Guide::TutorialGachaTop);
    if (!overlay) return;
    overlay_ = overlay;
    overlay->setDelegate(this);
    overlay->setCharacterPosition(guidePosition());
    overlay->setStepCount(kGuideSteps);
    overlay->showBalloonAndLabelByModel(TutorialBaseLayer::balloonType::Right, balloonPosition(),
                                        spotRect(GuidePlaces::kPath, GuidePlaces::kBalloonSize, {}).size.width);
    // Comes before pointArrow, which places the arrow by the overlay's effect rect.
    overlay->setRectByNode(play);
    overlay->pointArrow(TutorialBaseLayer::arrowType::DownLeft,
                        spotRect(GuidePlaces::kPath, GuidePlaces::kArrow, overlay->getEffectRect()).origin);
    overlay->show(getParentScene(), TutorialBaseLayer::kZOrder);
}

void LayerGachaTutorial::goNextStep(int step) {
    // Step 1 is already on view from showGuide, so with three steps 2 and 3 renew the balloon,
    // while 1 and 4 are ignored.
    if (!overlay_ || step < 2 || step > kGuideSteps) return;
    overlay_->showBalloonAndLabelByModel(TutorialBaseLayer::balloonType::Right, balloonPosition(),
                                         spotRect(GuidePlaces::kPath, GuidePlaces::kBalloonSize, {}).size.width);
}

void LayerGachaTutorial::finishedTutorial() {
    // Recorded at the guide's end, not at its opening: a player who leaves halfway sees it again
    // on the next visit.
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
    // The tutorial's own request travels in the same batch as the draw, so a single answer brings
    // didPlayGacha.
    batch.push_back(Request::getRequestParam(action::kGachaTutorial));
    send(std::move(batch), {.done = [this] { didPlayGacha(); }});
}

void LayerGachaTutorial::didPlayGacha() {
    UserConfig::getInstance()->completedFirstAccess(Guide::TutorialGachaPlay);
    // Set before the story is loaded, since the arrival that follows the story reads it.
    goesToProduction_ = true;
    const GachaTutorialModel* tutorial = stores::gachas()->getGachaTutorialModel();
    // Without tutorial data there is no story to come back from, so the production is opened
    // directly.
    if (!tutorial) return didFinishPlayGachaTutorialStory();
    StoryController::getInstance()->loadStory(StoryController::StoryType::Other, tutorial->getChapterID(),
                                              tutorial->getTicketID(), true, StoryController::TypeTicketEnd::None,
                                              true);
}

void LayerGachaTutorial::didFinishPlayGachaTutorialStory() {
    // Still set when didPlayGacha calls directly; after a story the arrival has already cleared
    // it.
    goesToProduction_ = false;
    const VariantMap next{{"GachaID", tutorialGacha_->getGachaID()},
                          {"GachaProductionType", static_cast<int>(GachaDrawScreen::GachaProductionType::Single)},
                          {"IsTutorial", true}};
    replaceLayer(LayerType::GachaProduction, next, false);
}
