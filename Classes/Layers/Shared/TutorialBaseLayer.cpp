#include "Layers/Shared/TutorialBaseLayer.h"

#include <array>

#include <cmath>

#include "BaseClasses/AutoTypingLabel.h"
#include "BaseClasses/BaseScene.h"
#include "BaseClasses/EventControl.h"
#include "Layers/Shared/ProgressCurrentIcon.h"
#include "Layers/Shell/BaseLayerMain.h"
#include "Layers/Shell/SceneMain.h"
#include "Models/ModelManager.h"
#include "Models/Tutorial/TutorialModelManager.h"
#include "UtilClasses/FontUtils.h"
#include "UtilClasses/Print.h"
#include "engine/actions/Actions.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/NinePatch.h"

namespace act = engine::act;
using engine::NinePatch;

namespace {
enum ZOrder { kTapIconZ = 2, kBalloonZ = 8, kCharacterZ = 9, kArrowZ = 10 };
constexpr int kTapIconTag = 100;

constexpr Color4B kMaskColor{108, 74, 47, 163};
constexpr int kRestoredMaskOpacity = 110;
constexpr float kHoleMargin = 20;
constexpr float kFlashSeconds = 0.7f;
constexpr float kCircleMaskRadius = 141;
constexpr float kCircleRingRadius = 60;
constexpr int kFontSize = 25;
constexpr float kTailOverlap = 13;
constexpr float kExtraGap = 5;
constexpr float kArrowSeconds = 0.3f;
const std::string kBalloonPictures = "common/nine_patch/nine_patch_background/balloon/nine_patch_background_balloon_";
const std::string kBalloonPicture = kBalloonPictures + "frame_round_25_1.png";
const std::string kTailPicture = kBalloonPictures + "frame_arrow_1_left.png";
constexpr char kHolePicture[] = "tutorial/tutorial_select_area_mask.png";
constexpr char kHoleFramePicture[] = "tutorial/tutorial_select_area.png";
const std::array<const char*, 2> kHoleStarPictures{"tutorial/tutorial_frame_star_1.png",
                                                   "tutorial/tutorial_frame_star_2.png"};
constexpr char kArrowPicture[] = "tutorial/tutorial_arrow.png";
constexpr char kTapIconPicture[] = "story/story_icon_tap.png";
constexpr char kCirclePicture[] = "tutorial/circle.png";

std::string characterPicture(int charaId) {
    return engine::format("chara/thumbnail/minichara/character_minichara_%d.png", charaId);
}

struct ArrowPose {
    float rotation;
    Vec2 swing;
};

/// Null for a type that is none of the four.
const ArrowPose* poseOf(TutorialBaseLayer::arrowType type) {
    static constexpr ArrowPose kPoses[] = {{135, {-20, 20}}, {45, {-20, -20}}, {225, {20, 20}}, {-45, {20, -20}}};
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(kPoses) ? &kPoses[index] : nullptr;
}

/// A host may show its next overlay before the last one has gone.
int overlaysShown = 0;

engine::Scene* runningScene() {
    return engine::Director::getInstance()->getRunningScene();
}
}  // namespace

TutorialBaseLayer* TutorialBaseLayer::createWithType(UserConfig::TutorialFirstAccessType type) {
    auto* layer = createEmpty();
    if (!layer) return nullptr;
    layer->setModel(ModelManager::getInstance()->getTutorialModelManager()->getModelByType(type));
    layer->setCharacter(layer->model_->getCharaID());
    layer->readIntroduction();
    return layer;
}

TutorialBaseLayer* TutorialBaseLayer::startFirstVisit(UserConfig::TutorialFirstAccessType type,
                                                      TutorialDelegate* delegate, int steps, Vec2 speaker,
                                                      float balloonShift, float balloonWidth) {
    if (UserConfig::getInstance()->getFirstAccess(type)) return nullptr;
    auto* guide = createWithType(type);
    if (!guide) return nullptr;
    guide->setDelegate(delegate);
    guide->setStepCount(steps);
    guide->setCharacterPosition(speaker);
    guide->showBalloonAndLabelByModel(balloonType::Right, speaker - Vec2(balloonShift, 0), balloonWidth);
    guide->show(kZOrder);
    return guide;
}

