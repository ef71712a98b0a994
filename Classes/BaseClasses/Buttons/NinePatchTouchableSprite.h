#pragma once

#include "BaseClasses/Buttons/BadgeHolder.h"
#include "BaseClasses/Buttons/PressPose.h"
#include "BaseClasses/Buttons/SEButtonTypeManager.h"
#include "BaseClasses/Touchable.h"
#include "engine/scene/NinePatch.h"

/// The stretchable text button. Its began and cancel callbacks also run as the finger slides in and out.
class NinePatchTouchableSprite : public engine::NinePatch, public Touchable, public ButtonSound, public BadgeHolder {
public:
    /// These give null when the picture is not there.
    static NinePatchTouchableSprite* createWithFile(const std::string& file, int priority = 0,
                                                    SEButtonType type = SEButtonType::OK);
    static NinePatchTouchableSprite* createWithDisabledSprite(const std::string& file, const std::string& disabledFile,
                                                              int priority = 0, SEButtonType type = SEButtonType::OK);
    /// The standard pink button with a white caption.
    static NinePatchTouchableSprite* createBtn(Size size, const std::string& text);

    NinePatchTouchableSprite() : Touchable(this), BadgeHolder(this) {}

    bool initWithFile(const std::string& file, int priority, SEButtonType type);
    bool initWithDisabledSprite(const std::string& file, const std::string& disabledFile, int priority,
                                SEButtonType type);

    /// Call it once the button has its size.
    void addCenterLabel(int fontSize, const std::string& text, Color4B color, bool bold);
    void setString(const std::string& text);

    /// Refuses touches and keeps the look.
    void setIsEnabled(bool isEnabled) { isEnabled_ = isEnabled; }
    /// Refuses touches and shows the disabled picture, if there is one.
    void setTouchEnable(bool enable);
    void setDisabledFileName(const std::string& file);
    const std::string& getDisabledFileName() const { return disabledFileName_; }
    void setIsChangeSpriteForDisabled(bool changes) { isChangeSpriteForDisabled_ = changes; }
    /// Keeps the size, anchor, caption and badge, and drops plain sprites that were added as children.
    /// The cap insets count only when all four are above 0.
    void changeTextureWithFile(const std::string& file, float capX = 0, float capY = 0, float capWidth = 0,
                               float capHeight = 0);
    /// A count below 1 hides the badge.
    void showBatch(int count, bool isNumber);

    void onEnter() override;
    void onExit() override;

protected:
    virtual void touchBeganEffect() { pose_.press(this); }
    virtual void touchEndEffect() { pose_.release(this); }

    void changeTextureKeepingCaps(const std::string& file);

private:
    void touchDidBegin(Vec2 location) override;
    void touchDidMove(Vec2 location) override;
    void touchDidEnd(Vec2 location, bool isInside) override;
    void touchWasAbandoned() override { touchEndEffect(); }

    PressPose pose_;
    std::string fileName_;
    std::string disabledFileName_;
    bool isChangeSpriteForDisabled_ = false;
    bool isTouchInside_ = false;
};
