#pragma once

#include "BaseClasses/ASyncSprite.h"
#include "BaseClasses/Touchable.h"
#include "UtilClasses/FontUtils.h"

/// A picture that answers taps and long presses. Its press effects are hooks, which the image buttons fill in.
class TouchableSprite : public ASyncSprite, public Touchable {
public:
    static constexpr int kNoDistanceLimit = -1;

    static TouchableSprite* create() { return create(""); }
    static TouchableSprite* create(const std::string& image, int touchPriority = 0);
    /// An empty `disabledImage` stands for `image`.
    static TouchableSprite* create(const std::string& image, const std::string& disabledImage, int touchPriority);
    /// From a plain file; null when it is not there.
    static TouchableSprite* createWithFile(const std::string& file);
    static TouchableSprite* createWithUrl(const std::string& url, Size size, bool useCache);
    static TouchableSprite* createWithTexture(engine::Texture* texture);

    TouchableSprite() : Touchable(this) {}

    using ASyncSprite::init;
    bool init(const std::string& image, const std::string& disabledImage, int touchPriority);
    bool init(const std::string& image, bool useSpriteFrame, const std::string& disabledImage, int touchPriority);
    bool initWithFile(const std::string& file, const std::string& disabledImage, int touchPriority);
    bool initWithUrl(const std::string& url, Size size, bool useCache) override;
    bool initWithTexture(engine::Texture* texture) override { return initWithTexture(texture, 0); }
    bool initWithTexture(engine::Texture* texture, int touchPriority);

    /// A disabled sprite shows its disabled image and refuses touches.
    void setIsEnabled(bool isEnabled);
    /// Refuses touches and keeps the look. Not virtual: buttons have their own, which also tints.
    void setTouchEnable(bool enable) { touchEnable_ = enable; }
    /// After the first tap the sprite takes no touch until it enters a scene again.
    void setRemoveListenerOnTouchEnded(bool remove) { removeListenerOnTouchEnded_ = remove; }
    /// Follows a tap during which the finger has hardly moved.
    void setSingleTapCallback(Callback callback) { singleTapCallback_ = std::move(callback); }
    /// Runs while the finger is still down, and takes the place of the tap.
    void setLongPressCallback(Callback callback) { longPressCallback_ = std::move(callback); }
    /// A finger that travels this far no longer taps.
    int getMaxTouchesDistance() const { return maxTouchesDistance_; }
    void setMaxTouchesDistance(int distance) { maxTouchesDistance_ = distance; }

    /// Shows `normal` at once. Does nothing when both are empty.
    void changeSprite(const std::string& normal, const std::string& disabled);
    void addCenterLabel(int fontSize, const std::string& text, Color4B color, FontUtils::FontType font);

    void onEnter() override;
    void onExit() override;

protected:
    virtual void touchBeganEffect() {}
    virtual void touchEndEffect() {}
    virtual void touchCancelEffect() {}
    /// Undoes the press effect at once and in silence.
    virtual void restoreLook() {}

    const std::string& getNormalImage() const { return normalImage_; }

private:
    void touchDidBegin(Vec2 location) override;
    void touchDidMove(Vec2 location) override;
    void touchDidEnd(Vec2 location, bool isInside) override;
    void touchWasAbandoned() override;
    void triggerLongPress();
    bool isWithinMaxTouchesDistance(Vec2 began, Vec2 now) const;
    static bool isNotExceededDistanceThresholdForTouchBeganAndEnd(Vec2 began, Vec2 ended);
    bool remember(const std::string& image, const std::string& disabledImage, int touchPriority);

    std::string normalImage_;
    std::string disabledImage_;
    Callback singleTapCallback_;
    Callback longPressCallback_;
    Vec2 touchBeganPoint_;
    int maxTouchesDistance_ = kNoDistanceLimit;
    bool removeListenerOnTouchEnded_ = false;
    bool isLongPressed_ = false;
};