std::vector<std::string> TutorialBaseLayer::picturesOf(UserConfig::TutorialFirstAccessType type) {
    std::vector<std::string> pictures{kBalloonPicture,   kTailPicture,         kArrowPicture,
                                      kTapIconPicture,   kCirclePicture,       kHolePicture,
                                      kHoleFramePicture, kHoleStarPictures[0], kHoleStarPictures[1]};
    if (TutorialModel* model = ModelManager::getInstance()->getTutorialModelManager()->getModelByType(type))
        pictures.push_back(characterPicture(model->getCharaID()));
    return pictures;
}

std::vector<std::string> TutorialBaseLayer::picturesOfDueGuide(UserConfig::TutorialFirstAccessType type) {
    if (UserConfig::getInstance()->getFirstAccess(type)) return {};
    return picturesOf(type);
}

TutorialBaseLayer* TutorialBaseLayer::createWithChara(int charaId, Vec2 position) {
    auto* layer = createEmpty();
    if (!layer) return nullptr;
    layer->setCharacter(charaId);
    layer->setCharacterPosition(position);
    return layer;
}

TutorialBaseLayer* TutorialBaseLayer::createWithStencil(Node* node) {
    auto* layer = createEmpty();
    if (layer) layer->setStencil(node);
    return layer;
}

TutorialBaseLayer* TutorialBaseLayer::createWithStencilRect(const Rect& rect) {
    auto* layer = createEmpty();
    if (layer) layer->setStencilRect(rect);
    return layer;
}

void TutorialBaseLayer::showOverRow(UserConfig::TutorialFirstAccessType type, TutorialDelegate* delegate,
                                    Size screenSize, const Rect& row) {
    auto* guide = createWithType(type);
    if (!guide) return;
    guide->setDelegate(delegate);
    const Vec2 position{screenSize.width * 3 / 4, screenSize.height / 2 - 250};
    guide->setCharacterPosition(position);
    guide->showBalloonAndLabelByModel(balloonType::Right, position - Vec2(245, 0), 380);
    guide->setStencilRect(row);
    const Rect lit = guide->getEffectRect();
    guide->pointArrow(arrowType::UpLeft, {lit.midX() + 50, lit.minY() - 90});
    guide->show();
}

bool TutorialBaseLayer::init() {
    balloon_ = NinePatch::create(kBalloonPicture);
    if (!balloon_ || !BaseLayer::init()) {
        LOG_ERROR("create err");
        return false;
    }
    setOpacity(0);

    mask_ = LayerColor::create(kMaskColor);
    clipping_ = engine::ClippingNode::create(engine::Sprite::create());
    clipping_->setInverted(true);
    clipping_->addChild(mask_);
    addChild(clipping_);

    arrow_ = BaseSprite::create(kArrowPicture);
    addChild(arrow_, kArrowZ);
    displayArrow(false);

    tail_ = BaseSprite::create(kTailPicture);
    addChild(balloon_, kBalloonZ);
    addChild(tail_, kBalloonZ);
    hideBalloon();

    tapIcon_ = ProgressCurrentIcon::create(kTapIconPicture, {});
    tapIcon_->setOffset(3);
    tapIcon_->setScale(0.9f);
    tapIcon_->setAnchorPoint(anchor::kBottomRight);
    balloon_->addChild(tapIcon_, kTapIconZ, kTapIconTag);

    circleRing_ = BaseSprite::create(kCirclePicture);
    circleRing_->setScale(0);
    addChild(circleRing_);

    auto* listener = engine::TouchListener::create(true);
    listener->onBegan = [this](const engine::Touch& touch) { return onTouchBegan(touch); };
    listener->onEnded = [this](const engine::Touch&) { onTouchEnd(); };
    getEventDispatcher()->addListener(listener, this);
    return true;
}

void TutorialBaseLayer::onEnter() {
    BaseLayer::onEnter();
    ++overlaysShown;
    EventControl::backButtonEnabled = false;
}

void TutorialBaseLayer::onExit() {
    EventControl::backButtonEnabled = --overlaysShown == 0;
    BaseLayer::onExit();
}

void TutorialBaseLayer::show(int zOrder) {
    setLocalZOrder(zOrder);
    if (auto* scene = dynamic_cast<BaseScene*>(runningScene())) scene->addBaseLayer(this);
}

void TutorialBaseLayer::finished() {
    const RefPtr<Node> keep = this;
    if (delegate_) delegate_->finishedTutorial();
    removeFromParent();
}

