/*
 * Gives a touchable sprite a press effect, tuned by two durations in seconds and a scale factor.
 * The effect hangs on hooks that override those of the base class, and a cancelled touch takes the
 * same path as an ended one.
 */
#pragma once

#include "BaseClasses/Buttons/PressPose.h"
#include "BaseClasses/Buttons/SEButtonTypeManager.h"
#include "BaseClasses/LayoutInterface.h"
#include "BaseClasses/TouchableSprite.h"

/// A touchable picture that springs back when the finger leaves it. It refuses touches while any action runs on it.
class ExpandTouchableSprite : public TouchableSprite, public ButtonSound, public LayoutInterface {
public:
    static ExpandTouchableSprite* create(const std::string& image, bool useSpriteFrame = true,
                                         const std::string& disabledImage = "", int touchPriority = 0,
                                         SEButtonType type = SEButtonType::OK);
    static ExpandTouchableSprite* createWithTexture(engine::Texture* texture, SEButtonType type = SEButtonType::OK);
    static ExpandTouchableSprite* createWithUrl(const std::string& url, Size size, bool useCache,
                                                SEButtonType type = SEButtonType::OK);

    using TouchableSprite::init;
    using TouchableSprite::initWithTexture;
    using TouchableSprite::initWithUrl;
    // Takes the button type on top of the inherited arguments. The using-declarations above are
    // needed because a function declared here hides every base overload of the same name.
    bool init(const std::string& image, bool useSpriteFrame, const std::string& disabledImage, int touchPriority,
              SEButtonType type);
    bool initWithTexture(engine::Texture* texture, SEButtonType type);
    bool initWithUrl(const std::string& url, Size size, bool useCache, SEButtonType type);

    float getExpandDuration() const { return expandDuration_; }
    // Only stores the number; it starts no action.
    void setExpandDuration(float seconds) { expandDuration_ = seconds; }
    /// Relative to the resting scale.
    float getExpandScale() const { return expandScale_; }
    void setExpandScale(float scale) { expandScale_ = scale; }
    float getShrinkDuration() const { return shrinkDuration_; }
    void setShrinkDuration(float seconds) { shrinkDuration_ = seconds; }

    void updateLayoutInfo(VariantMap info) override;

protected:
    void touchBeganEffect() override;
    void touchEndEffect() override;
    // The call is virtual, so a subclass that overrides touchEndEffect changes the cancelled case
    // as well.
    void touchCancelEffect() override { touchEndEffect(); }
    void restoreLook() override;
    bool isTouchValid() override;

private:
    void returnToRestingScale();

    float expandDuration_ = 0.05f;
    // A factor, not a final scale: a sprite that rests at 0.5 grows to 0.54 with 1.08.
    float expandScale_ = 1.08f;
    float shrinkDuration_ = 0.1f;
    PressPose pose_;
};
