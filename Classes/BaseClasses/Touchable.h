#pragma once

#include "UtilClasses/Prelude.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Node.h"
#include "engine/text/TTFConfig.h"

/// The second base of every tappable widget. It listens while the widget is in a scene, decides whether a touch is
/// the widget's own, and holds the touch gate for exactly as long as the widget holds the touch.
class Touchable {
public:
    /// Gets the widget itself.
    using Callback = std::function<void(engine::Node* sender)>;

    /// The tag of a button's caption.
    static constexpr int kLabelTag = 100;

    void setTouchBeganCallback(Callback callback) { touchBeganCallback_ = std::move(callback); }
    /// The tap: a touch that ends inside.
    void setTouchEndCallback(Callback callback) { touchEndCallback_ = std::move(callback); }
    /// A touch that ends outside, or is cancelled.
    void setTouchCancelCallback(Callback callback) { touchCancelCallback_ = std::move(callback); }
    void executeTouchEndCallback() { notify(touchEndCallback_); }

    bool isTouchEnable() const { return touchEnable_; }
    /// Takes effect when the widget next enters a scene.
    void setSwallow(bool swallow) { swallow_ = swallow; }
    /// Touches outside this world rectangle are ignored; all zero means no limit.
    void setEffectiveRect(const Rect& rect) { effectiveRect_ = rect; }
    /// Limits touches to where `node` is now.
    void setEffectiveNode(const engine::Node* node);

    /// The child with the caption's tag, or null.
    engine::Node* getLabel() const { return node_->getChildByTag(kLabelTag); }

protected:
    explicit Touchable(engine::Node* node) : node_(node) {}
    ~Touchable();

    /// The widget calls these on entering and leaving a scene.
    void startListening();
    void stopListening();

    /// False refuses a touch that has passed every other test.
    virtual bool isTouchValid() { return true; }
    virtual void touchDidBegin(Vec2 location) = 0;
    virtual void touchDidMove(Vec2 location) = 0;
    /// A touch that the system cancels ends as one outside.
    virtual void touchDidEnd(Vec2 location, bool isInside) = 0;
    /// The widget leaves the scene under the finger: it puts its look back, without sound or callback.
    virtual void touchWasAbandoned() = 0;

    /// Whether the point lies where the widget was when the touch began.
    bool isTouchInSide(Vec2 point) const { return absoluteRect_.contains(point); }
    bool isInEffectiveRect(Vec2 point) const { return effectiveRect_ == Rect() || effectiveRect_.contains(point); }
    /// Takes a copy, since a callback may replace itself.
    void notify(Callback callback) const;
    void addCaption(const engine::TTFConfig& font, const std::string& text, Color4B color);
    void setCaptionColor(Color4B color);

    Callback touchBeganCallback_;
    Callback touchEndCallback_;
    Callback touchCancelCallback_;
    bool touchEnable_ = true;
    bool isEnabled_ = true;
    /// 0 follows the scene graph; any other value is a fixed priority.
    int touchPriority_ = 0;

private:
    bool claim(Vec2 location);
    void finish(Vec2 location, bool isInside);
    /// False when no touch was held.
    bool releaseGate();
    void makeAbsoluteRect();

    engine::Node* node_;
    RefPtr<engine::TouchListener> touchListener_;
    Rect effectiveRect_;
    Rect absoluteRect_;
    bool swallow_ = true;
    bool holdsTouch_ = false;
};
