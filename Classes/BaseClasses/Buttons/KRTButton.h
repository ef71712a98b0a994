#pragma once

#include "BaseClasses/Buttons/BadgeHolder.h"
#include "BaseClasses/Buttons/PressPose.h"
#include "BaseClasses/Buttons/SEButtonTypeManager.h"
#include "BaseClasses/TouchableSprite.h"

/// The standard image button: it shrinks and greys under the finger, and sounds when it is released.
class KRTButton : public TouchableSprite, public ButtonSound, public BadgeHolder {
public:
    static KRTButton* create(const std::string& image, SEButtonType type = SEButtonType::OK);
    /// An empty clicked or disabled image stands for the normal one.
    static KRTButton* create(const std::string& normalImage, const std::string& clickedImage,
                             const std::string& disabledImage, int touchPriority = 0,
                             SEButtonType type = SEButtonType::OK);
    static KRTButton* create(engine::Texture* texture, int touchPriority = 0, SEButtonType type = SEButtonType::OK);

    KRTButton() : BadgeHolder(this) {}

    using TouchableSprite::init;
    bool init(const std::string& normalImage, const std::string& clickedImage, const std::string& disabledImage,
              int touchPriority, SEButtonType type);
    bool init(engine::Texture* texture, int touchPriority, SEButtonType type);

    void setIsScaleTouchEffectValid(bool isValid) { isScaleTouchEffectValid_ = isValid; }
    void setIsColorTouchEffectValid(bool isValid) { isColorTouchEffectValid_ = isValid; }
    void changeSprite(const std::string& normal, const std::string& clicked, const std::string& disabled);
    /// A button that takes no touches is grey, and so are its children.
    void setTouchEnable(bool enable);
    /// Shows a count, or a heart when `isNumber` is false. A count below 1 hides the badge.
    void showBatch(int count, bool isNumber);

protected:
    void touchBeganEffect() override;
    void touchEndEffect() override;
    void touchCancelEffect() override { restoreLook(); }
    void restoreLook() override;

    void showClickedImage();

    PressPose pose_;
    bool isScaleTouchEffectValid_ = true;

private:
    void tintChildrenExceptLabels(Color3B color);

    std::string clickedImage_;
    bool isColorTouchEffectValid_ = true;
    Vec2 savedScale_{1, 1};
    Color3B savedColor_;
    bool isPressed_ = false;
};
