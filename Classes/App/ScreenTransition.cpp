/*
 * Changes the screen shown in a scene from an outgoing to an incoming one, with one of several
 * half-second animations or at once. `run` serves an incoming screen that is already built;
 * `coverFor` and `uncover` serve one still being built, hiding the old screen meanwhile. Each
 * animation is a chain of steps run as actions on the scene, sharing the two screens, the backdrop
 * and the cover. The animated changes end in `finish`, which opens touch again and tells the scene
 * last.
 */
#include "App/ScreenTransition.h"

#include "App/SceneMain.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/EventControl.h"
#include "engine/actions/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace act = engine::act;

namespace {

// The backdrop lies under both screens, so something is drawn where they fade or shrink. The
// cover's value counts among a screen's own children, not beside the screens.
enum ZOrder { kBackdropZ = 0, kUnderOutgoingZ = 1, kScreenZ = 2, kCoverZ = 65535 };
constexpr float kSeconds = 0.5f;
/// As good as invisible; see `BaseLayerMain::setOpacity`.
constexpr int kFaded = 1;

}  // namespace

void ScreenTransition::run(TransitionAnimationType animation) {
    using enum TransitionAnimationType;
    // Kept for both phases of `moveFrame`, which move the common frame towards what the incoming
    // screen shows.
    frame_ = incoming_->getCommonLayerConfigType();
    // A kept screen may have been faded or shrunk on its way out.
    incoming_->setLocalZOrder(kScreenZ);
    incoming_->setScale(1);
    // Only a screen left invisible is restored; one with an opacity of its own, say 128, keeps it.
    if (incoming_->getOpacity() <= kFaded) incoming_->setOpacity(255);
    if (animation == None) return swapAtOnce();
    // An outgoing screen without the common frame always fades out, whatever was asked for. This
    // reads `outgoing_`, so without an outgoing screen only `None` may be passed.
    if (outgoing_->getCommonLayerConfigType() == Frame::None) animation = FadeOut;

    addBackdrop();
    switch (animation) {
        case FadeOut: return reveal([](BaseLayerMain* screen, float left) { screen->setOpacity(255 * left); });
        case Grow: return grow();
        case Shrink: return reveal([](BaseLayerMain* screen, float left) { screen->setScaleX(left); });
        case Loading: return hideBehindOverlay();
        default: return coverOutgoing();
    }
}

void ScreenTransition::swapAtOnce() {
    if (outgoing_) {
        outgoing_->didFinishTransitionLayer(false);
        outgoing_->removeFromParent();
    }
    scene_->addBaseLayer(incoming_);
    scene_->controlCommonLayer(incoming_->getCommonLayerConfigType());
    incoming_->willAppear();
    arrive();
    incoming_->didFinishTransitionLayer(true);
    scene_->didFinishTransitionLayer();
}

void ScreenTransition::coverFor(Frame frame) {
    frame_ = frame;
    addBackdrop();
    coverOutgoing();
}

// The cover and the screen may be ready in either order. A screen built after 0.2 s waits, and
// `coverIsIn` uncovers it at 0.5 s; one built after 0.9 s finds `isCoverIn_` set and is uncovered
// here.
void ScreenTransition::uncover(BaseLayerMain* incoming) {
    if (!incoming) return stayOnOutgoing();
    incoming_ = incoming;
    incoming_->setLocalZOrder(kScreenZ);
    addUnderCover();
    if (isCoverIn_) uncoverIncoming();
}

void ScreenTransition::addBackdrop() {
    backdrop_ = BaseSprite::create(BaseLayerMain::kCommonBackground, true);
    backdrop_->setPosition(engine::Director::getInstance()->getVisibleSize().center());
    scene_->addChild(backdrop_, kBackdropZ);
}

void ScreenTransition::coverOutgoing() {
    if (incoming_) addUnderCover();
    moveFrame(false);
    outgoing_->transitionLayerAnimationWillStart(false);
    cover_ = addCover(outgoing_);
    cover_->setOpacity(0);
    cover_->runAction(act::fadeIn(kSeconds));
    scene_->runAction(then(act::delay(kSeconds), &ScreenTransition::coverIsIn));
}

void ScreenTransition::addUnderCover() {
    incoming_->setOpacity(kFaded);
    scene_->addBaseLayer(incoming_);
}

void ScreenTransition::coverIsIn() {
    isCoverIn_ = true;
    // A screen still being built under the cover is uncovered as soon as it is.
    if (incoming_) uncoverIncoming();
}

// When no screen could be made, the old one stays. If the cover is still fading in, `coverIsIn`
// comes later, finds no incoming screen and changes nothing on view.
void ScreenTransition::stayOnOutgoing() {
    if (cover_) cover_->removeFromParent();
    scene_->controlCommonLayer(outgoing_->getCommonLayerConfigType());
    backdrop_->removeFromParent();
    EventControl::touchEnabled = true;
    scene_->didFinishTransitionLayer();
}

