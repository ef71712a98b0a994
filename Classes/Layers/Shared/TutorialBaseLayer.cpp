/*
 * Runs a guide laid over a screen: a character, a speech balloon, an arrow and a spotlight,
 * advanced by taps. The static creators fill an empty layer from a tutorial model, a character or
 * a stencil, and show hands it to a navigator. A tap first completes the typing, then raises step_
 * and tells the delegate, which can call for the next words; the text is picked from the model by
 * step_. A tap after the last step, or one inside effectRect_ when touch is forced, ends the guide
 * through finished. All the while a shared count of overlays keeps the back button off.
 */
#include "Layers/Shared/TutorialBaseLayer.h"

#include <algorithm>
#include <iterator>

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/EventControl.h"
#include "BaseClasses/UIGenerator.h"
#include "Models/ModelManager.h"
#include "Models/Tutorial/TutorialModelManager.h"
#include "ScreenKit/BaseLayerMain.h"
#include "ScreenKit/Navigator.h"
#include "UtilClasses/Print.h"
#include "engine/actions/Actions.h"
#include "engine/input/EventDispatcher.h"
#include "layouts/tutorial/guide.h"

namespace act = engine::act;

namespace {

using Places = layout::tutorial::Places;

// The character stands over the balloon and the arrow over both; the spotlight's nodes are added
// without an order of their own.
enum ZOrder { kBalloonZ = 8, kCharacterZ = 9, kArrowZ = 10 };
constexpr float kArrowSeconds = 0.3f;

std::string characterPicture(int charaId) {
    return engine::format("chara/thumbnail/minichara/character_minichara_%d.png", charaId);
}

// How an arrow of one type is turned, and how far it moves from its rest as it points.
struct ArrowPose {
    float rotation;
    Vec2 swing;
};

/// Null for a type that is none of the four.
const ArrowPose* poseOf(TutorialBaseLayer::arrowType type) {
    // Indexed by the value of arrowType, so the entries must keep the order of its enumerators.
    static constexpr ArrowPose kPoses[] = {{135, {-20, 20}}, {45, {-20, -20}}, {225, {20, 20}}, {-45, {20, -20}}};
    // As an unsigned number a negative value becomes huge, so the one comparison below covers both
    // ends.
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(kPoses) ? &kPoses[index] : nullptr;
}

/// A host may show its next overlay before the last one has gone.
int overlaysShown = 0;

/// Where a spot of the guide's places lies about `frame`; a frame without a size is a point, as where its
/// character stands.
Rect placeAbout(int tag, const Rect& frame) {
    return spotRect(Places::kPath, tag, frame);
}

}  // namespace

TutorialBaseLayer* TutorialBaseLayer::createWithType(UserConfig::TutorialFirstAccessType type) {
    auto* layer = createEmpty();
    if (!layer) return nullptr;
    layer->setModel(ModelManager::getInstance()->getTutorialModelManager()->getModelByType(type));
    layer->setCharacter(layer->model_->getCharaID());
    // Loads the text of the current step, which needs the model set above.
    layer->readIntroduction();
    return layer;
}

TutorialBaseLayer* TutorialBaseLayer::startFirstVisit(UserConfig::TutorialFirstAccessType type, Navigator* over,
                                                      TutorialDelegate* delegate, int steps, Vec2 speaker,
                                                      float balloonShift, float balloonWidth) {
    // Null also means that this guide has already been seen, so a caller cannot take it for a
    // failure alone.
    if (UserConfig::getInstance()->getFirstAccess(type)) return nullptr;
    auto* guide = createWithType(type);
    if (!guide) return nullptr;
    guide->setDelegate(delegate);
    guide->setStepCount(steps);
    guide->setCharacterPosition(speaker);
    // The balloon stands to the left of the speaker, its tail on the right: a speaker at (500,
    // 300) and a shift of 200 centre it at (300, 300).
    guide->showBalloonAndLabelByModel(balloonType::Right, speaker - Vec2(balloonShift, 0), balloonWidth);
    guide->show(over, kZOrder);
    return guide;
}

std::vector<std::string> TutorialBaseLayer::picturesOf(UserConfig::TutorialFirstAccessType type) {
    // The balloon's pictures, and the arrow's and the spotlight's.
    std::vector<std::string> pictures = UIGenerator::picturesNamedIn(layout::tutorial::Balloon::kPath);
    std::ranges::copy(UIGenerator::picturesNamedIn(Places::kPath), std::back_inserter(pictures));
    // The character's picture depends on the model and is not named in a layout, so it is added by
    // hand.
    if (TutorialModel* model = ModelManager::getInstance()->getTutorialModelManager()->getModelByType(type))
        pictures.push_back(characterPicture(model->getCharaID()));
    return pictures;
}