bool TutorialBaseLayer::onTouchBegan(const engine::Touch& touch) {
    if (isForceTouch_ && effectRect_.contains(convertToNodeSpace(touch.getLocation()))) {
        finished();
        return false;
    }
    if (!takesTouches_) return false;
    if (label_ && !label_->isTypingFinished(false)) return true;

    stopFlashing();
    if (step_ == stepCount_) {
        isLastStepTapped_ = true;
    } else if (step_ < stepCount_) {
        ++step_;
        if (delegate_) delegate_->goNextStep(step_);
    }
    return true;
}

void TutorialBaseLayer::onTouchEnd() {
    if (isLastStepTapped_ && !isForceTouch_) finished();
}

void TutorialBaseLayer::makeMaskLayerTransparent(bool isTransparent) {
    mask_->setOpacity(isTransparent ? 0 : kRestoredMaskOpacity);
}

Rect TutorialBaseLayer::makeAbsoluteRect(Node* node) const {
    if (!node) {
        LOG_ERROR("there is nothing to highlight");
        return {};
    }
    const Size size = node->getBoundingBox().size;
    const Vec2 pivot = node->getAnchorPoint();
    Vec2 origin = node->convertToWorldSpaceAR({}) - Vec2(size.width * pivot.x, size.height * pivot.y);
    auto* scene = dynamic_cast<SceneMain*>(runningScene());
    if (Node* screen = scene ? scene->getCurrentMainLayer() : nullptr) origin += screen->convertToNodeSpace({});
    return {origin, size};
}

void TutorialBaseLayer::setStencilRect(const Rect& rect) {
    effectRect_ = rect;
    auto* hole = NinePatch::create(kHolePicture);
    if (!frame_) {
        addChild(frame_ = NinePatch::create(kHoleFramePicture));
        addChild(stars_[0] = NinePatch::create(kHoleStarPictures[0]));
        addChild(stars_[1] = NinePatch::create(kHoleStarPictures[1]));
    }
    for (NinePatch* patch : {hole, frame_, stars_[0], stars_[1]}) {
        if (!patch) return;
        patch->setAnchorPoint(anchor::kBottomLeft);
        patch->setContentSize({rect.size.width + 2 * kHoleMargin, rect.size.height + 2 * kHoleMargin});
        patch->setPosition(rect.origin - Vec2(kHoleMargin, kHoleMargin));
    }
    clipping_->setStencil(hole);
    clipping_->setAlphaThreshold(0.5f);
    startFlashing();
}

void TutorialBaseLayer::setStencilRectByNodeOriginAndSize(Node* node, Size size) {
    setStencilRect({makeAbsoluteRect(node).origin, size});
}

void TutorialBaseLayer::startFlashing() {
    const auto showStar = [this](int index) {
        stars_[index]->setVisible(true);
        stars_[1 - index]->setVisible(false);
    };
    stopFlashing();
    showStar(0);
    frame_->runAction(act::repeatForever(act::sequence({act::fadeOut(kFlashSeconds), act::call([=] { showStar(1); }),
                                                        act::fadeIn(kFlashSeconds), act::call([=] { showStar(0); })})));
}

void TutorialBaseLayer::stopFlashing() {
    if (frame_) frame_->stopAllActions();
}

void TutorialBaseLayer::setStencil(Node* node) {
    setStencilNode(node);
    effectRect_ = makeAbsoluteRect(node);
    const Vec2 middle(effectRect_.midX(), effectRect_.midY());
    const float radius = std::hypot(effectRect_.size.width, effectRect_.size.height) / 2;

    auto* hole = BaseSprite::create("tutorial/circle_mask.png");
    hole->setScale(radius / kCircleMaskRadius);
    hole->setPosition(middle);
    clipping_->setStencil(hole);
    clipping_->setAlphaThreshold(0.7f);
    circleRing_->setScale(radius / kCircleRingRadius);
    circleRing_->setPosition(middle);
}

void TutorialBaseLayer::setCharacter(int charaId) {
    const std::string picture = characterPicture(charaId);
    if (character_) {
        character_->changeTo(picture);
    } else {
        addChild(character_ = BaseSprite::create(picture), kCharacterZ);
    }
    character_->setVisible(true);
}

void TutorialBaseLayer::setCharacterPosition(Vec2 position) {
    if (!character_) return LOG_ERROR("character sprite is nullptr");
    character_->setPosition(position);
}

void TutorialBaseLayer::displayCharacter(bool isShown) {
    if (!character_) return LOG_ERROR("character sprite is nullptr");
    character_->setVisible(isShown);
}

void TutorialBaseLayer::setArrowType(arrowType type) {
    arrowType_ = type;
    if (const ArrowPose* pose = poseOf(type)) arrow_->setRotation(pose->rotation);
    displayArrow(true);
}

