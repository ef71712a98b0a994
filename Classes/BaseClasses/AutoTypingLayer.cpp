/*
 * Breaks a text into lines that fit the layer's width, then types them from the top, one label per
 * line. Each frame's update either waits or takes one step; when the last line is complete,
 * updates end and the finished callback follows after a short delay. A tap sets a flag that lasts
 * until the next `showText` and makes each step show a whole line.
 */
#include "BaseClasses/AutoTypingLayer.h"

#include "UtilClasses/Print.h"
#include "UtilClasses/StrUtils.h"
#include "UtilClasses/UserConfig.h"
#include "engine/actions/Actions.h"
#include "engine/input/EventDispatcher.h"

namespace {

/// The frames between two steps at text speed 0; each higher speed takes one off.
constexpr int kSlowestWait = 2;
constexpr float kFinishedDelay = 0.3f;
constexpr float kHangingMarkKerning = -1;

}  // namespace

bool AutoTypingLayer::init() {
    auto* listener = engine::TouchListener::create(false);
    listener->onBegan = [](const engine::Touch&) { return true; };
    listener->onEnded = [this](const engine::Touch&) { skip(); };
    getEventDispatcher()->addListener(listener, this);
    return Layer::init();
}

// Leaves a stop in force: after `stopTyping`, the new text stays untyped until `resumeTyping`.
void AutoTypingLayer::showText(const std::string& text) {
    removeAllChildren();
    LOG("%s", text.c_str());
    lines_ = AutoTypingText::breakIntoLines(text, config_, getContentSize().width);
    lineIndex_ = 0;
    stepCount_ = 0;
    waitFrames_ = 0;
    nextLineY_ = getContentSize().height;
    isSkipping_ = false;
    typingFinished = false;
    scheduleUpdate();
}

void AutoTypingLayer::update(float) {
    if (isStopped_) return;
    const UserConfig* config = UserConfig::getInstance();
    const bool isDebugAutoPlay = config->getDebugAutoPlayFlag();
    if (waitFrames_ > 0 && !isDebugAutoPlay) {
        --waitFrames_;
        return;
    }
    if (lineIndex_ < lines_.size()) step(isDebugAutoPlay);
    // Tested after the step, so the last line finishes in the same frame, and a text without lines
    // finishes on the first update.
    if (lineIndex_ == lines_.size()) finishTyping(isDebugAutoPlay);
    // Speed 0 waits 2 frames, so a step comes every third frame; speed 2 waits none, and a
    // negative result counts as none too.
    waitFrames_ = kSlowestWait - config->getTypingInterval();
}

void AutoTypingLayer::step(bool isDebugAutoPlay) {
    const std::string& text = lines_[lineIndex_].getLineText();
    if (stepCount_ == 0) startLine(lines_[lineIndex_]);
    if (isDebugAutoPlay) isSkipping_ = true;
    lineLabel_->setString(isSkipping_ ? text : text.substr(0, StrUtils::getStringCount(stepCount_, text)));
    // The count starts at 0, so a line of 3 characters takes four steps, with counts 0 to 3,
    // before the next line begins.
    if (++stepCount_ <= StrUtils::wordCount(text) && !isSkipping_) return;
    stepCount_ = 0;
    ++lineIndex_;
    // By now the label holds its whole line, so its height tells where the next one starts.
    nextLineY_ -= lineLabel_->getContentSize().height;
}

void AutoTypingLayer::startLine(const AutoTypingText& line) {
    lineLabel_ = engine::make<engine::Label>();
    lineLabel_->setTTFConfig(config_);
    lineLabel_->setAnchorPoint(anchor::kTopLeft);
    lineLabel_->setPosition(0, nextLineY_);
    // The line is not wrapped again, so a hanging mark stays on it even where closer letters do not make room enough.
    if (line.getWrapMode() == AutoTypingText::WrapMode::HangingMark) {
        lineLabel_->setAdditionalKerning(kHangingMarkKerning);
    }
    addChild(lineLabel_);
}

void AutoTypingLayer::finishTyping(bool isDebugAutoPlay) {
    unscheduleUpdate();
    typingFinished = true;
    if (!finishedCallback_) return;
    runAction(engine::act::after(isDebugAutoPlay ? 0 : kFinishedDelay, [this] {
        if (const auto callback = finishedCallback_) callback();
    }));
}

void AutoTypingLayer::skip() {
    isSkipping_ = true;
    waitFrames_ = 0;
    if (const auto callback = touchEndCallback_) callback();
}
