/*
 * Plays one named sprite animation and turns taps into either a skip or a button press. The
 * constructor loads the animation and registers the touch listener, play starts it, and both a
 * natural end and a skip arrive in playEnd. That runs the end callback if there is one, and
 * otherwise shows the blinking button and soon lets taps through.
 */
#include "UtilClasses/ProductionManager/SSEffect.h"

#include "UtilClasses/Display.h"
#include "engine/actions/Actions.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Sprite.h"

namespace {

namespace act = engine::act;

constexpr char kAnimationName[] = "a01";
constexpr char kTapButtonImage[] = "common/button/common_button_tap.png";
/// From the right and bottom edges of the screen.
constexpr Vec2 kTapButtonMargin{30, 150};
constexpr float kBlinkFadeSeconds = 0.3f;
constexpr float kBlinkHoldSeconds = 0.5f;
constexpr float kTapEnableSeconds = 0.5f;

std::string filePath(const std::string& effectName) {
    return engine::format("spritestudio/effect/%s/%s.ssbp", effectName.c_str(), effectName.c_str());
}

/// Takes a copy, since a callback may replace itself.
void runIfSet(SSEffect::Callback callback) {
    if (callback) callback();
}

}  // namespace

std::vector<std::string> SSEffect::picturesOf(const std::string& effectName) {
    if (effectName.empty()) return {};
    std::vector<std::string> pictures = engine::EffectPlayer::picturesOf(filePath(effectName));
    pictures.emplace_back(kTapButtonImage);
    return pictures;
}

SSEffect::SSEffect(std::string effectName, int loopCount, bool skippable)
    : player_(engine::EffectPlayer::create()),
      effectName_(std::move(effectName)),
      loopCount_(loopCount),
      isSkippable_(skippable) {
    if (const char* name = effectName_.c_str(); *name) {
        player_->load(filePath(name));
    }
    addChild(player_);

    auto* listener = engine::TouchListener::create(true);
    // An effect that cannot be skipped ignores taps until playEnd has enabled them, which it does
    // only when no end callback is set.
    listener->onBegan = [this](const engine::Touch&) { return isSkippable_ || isTapEnabled_; };
    listener->onEnded = [this](const engine::Touch&) { onTap(); };
    getEventDispatcher()->addListener(listener, this);
}

void SSEffect::play() {
    player_->setPlayEndCallback(engine::guarded(this, [this] { playEnd(); }));
    player_->play(kAnimationName, loopCount_);
}

void SSEffect::stop() {
    player_->stop();
    runIfSet(stopCallback_);
}

void SSEffect::onTap() {
    // Once the end is reached, a tap counts as a press of the button, so a skip happens at most
    // once.
    if (!isSkippable_ || isEnded_) return runIfSet(buttonTouchEndCallback_);
    // Frames count from 0, so the last of 60 is 59.
    player_->setFrameNo(player_->getMaxFrame() - 1);
    stop();
    playEnd();
}

void SSEffect::playEnd() {
    isEnded_ = true;
    if (playEndCallback_) return runIfSet(playEndCallback_);
    showTapButton();
    scheduleOnce("tapEnabled", kTapEnableSeconds, [this](float) { isTapEnabled_ = true; });
}

void SSEffect::showTapButton() {
    // Only a picture: the effect's own listener takes the tap.
    auto* button = engine::Sprite::create(kTapButtonImage);
    if (!button) return;
    if (buttonPosition_ == Vec2()) {
        // With a screen of 1000 by 2000 and a button of 200 by 100, the halved difference is (400,
        // 950), the margin leaves (370, 800), and negating y for the lower half gives (370, -800).
        const Vec2 corner = (Display::_appVisibleSize - button->getContentSize()).center() - kTapButtonMargin;
        buttonPosition_ = {corner.x, -corner.y};
    }
    button->setPosition(buttonPosition_);
    button->setOpacity(0);
    button->runAction(act::repeatForever(act::sequence(
        {act::fadeIn(kBlinkFadeSeconds), act::delay(kBlinkHoldSeconds), act::fadeOut(kBlinkFadeSeconds)})));
    addChild(button);
}