void TutorialBaseLayer::setArrowPosition(Vec2 position) {
    playArrowAnimation(false);
    arrow_->setPosition(position);
}

void TutorialBaseLayer::displayArrow(bool isShown) {
    arrow_->setVisible(isShown);
    if (!isShown) playArrowAnimation(false);
}

void TutorialBaseLayer::playArrowAnimation(bool isPlaying) {
    arrow_->stopAllActions();
    if (!isPlaying) return;
    const Vec2 rest = arrow_->getPosition();
    if (rest == Vec2()) LOG_ERROR("arrow position err");
    const ArrowPose* pose = poseOf(arrowType_);
    const Vec2 far = pose ? rest + pose->swing : rest;
    arrow_->runAction(
        act::repeatForever(act::sequence({act::moveTo(kArrowSeconds, far), act::moveTo(kArrowSeconds, rest)})));
}

void TutorialBaseLayer::pointArrow(arrowType type, Vec2 position) {
    setArrowType(type);
    setArrowPosition(position);
    playArrowAnimation(true);
}

void TutorialBaseLayer::showBalloonAndLabel(balloonType type, Vec2 position, float width, const std::string& text,
                                            Node* extra) {
    const RefPtr<Node> keep = extra;
    if (extra_) extra_->removeFromParent();
    extra_ = extra;
    if (!label_) {
        label_ = AutoTypingLabel::create(FontUtils::getConfig(kFontSize, FontUtils::FontType::Regular), "");
        label_->setAnchorPoint(anchor::kLeft);
        label_->setTextColor(FontUtils::getFontColor(FontUtils::FontColor::DarkBrown));
        label_->setTypingFinishedCallback([this] {
            tapIcon_->setVisible(true);
            if (extra_) extra_->setVisible(true);
        });
        balloon_->addChild(label_);
    }
    label_->setMaxLineWidth(width - 25);
    label_->setString(text);
    const float textHeight = label_->getContentSize().height;
    label_->setString("");

    const Size extraSize = extra ? extra->getContentSize() : Size();
    const float height = (textHeight > 60 ? textHeight + 40 : 124) + (extra ? extraSize.height + kExtraGap : 0);
    balloon_->setContentSize({width, height});
    balloon_->setPosition(position);
    balloon_->setVisible(true);
    label_->setPosition(15, (height + extraSize.height) / 2);
    if (extra) {
        extra->setPosition(label_->getPosition() +
                           Vec2(extraSize.width / 2, -(extraSize.height + textHeight) / 2 - kExtraGap));
        extra->setVisible(false);
        balloon_->addChild(extra);
    }
    tapIcon_->setVisible(false);
    tapIcon_->setOriginalPosition({width - 8, 9});
    placeTail(type);

    label_->resetStatus();
    label_->text = text;
    label_->startTyping(false);
}

void TutorialBaseLayer::placeTail(balloonType type) {
    const Rect box = balloon_->getBoundingBox();
    const bool isLeft = type == balloonType::Left;
    tail_->setFlippedX(!isLeft);
    tail_->setAnchorPoint(isLeft ? anchor::kRight : anchor::kLeft);
    tail_->setPosition(isLeft ? box.minX() + kTailOverlap : box.maxX() - kTailOverlap, box.midY());
    tail_->setVisible(true);
}

void TutorialBaseLayer::readIntroduction() {
    const bool hasText = model_ && step_ <= std::ssize(model_->getIntroduction());
    introduction_ = hasText ? model_->getIntroduction()[step_ - 1] : "";
}

void TutorialBaseLayer::showBalloonAndLabelByModel(balloonType type, Vec2 position, float width, Node* extra) {
    readIntroduction();
    showBalloonAndLabel(type, position, width, introduction_, extra);
}

void TutorialBaseLayer::speakAt(Vec2 position, Node* extra) {
    setCharacterPosition(position);
    showBalloonAndLabelByModel(balloonType::Right, position - Vec2(255, 0), 380, extra);
}

void TutorialBaseLayer::changeLabel(const std::string& text) {
    if (!label_) return LOG_ERROR("label is nullptr");
    label_->setString(text);
}

void TutorialBaseLayer::setBallonPoint(Vec2 position) {
    tail_->setPosition(tail_->getPosition() + position - balloon_->getPosition());
    balloon_->setPosition(position);
}

void TutorialBaseLayer::hideBalloon() {
    balloon_->setVisible(false);
    tail_->setVisible(false);
}
