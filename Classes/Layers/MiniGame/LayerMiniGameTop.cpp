#include "Layers/MiniGame/LayerMiniGameTop.h"

#include "BaseClasses/ASyncSprite.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Popup.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/Avatar/OwnBust.h"
#include "Layers/Item/ItemPopupManager.h"
#include "Layers/MiniGame/MiniGameBoard.h"
#include "Layers/MiniGame/StaminaOffer.h"
#include "Models/MiniGame/MiniGameModelManager.h"
#include "Models/ModelManager.h"
#include "Models/Newcomer/NewcomerModelManager.h"
#include "Models/Stores.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/Request.h"
#include "UtilClasses/ProductionManager/EffectIds.h"
#include "UtilClasses/ProductionManager/SSEffectManager.h"
#include "UtilClasses/ProductionManager/SoundIds.h"
#include "UtilClasses/ProductionManager/SoundManager.h"
#include "UtilClasses/StrUtils.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ClippingNode.h"
#include "layouts/minigame/minigame.h"

namespace {

using Top = layout::minigame::MinigameTopUi;
using Guide = UserConfig::TutorialFirstAccessType;
using namespace minigame_board;

constexpr char kTitle[] = "ミニゲーム";
/// The newcomer mission that a training achieves.
constexpr int kTrainingMission = 2;
constexpr int kAvatarClip = 102, kNameLabel = 104, kPointLabel = 105;
constexpr int kTrainingEffect = 199;
constexpr Size kAvatarSize{170, 170};

/// A white label with a black outline, centred in its part or right-aligned in it.
void writeIn(engine::Node* part, const std::string& text, int size, bool isCentred, int tag = -1) {
    if (!part) return;
    BaseLabel* label = outlinedLabel(text, size);
    if (!label) return;
    const Size area = part->getContentSize();
    if (isCentred) {
        place(part, label, area.center());
    } else {
        place(part, label, {area.width - 40, area.height / 2 - 2}, anchor::kRight);
    }
    label->setTag(tag);
}

/// Shows the text in the part's label of that tag, writing the label in where the view was drawn without it, as when
/// it had no rival to show.
void showIn(engine::Node* part, int tag, const std::string& text, int size, bool isCentred) {
    if (!part) return;
    if (part->getChildByTag(tag)) return setText(part, tag, text);
    writeIn(part, text, size, isCentred, tag);
}

/// The avatar's picture, cut to its frame. Without an address, `missing` may make something of the frame to show.
void addAvatar(engine::Node* top, int frameTag, const std::string& thumbnail, int clipTag,
               engine::Node* (*missing)(const engine::Node& frame) = nullptr) {
    engine::Node* frame = findByTag(top, frameTag);
    if (!frame) return;
    engine::Node* avatar = nullptr;
    if (!thumbnail.empty()) {
        avatar = ASyncSprite::create(thumbnail, kAvatarSize, false);
        avatar->setAnchorPoint(frame->getAnchorPoint());
        avatar->setPosition(frame->getPosition());
    } else if (missing) {
        avatar = missing(*frame);
    }
    if (!avatar) return;
    auto* stencil = engine::ClippingNode::create(frame);
    stencil->setAlphaThreshold(0.01f);
    stencil->addChild(avatar);
    stencil->setTag(clipTag);
    place(top, stencil, {}, anchor::kBottomLeft, 102);
}

/// The rival's half of the top view: her avatar and labels, written in where a view drawn without a rival lacks them.
void showRival(engine::Node* top, const FriendListModel& shown) {
    addAvatar(top, Top::kRivalFrame, shown.getAvatarThumbnail(), kAvatarClip);
    showIn(findByTag(top, Top::kRivalName), kNameLabel, shown.getNickname(), 24, true);
    // A rival's charm stays her secret.
    showIn(findByTag(top, Top::kRivalCharm), kPointLabel, "???", 22, false);
    showIn(findByTag(top, Top::kRivalElegance), kPointLabel, StrUtils::commaSeperated(shown.getMiniGamePoint()), 22,
           false);
}

}  // namespace

bool LayerMiniGameTop::initWithParentScene(SceneMain* scene) {
    if (!BaseLayerMain::initWithParentScene(scene)) return false;
    setCommonLayerConfig(CommonLayerConfigType::NavigationOnly);
    setBackground("minigame/minigame_background.png");
    phase_ = Phase::Top;
    drawUITop();
    return true;
}

void LayerMiniGameTop::showView(Node* next, int zOrder) {
    if (Node* current = view()) {
        current->removeFromParent();
        // Each production and board has full-screen pictures of its own.
        letViewsPutAwayGo();
    }
    if (!next) return;
    next->setTag(kView);
    addChild(next, zOrder);
}

const FriendListModel* LayerMiniGameTop::rival() const {
    return rivals_.current();
}