std::vector<std::string> TutorialBaseLayer::picturesOfDueGuide(UserConfig::TutorialFirstAccessType type) {
    // A guide that has been seen will not open again by startFirstVisit, so there is nothing to
    // load ahead.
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

void TutorialBaseLayer::showOverRow(UserConfig::TutorialFirstAccessType type, Navigator* over,
                                    TutorialDelegate* delegate, Size screenSize, const Rect& row) {
    auto* guide = createWithType(type);
    if (!guide) return;
    guide->setDelegate(delegate);
    // The speaker is placed about the whole screen, and the speech then about the speaker as a
    // point without size.
    const Vec2 position = placeAbout(Places::kListSpeaker, {{}, screenSize}).origin;
    guide->setCharacterPosition(position);
    const Rect speech = placeAbout(Places::kListSpeech, {position, Size()});
    guide->showBalloonAndLabelByModel(balloonType::Right, {speech.midX(), speech.midY()}, speech.size.width);
    guide->setStencilRect(row);
    // The arrow is placed about the lit rect, so setStencilRect must have run before.
    guide->pointArrow(arrowType::UpLeft, placeAbout(Places::kListArrow, guide->getEffectRect()).origin);
    guide->show(over);
}

bool TutorialBaseLayer::init() {
    // The balloon goes first because it alone reports a missing picture, and the guide is then
    // given up before anything else is built.
    if (!BaseLayer::init() || !balloon_.addTo(this, kBalloonZ)) {
        LOG_ERROR("create err");
        return false;
    }
    setOpacity(0);
    spotlight_.addTo(this);
    arrow_ = BaseSprite::create(partPicture(Places::kPath, Places::kArrow));
    addChild(arrow_, kArrowZ);
    displayArrow(false);

    auto* listener = engine::TouchListener::create(true);
    listener->onBegan = [this](const engine::Touch& touch) { return onTouchBegan(touch); };
    listener->onEnded = [this](const engine::Touch&) { onTouchEnd(); };
    getEventDispatcher()->addListener(listener, this);
    return true;
}

void TutorialBaseLayer::onEnter() {
    BaseLayer::onEnter();
    // With two guides overlapping, the count goes 1, 2, 1, 0, and the back button returns only at
    // 0, not when the first one leaves.
    ++overlaysShown;
    EventControl::backButtonEnabled = false;
}

void TutorialBaseLayer::onExit() {
    EventControl::backButtonEnabled = --overlaysShown == 0;
    BaseLayer::onExit();
}

void TutorialBaseLayer::show(Navigator* over, int zOrder) {
    setLocalZOrder(zOrder);
    // Without a navigator only the order is set, and the layer is not added to anything.
    if (over) over->addBaseLayer(this);
}

void TutorialBaseLayer::finished() {
    // The delegate may let go of the guide, and removal may drop the last reference; this one
    // keeps it alive to the end of the method.
    const RefPtr<Node> keep = this;
    if (delegate_) delegate_->finishedTutorial();
    removeFromParent();
}

bool TutorialBaseLayer::onTouchBegan(const engine::Touch& touch) {
    // A forced touch inside the lit rect ends the guide at once, whatever the step or the typing.
    // A tap elsewhere goes on to the ordinary handling.
    if (isForceTouch_ && effectRect_.contains(convertToNodeSpace(touch.getLocation()))) {
        finished();
        return false;
    }
    if (!takesTouches_) return false;
    // A tap during the typing only completes the words; it does not count as a step.
    if (balloon_.completeTyping()) return true;

    spotlight_.stopFlashing();
    // With stepCount_ 3 and step_ 2, a tap raises step_ to 3 and tells the delegate. The next tap
    // finds the two equal and only marks the end, which onTouchEnd carries out.
    if (step_ == stepCount_) {
        isLastStepTapped_ = true;
    } else if (step_ < stepCount_) {
        // Raised before the delegate is told, so that words it asks for from there belong to the
        // new step.
        ++step_;
        if (delegate_) delegate_->goNextStep(step_);
    }
    return true;
}

void TutorialBaseLayer::onTouchEnd() {
    // Under a forced touch the last tap does not end the guide; only a tap in the lit rect does.
    if (isLastStepTapped_ && !isForceTouch_) finished();
}

Rect TutorialBaseLayer::makeAbsoluteRect(Node* node) const {
    if (!node) {
        LOG_ERROR("there is nothing to highlight");
        return {};
    }
    const Size size = node->getBoundingBox().size;
    const Vec2 pivot = node->getAnchorPoint();
    // The world position of the anchor, less the part of the size that lies before it: a node of
    // 100 by 40, anchored at its middle at (200, 300), starts at (150, 280).
    Vec2 origin = node->convertToWorldSpaceAR({}) - Vec2(size.width * pivot.x, size.height * pivot.y);
    // Counted from the screen of the scene that the node lies on, which the guide will lie over.
    Navigator* scene = Navigator::of(node);
    // Converting the world's zero point gives the screen's own offset with its sign turned, so an
    // unscaled screen lying at (0, -50) adds 50 to y.
    if (Node* screen = scene ? scene->getCurrentMainLayer() : nullptr) origin += screen->convertToNodeSpace({});
    return {origin, size};
}

void TutorialBaseLayer::setStencilRect(const Rect& rect) {
    // The rect as given is kept for the touch test and the arrow; the hole drawn about it follows
    // the layout.
    effectRect_ = rect;
    spotlight_.lightRect(rect);
}

void TutorialBaseLayer::setStencilRectByNodeOriginAndSize(Node* node, Size size) {
    // For a node whose own box does not match what should be lit: its origin counts, but the size
    // is the caller's.
    setStencilRect({makeAbsoluteRect(node).origin, size});
}

void TutorialBaseLayer::setStencil(Node* node) {
    setStencilNode(node);
    effectRect_ = makeAbsoluteRect(node);
    spotlight_.lightCircle(effectRect_);
}

void TutorialBaseLayer::setCharacter(int charaId) {
    const std::string picture = characterPicture(charaId);
    // A second call changes the picture of the same sprite, which keeps its position.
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
    // An unknown type leaves the former rotation, but the arrow is shown all the same.
    if (const ArrowPose* pose = poseOf(type)) arrow_->setRotation(pose->rotation);
    displayArrow(true);
}

void TutorialBaseLayer::setArrowPosition(Vec2 position) {
    // The running swing moves between fixed points and would pull the arrow back to its old place,
    // so it is stopped first.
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
    // The arrow's present position becomes the middle of nothing but one end of the swing, so it
    // must be set before this runs. From (100, 100) a swing of (-20, 20) goes to (80, 120) and
    // back in 0.6 seconds.
    const Vec2 rest = arrow_->getPosition();
    // A position of exactly zero is taken as one never set; it is logged, and the arrow still
    // plays.
    if (rest == Vec2()) LOG_ERROR("arrow position err");
    const ArrowPose* pose = poseOf(arrowType_);
    const Vec2 far = pose ? rest + pose->swing : rest;
    arrow_->runAction(
        act::repeatForever(act::sequence({act::moveTo(kArrowSeconds, far), act::moveTo(kArrowSeconds, rest)})));
}

void TutorialBaseLayer::pointArrow(arrowType type, Vec2 position) {
    // The order matters: placing the arrow stops its swing, and the swing reads both the type and
    // the position.
    setArrowType(type);
    setArrowPosition(position);
    playArrowAnimation(true);
}

void TutorialBaseLayer::showBalloonAndLabel(balloonType type, Vec2 position, float width, const std::string& text,
                                            Node* extra) {
    balloon_.show(type == balloonType::Left, position, width, text, extra);
}

void TutorialBaseLayer::readIntroduction() {
    // Steps count from 1 and the texts from 0, so step 2 reads index 1. A step past the last text,
    // or no model, gives empty words.
    const bool hasText = model_ && step_ <= std::ssize(model_->getIntroduction());
    introduction_ = hasText ? model_->getIntroduction()[step_ - 1] : "";
}

void TutorialBaseLayer::showBalloonAndLabelByModel(balloonType type, Vec2 position, float width, Node* extra) {
    // Read again each time, as step_ may have moved on since the last words were shown.
    readIntroduction();
    showBalloonAndLabel(type, position, width, introduction_, extra);
}

void TutorialBaseLayer::speakAt(Vec2 position, Node* extra) {
    setCharacterPosition(position);
    // The balloon's middle and width come from the layout's speech spot about the speaker, so the
    // two move together.
    const Rect speech = placeAbout(Places::kSpeech, {position, Size()});
    showBalloonAndLabelByModel(balloonType::Right, {speech.midX(), speech.midY()}, speech.size.width, extra);
}
