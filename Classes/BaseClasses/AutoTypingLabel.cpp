/*
 * Reveals a text one character per timer tick, through one of two timers. The plain timer ends in
 * the callback; the story timer ends by showing the tap icon or, with auto play, by telling the
 * story screen to go on after a wait. Both share the typed count and the finished flag, so a new
 * text needs `resetStatus` before `startTyping`, which copies `text` into the page being typed.
 */
#include "BaseClasses/AutoTypingLabel.h"

#include "UtilClasses/Print.h"
#include "UtilClasses/StrUtils.h"
#include "UtilClasses/UserConfig.h"
#include "engine/actions/Actions.h"

namespace {

constexpr char kStepTimer[] = "AutoTypingLabel.step";
constexpr char kStoryStepTimer[] = "AutoTypingLabel.storyStep";
constexpr float kStepSeconds = 0.05f;
constexpr int kAutoPlayActionTag = 9876;
constexpr float kAutoPlayDelay = 1;

}  // namespace

AutoTypingLabel* AutoTypingLabel::create(const engine::TTFConfig& config, const std::string& shown) {
    return engine::makeWith<AutoTypingLabel>(&Label::initWithTTF, config, shown, engine::TextHAlignment::Left, 0);
}

AutoTypingLabel* AutoTypingLabel::create(const std::string& shown, const std::string& fontName, int fontSize) {
    return create(getSystemFontConfig(fontSize, fontName.find("Bold") != std::string::npos), shown);
}

void AutoTypingLabel::resetStatus() {
    currentPageText_.clear();
    isFinished_ = false;
    typedCount_ = 0;
}

void AutoTypingLabel::setCurrentPageText() {
    currentPageText_ = text;
    LOG("text = %s", text.c_str());
    LOG("characterCount = %d", StrUtils::wordCount(text));
}

void AutoTypingLabel::startTyping(bool fromStory) {
    setCurrentPageText();
    if (fromStory) return resumeTyping();
    schedule(kStepTimer, kStepSeconds, [this](float) {
        if (!typeNextCharacter()) notifyFinished();
    });
}

bool AutoTypingLabel::typeNextCharacter() {
    // The count rises before it is compared: with 3 characters, calls one to three show 1, 2 and 3
    // of them, and the fourth finishes. The flag is tested first, so typing again without a reset
    // ends on the first tick.
    if (isFinished_ || ++typedCount_ > StrUtils::wordCount(currentPageText_)) {
        finish();
        return false;
    }
    setString(currentPageText_.substr(0, StrUtils::getStringCount(typedCount_, currentPageText_)));
    return true;
}

void AutoTypingLabel::typing() {
    const bool isDebugAutoPlay = UserConfig::getInstance()->getDebugAutoPlayFlag();
    // Jumps to one short of the end: of 10 characters, the count becomes 9, this tick shows all 10
    // and the next one finishes.
    if (isDebugAutoPlay) typedCount_ = std::max(typedCount_, StrUtils::wordCount(currentPageText_) - 1);
    if (typeNextCharacter()) return;
    if (!isDebugAutoPlay && !UserConfig::getInstance()->getAutoPlayFlag()) {
        LOG("全てスクリプトの表示が終わったので、タップアイコンの表示");
        return showTapIcon();
    }
    LOG("自動タイピング処理");
    const auto goOn = [this] {
        if (auto* screen = getStoryScreen()) screen->scriptTypingFinished();
    };
    // The tag lets `removeAutoTyping` cancel this wait.
    runAction(engine::act::after(isDebugAutoPlay ? 0 : kAutoPlayDelay, goOn)->tagged(kAutoPlayActionTag));
}

bool AutoTypingLabel::isTypingFinished(bool fromStory) {
    if (isFinished_) return true;
    finish();
    setString(currentPageText_);
    fromStory ? showTapIcon() : notifyFinished();
    return false;
}

void AutoTypingLabel::finish() {
    isFinished_ = true;
    // Either timer may be the one running, so both are taken off.
    unschedule(kStepTimer);
    stopTyping();
}

void AutoTypingLabel::notifyFinished() const {
    // Calling a copy keeps the function alive even if it sets another callback while it runs.
    if (const auto callback = finishedCallback_) callback();
}

void AutoTypingLabel::stopTyping() {
    unschedule(kStoryStepTimer);
}

void AutoTypingLabel::resumeTyping() {
    // The interval is in hundredths of a second: 5 gives a tick every 0.05 s. It is read here, so
    // a changed setting counts from the next resume.
    schedule(kStoryStepTimer, UserConfig::getInstance()->getTypingInterval() / 100.0f, [this](float) { typing(); });
}

void AutoTypingLabel::removeAutoTyping() {
    stopActionByTag(kAutoPlayActionTag);
}

AutoTypingStoryScreen* AutoTypingLabel::getStoryScreen() const {
    return getParent() ? dynamic_cast<AutoTypingStoryScreen*>(getParent()->getParent()) : nullptr;
}

void AutoTypingLabel::showTapIcon() const {
    if (auto* screen = getStoryScreen()) screen->setTapIconVisibility(true);
}