void LayerMiniGameTop::drawUITop() {
    isTouchReady_ = true;
    showGlobalNavigation(false);
    // Each training brings a new list, which may be shorter.
    rivals_.reset(stores::miniGames()->getMiniGameFriendList());

    Node* top = UIGenerator::create(Top::kPath);
    if (!top) return showView(nullptr, 0);
    top->setAnchorPoint(anchor::kLeft);
    top->setPosition(0, getContentRect().midY());
    showView(top, 100);
    onTap(top, Top::kHistory, [this] { didTapBtnHistory(); });
    onTap(top, Top::kChangeRival, [this] { didTapBtnChangeRival(); });
    onTap(top, Top::kTraining, [this] { didTapBtnTraining(); });
    drawPlayer(top);
    drawRival(top);

    if (BaseLabel* message = BaseLabel::createWithTTF(FontUtils::getConfig(22, FontUtils::FontType::Bold),
                                                      "クイーントレーニングでエレガンスをあげよう♪")) {
        message->setTextColor(FontUtils::getFontColor(FontUtils::FontColor::Pink));
        message->enableOutline(FontUtils::getFontColor(FontUtils::FontColor::Black));
        if (Node* area = findByTag(top, Top::kMessage)) place(area, message, area->getContentSize().center());
    }
    drawStamina(findByTag(top, Top::kStamina), stores::user()->getStaminaPoint());
    lightExcellentIcons(top, stores::miniGames()->getExcellentCount());
}

void LayerMiniGameTop::drawPlayer(Node* top) {
    // Without a picture on the server she is drawn as she is dressed; without her clothes, the frame's own figure
    // stands for her.
    addAvatar(top, Top::kPlayerFrame, stores::user()->getAvatarThumbnail(), -1,
              [](const engine::Node& frame) { return OwnBust::createInFrame(frame, kAvatarSize.width); });
    if (Node* overlay = findByTag(top, Top::kPlayerOverlay)) overlay->setLocalZOrder(103);
    writeIn(findByTag(top, Top::kPlayerName), stores::user()->getNickname(), 24, true);
    writeIn(findByTag(top, Top::kPlayerCharm), StrUtils::commaSeperated(stores::user()->getAvatarPoint()), 22, false);
    writeIn(findByTag(top, Top::kPlayerElegance), StrUtils::commaSeperated(stores::user()->getMiniGamePoint()), 22,
            false);
}

void LayerMiniGameTop::drawRival(Node* top) {
    if (Node* overlay = findByTag(top, Top::kRivalOverlay)) overlay->setLocalZOrder(103);
    if (Node* button = findByTag(top, Top::kChangeRival)) button->setLocalZOrder(104);
    const FriendListModel* shown = rival();
    if (!shown) return;
    showRival(top, *shown);
}

void LayerMiniGameTop::didTapBtnChangeRival() {
    rivals_.next();
    changeRival();
}

void LayerMiniGameTop::changeRival() {
    rivals_.reset(stores::miniGames()->getMiniGameFriendList());
    Node* top = view();
    const FriendListModel* shown = rival();
    if (!top || !shown) return;
    if (Node* clip = top->getChildByTag(kAvatarClip)) clip->removeFromParent();
    showRival(top, *shown);
}

void LayerMiniGameTop::didTapBtnHistory() {
    pushLayer(LayerType::MinigameHistory, true, Animation::CrossCover);
}

void LayerMiniGameTop::didTapBtnTraining() {
    if (!isTouchReady_) return;
    isTouchReady_ = false;
    SoundManager::getInstance()->playEffect(sound::kOk);
    if (stores::user()->getStaminaPoint() < kStaminaCost) return offerStaminaItems();
    const FriendListModel* shown = rival();
    if (!shown) {
        // Without a rival there is no one to train against.
        isTouchReady_ = true;
        return;
    }

    VariantList batch{
        Request::getRequestParam(action::kSetMinigame, {{"friend_search_code", shown->getFriendSearchCode()}})};
    for (const char* action : {action::kStatus, action::kMinigame, action::kMinigameHistory})
        batch.push_back(Request::getRequestParam(action));
    if (ModelManager::getInstance()->getNewcomerModelManager()->isOpenMission(kTrainingMission))
        Request::append(batch, {action::kNewcomerTop, action::kGetPresent});
    send(std::move(batch),
         {.done = [this] { didReceiveApiSetMinigame(); }, .cancelled = [this] { isTouchReady_ = true; }});
}

void LayerMiniGameTop::offerStaminaItems() {
    Popup* popup = ::offerStaminaItems(this, ItemPopupManager::ItemPopupFrom::MiniGame,
                                       PurchaseItemPopupType::StaminaFromMiniGame);
    if (!popup) {
        isTouchReady_ = true;
        return;
    }
    popup->setDelegate(this);
}

