/*
 * Implements a stretchable button that handles its own touches. It listens only between `onEnter`
 * and `onExit`; the touch methods then turn finger movement into effects, sounds and callbacks,
 * with `isTouchInside_` remembering on which side of the edge the finger was last. Enabling and
 * disabling swap between two stored file names, and the texture changes go through
 * `changeTextureWithFile`.
 */
#include "BaseClasses/Buttons/NinePatchTouchableSprite.h"

#include "UtilClasses/FontUtils.h"

namespace {

constexpr char kStandardImage[] = "common/nine_patch/nine_patch_button/nine_patch_button_pink_2_round_25.png";
constexpr int kStandardFontSize = 26;

}  // namespace

NinePatchTouchableSprite* NinePatchTouchableSprite::createWithFile(const std::string& file, int priority,
                                                                   SEButtonType type) {
    return engine::makeWith<NinePatchTouchableSprite>(&NinePatchTouchableSprite::initWithFile, file, priority, type);
}

NinePatchTouchableSprite* NinePatchTouchableSprite::createWithDisabledSprite(const std::string& file,
                                                                             const std::string& disabledFile,
                                                                             int priority, SEButtonType type) {
    return engine::makeWith<NinePatchTouchableSprite>(&NinePatchTouchableSprite::initWithDisabledSprite, file,
                                                      disabledFile, priority, type);
}

NinePatchTouchableSprite* NinePatchTouchableSprite::createBtn(Size size, const std::string& text) {
    auto* button = createWithFile(kStandardImage);
    // A missing standard picture gives null, so callers have to check the result.
    if (!button) return nullptr;
    button->setContentSize(size);
    button->addCenterLabel(kStandardFontSize, text, engine::color::kWhite, true);
    return button;
}

bool NinePatchTouchableSprite::initWithFile(const std::string& file, int priority, SEButtonType type) {
    // Loading comes first, so a picture that fails leaves the priority, file name and sound
    // untouched.
    if (!NinePatch::initWithFile(file)) return false;
    touchPriority_ = priority;
    fileName_ = file;
    setSEButtonType(type);
    setCascadeColorEnabled(true);
    return true;
}

bool NinePatchTouchableSprite::initWithDisabledSprite(const std::string& file, const std::string& disabledFile,
                                                      int priority, SEButtonType type) {
    setDisabledFileName(disabledFile);
    return initWithFile(file, priority, type);
}

void NinePatchTouchableSprite::addCenterLabel(int fontSize, const std::string& text, Color4B color, bool bold) {
    using enum FontUtils::FontType;
    addCaption(FontUtils::getConfig(fontSize, bold ? Bold : Regular), text, color);
}

void NinePatchTouchableSprite::setString(const std::string& text) {
    auto* label = getChildByTag<engine::Label>(kLabelTag);
    if (engine::verify(label, "ラベルがありません")) label->setString(text);
}

void NinePatchTouchableSprite::setTouchEnable(bool enable) {
    // Repeating the current state returns here and spares a texture change.
    if (enable == touchEnable_) return;
    touchEnable_ = enable;
    const std::string& file = enable ? fileName_ : disabledFileName_;
    // With an empty disabled file the button stops taking touches but keeps its picture.
    if (isChangeSpriteForDisabled_ && !file.empty()) changeTextureKeepingCaps(file);
}

void NinePatchTouchableSprite::setDisabledFileName(const std::string& file) {
    disabledFileName_ = file;
    isChangeSpriteForDisabled_ = true;
}

void NinePatchTouchableSprite::changeTextureWithFile(const std::string& file, float capX, float capY, float capWidth,
                                                     float capHeight) {
    // When the texture cannot be set, the old insets and children stay as they are.
    if (!setTexture(file)) return;
    // All four values must be positive, or the insets are reset to an empty rectangle: a left
    // inset of 0 discards the other three.
    const bool hasCaps = capX > 0 && capY > 0 && capWidth > 0 && capHeight > 0;
    setCapInsets(hasCaps ? Rect(capX, capY, capWidth, capHeight) : Rect());
    // Walks a copy, as `removeChild` changes the list being read. Child sprites go, but the badge
    // stays because `Batch` is a plain node.
    for (const auto& child : Children(getChildren())) {
        if (dynamic_cast<engine::Sprite*>(child.get())) removeChild(child);
    }
}

void NinePatchTouchableSprite::changeTextureKeepingCaps(const std::string& file) {
    const Rect caps = getCapInsets();
    changeTextureWithFile(file, caps.origin.x, caps.origin.y, caps.size.width, caps.size.height);
}

void NinePatchTouchableSprite::showBatch(int count, bool isNumber) {
    // Unlike in `KRTButton`, a count below 1 hides the heart as well.
    if (count < 1) return hideBatch();
    displayBatch(count, isNumber);
}

void NinePatchTouchableSprite::onEnter() {
    NinePatch::onEnter();
    startListening();
}

void NinePatchTouchableSprite::onExit() {
    stopListening();
    NinePatch::onExit();
}

void NinePatchTouchableSprite::touchDidBegin(Vec2) {
    isTouchInside_ = true;
    touchBeganEffect();
    notify(touchBeganCallback_);
}

void NinePatchTouchableSprite::touchDidMove(Vec2 location) {
    if (!isInEffectiveRect(location)) touchEndEffect();
    // Callbacks run only when the finger crosses the edge: sliding out notifies cancel, and
    // sliding back in notifies began again, without replaying `touchBeganEffect`.
    if (isTouchInSide(location) == isTouchInside_) return;
    isTouchInside_ = !isTouchInside_;
    notify(isTouchInside_ ? touchBeganCallback_ : touchCancelCallback_);
}

void NinePatchTouchableSprite::touchDidEnd(Vec2, bool isInside) {
    touchEndEffect();
    if (!isInside) {
        if (getSEButtonType() != SEButtonType::OK) ButtonSound::play(SEButtonType::Cancel);
        // A finger that slid out has already triggered this callback in `touchDidMove`, so its
        // handler must bear a second call in one touch.
        notify(touchCancelCallback_);
    } else if (touchEndCallback_) {
        // The button's sound belongs to a release inside with a callback set; without one the
        // release is silent here.
        playButtonSound();
        executeTouchEndCallback();
    }
}