void ScreenTransition::uncoverIncoming() {
    // This cover is a child of the outgoing screen, which may be shown again later and would
    // otherwise come back covered.
    if (cover_) cover_->removeFromParent();
    outgoing_->didFinishTransitionLayerAnimation(false);
    removeOutgoing();
    moveFrame(true);
    startIncoming();
    cover_ = addCover(incoming_);
    incoming_->setOpacity(255);
    cover_->runAction(act::fadeOut(kSeconds));
    scene_->runAction(then(act::delay(kSeconds), &ScreenTransition::finish));
}

// The incoming screen lies beneath while the outgoing one goes. `fade` gets the share left: at
// progress 0.25 it is 0.75, an opacity of about 191 or a width of three quarters.
void ScreenTransition::reveal(Fade fade) {
    incoming_->setLocalZOrder(kUnderOutgoingZ);
    scene_->addBaseLayer(incoming_);
    moveFrame(false);
    outgoing_->transitionLayerAnimationWillStart(false);
    const auto leave = [fade, outgoing = outgoing_](float progress) { fade(outgoing, 1 - progress); };
    scene_->runAction(then(act::tween(kSeconds, leave), &ScreenTransition::didReveal));
}

void ScreenTransition::didReveal() {
    outgoing_->didFinishTransitionLayerAnimation(false);
    removeOutgoing();
    moveFrame(true);
    incoming_->setLocalZOrder(kScreenZ);
    startIncoming();
    finish();
}

// The new screen widens over the old, so its start hooks run before the movement, not after it as
// in `reveal`; the old screen stays in view until `didGrow`.
void ScreenTransition::grow() {
    incoming_->setScaleX(0);
    scene_->addBaseLayer(incoming_);
    moveFrame(false);
    outgoing_->transitionLayerAnimationWillStart(false);
    outgoing_->didFinishTransitionLayerAnimation(false);
    startIncoming();
    const auto widen = [incoming = incoming_](float progress) { incoming->setScaleX(progress); };
    scene_->runAction(then(act::tween(kSeconds, widen), &ScreenTransition::didGrow));
}

void ScreenTransition::didGrow() {
    removeOutgoing();
    moveFrame(true);
    finish();
}

void ScreenTransition::hideBehindOverlay() {
    incoming_->setOpacity(kFaded);
    scene_->addBaseLayer(incoming_);
    outgoing_->transitionLayerAnimationWillStart(false);
    outgoing_->didFinishTransitionLayerAnimation(false);
    incoming_->showLoadingLayerAsTransition(true);
    scene_->runAction(then(act::delay(kSeconds), &ScreenTransition::swapBehindOverlay));
}

void ScreenTransition::swapBehindOverlay() {
    removeOutgoing();
    // The overlay hides the change, so the frame is set at once instead of moved in two phases.
    scene_->controlCommonLayer(incoming_->getCommonLayerConfigType());
    startIncoming();
    incoming_->setOpacity(255);
    finish();
}

void ScreenTransition::finish() {
    if (cover_) cover_->removeFromParent();
    arrive();
    incoming_->didFinishTransitionLayerAnimation(true);
    backdrop_->removeFromParent();
    scene_->didFinishTransitionLayer();
}

void ScreenTransition::arrive() {
    // Before the hooks, so that a popup or a request that they start can keep the gate closed.
    EventControl::touchEnabled = true;
    incoming_->didAppear();
}

void ScreenTransition::moveFrame(bool showPhase) {
    scene_->controlCommonLayerAsTransitionLayer(frame_, showPhase, true);
}

void ScreenTransition::removeOutgoing() {
    // Without cleanup: its actions and timers go on when the player pops back to it.
    outgoing_->removeFromParent(false);
    // Nothing may use `outgoing_` after this, so its hooks run earlier. Letting go before the
    // sweep below lets pictures that only this reference kept count as unused.
    outgoing_.reset();
    // What only it showed goes as the next screen comes into view, a share a frame, rather than once the change has
    // ended: the next screen's pictures would be held beside them meanwhile. The pages keep their size until then.
    engine::TextureCache::getInstance()->removeUnusedTexturesInTurn(engine::TextureCache::PageSizes::Keep);
}

void ScreenTransition::startIncoming() {
    incoming_->willAppear();
    incoming_->transitionLayerAnimationWillStart(true);
}

engine::Node* ScreenTransition::addCover(BaseLayerMain* screen) {
    auto* cover = BaseSprite::create(BaseLayerMain::kCommonBackground, true);
    cover->setPosition(screen->getLayerSize().center());
    screen->addChild(cover, kCoverZ);
    return cover;
}

// The action holds a reference to this object, which keeps the transition alive until `step` has
// run. It is run on the scene, as either screen may be removed midway.
engine::Action* ScreenTransition::then(engine::Action* action, Step step) {
    return act::sequence({action, act::call([self = RefPtr(this), step] { (self.get()->*step)(); })});
}