void LayerMiniGameTop::didReceiveApiSetMinigame() {
    hideGlobalNavigation(false);
    playProduction({effect::kTrainingResult, sound::kProductionStart, kTrainingEffect, Phase::Production, true},
                   &LayerMiniGameTop::drawUIEffect);
}

void LayerMiniGameTop::playProduction(const Production& production, void (LayerMiniGameTop::*next)()) {
    SoundManager::getInstance()->playEffect(production.sound);
    SSEffect* effect = SSEffectManager::getInstance()->getEffect(production.effect, true);
    effect->setTag(production.tag);
    effect->setPosition(getLayerSize().center());
    auto ended = [this, effect, phase = production.phase, next] {
        phase_ = phase;
        (this->*next)();
        effect->removeFromParent();
    };
    production.waitsForTap ? effect->setButtonTouchEndCallback(std::move(ended))
                           : effect->setPlayEndCallback(std::move(ended));
    addChild(effect, production.tag);
    effect->play();
}

void LayerMiniGameTop::didTapBtnTrainingAgain() {
    if (!isTouchReady_) return;
    isTouchReady_ = false;
    SoundManager::getInstance()->playEffect(sound::kOk);
    phase_ = Phase::Top;
    drawUITop();
}

void LayerMiniGameTop::onPushTitleBarBackButton(Ref* sender) {
    BaseLayerMain::onPushTitleBarBackButton(sender);
    popLayer(true, Animation::CrossCover);
}

void LayerMiniGameTop::transitionLayerAnimationWillStart(bool incoming) {
    if (!incoming) return;
    setTitle(kTitle);
    hideTitleBarBackButton(false);
}

void LayerMiniGameTop::didFinishTransitionLayer(bool) {
    setTitle(kTitle);
    hideTitleBarBackButton(false);
}

void LayerMiniGameTop::didFinishTransitionLayerAnimation(bool incoming) {
    if (!incoming || UserConfig::getInstance()->getFirstAccess(Guide::MiniGameTop)) return;
    showGuide(Guide::MiniGameTop, findByTag<KRTButton>(view(), Top::kTraining), 250, 4);
}

void LayerMiniGameTop::showGuide(Guide type, KRTButton* button, float characterRise, int steps) {
    if (!button) return;
    tutorialType_ = type;
    // Disabled, it shows grey until its last step.
    button->setTouchEnable(false);
    tutorial_ = TutorialBaseLayer::createWithType(type);
    if (!tutorial_) return;
    tutorial_->setDelegate(this);
    tutorial_->setRectByNode(button);
    guideCharacter_ = {getLayerSize().width * 3 / 4, getLayerSize().height / 2 + characterRise};
    tutorial_->setCharacterPosition(guideCharacter_);
    tutorial_->showBalloonAndLabelByModel(TutorialBaseLayer::balloonType::Right, guideCharacter_ - Vec2(245, 0), 380);
    tutorial_->setStepCount(steps);
    tutorial_->show(TutorialBaseLayer::kZOrder);
}

void LayerMiniGameTop::goNextStep(int step) {
    using Arrow = TutorialBaseLayer::arrowType;
    if (!tutorial_) return;
    tutorial_->showBalloonAndLabelByModel(TutorialBaseLayer::balloonType::Right, guideCharacter_ - Vec2(245, 0), 380);
    if (tutorialType_ == Guide::MiniGameTop && step == 4) {
        lastStepProcess(findByTag<KRTButton>(view(), Top::kTraining), Arrow::DownLeft, true);
    } else if (tutorialType_ == Guide::MiniGameQueenTraining && step == 4) {
        lastStepProcess(findByTag<KRTButton>(view(), kYesButton), Arrow::DownLeft, true);
    } else if (tutorialType_ == Guide::MiniGameTrainingAgain && step == 3) {
        lastStepProcess(findByTag<KRTButton>(view(), kTrainAgainButton), Arrow::DownLeft, false);
    }
}

void LayerMiniGameTop::lastStepProcess(KRTButton* button, TutorialBaseLayer::arrowType arrowType, bool forceTouch) {
    if (!tutorial_ || !button) return;
    if (forceTouch) tutorial_->setForceTouchInEffectiveRect(true);
    tutorial_->setArrowType(arrowType);
    const Rect hole = tutorial_->getEffectRect();
    const bool pointsDown = arrowType == TutorialBaseLayer::arrowType::DownLeft;
    tutorial_->setArrowPosition({hole.midX() + 50, pointsDown ? hole.maxY() + 90 : hole.minY() - 90});
    tutorial_->playArrowAnimation(true);
    button->runAction(engine::act::sequence({engine::act::tintTo(0.5f, engine::color::kWhite),
                                             engine::act::call([button] { button->setTouchEnable(true); })}));
}

void LayerMiniGameTop::finishedTutorial() {
    UserConfig::getInstance()->completedFirstAccess(tutorialType_);
    tutorial_ = nullptr;
}
