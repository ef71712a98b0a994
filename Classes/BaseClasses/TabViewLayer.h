#pragma once

#include <optional>

#include "UtilClasses/Prelude.h"
#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"

/// A row of equally wide tabs that slides under the finger and settles on one of them. The screen places tab i at
/// i times the tab width, and gives this layer the size of one tab.
class TabViewLayer : public engine::Layer {
public:
    static TabViewLayer* create() { return engine::make<TabViewLayer>(); }
    /// For trying the widget on its own.
    static engine::Scene* wrapInScene();

    bool init() override;

    void addTab(Node* tab);
    /// Null when the index is out of range.
    Node* getTab(int index) const { return index >= 0 && index < getTabsCount() ? tabs_[index].get() : nullptr; }
    int getTabsCount() const { return static_cast<int>(tabs_.size()); }
    float getTabWidth() const { return tabs_.empty() ? 0 : tabs_.front()->getContentSize().width; }
    /// The tab on show, or being moved to.
    int getSelectedIndex() const { return selectedIndex_; }

    /// Ignored while a move runs.
    void goToTab(int index, float seconds);
    /// Runs no callback.
    void goToTabWithoutAnimation(int index);

    void setIsEnableToScroll(bool isEnabled) { isEnableToScroll_ = isEnabled; }
    /// Runs when `goToTab` starts a move.
    void setStartAnimationCallback(std::function<void()> callback) { startAnimationCallback_ = std::move(callback); }
    /// Runs when a move or a swipe has reached another tab.
    void setEndAnimationCallback(std::function<void()> callback) { endAnimationCallback_ = std::move(callback); }
    /// Runs when a touch ends without having moved the tabs.
    void setTouchEndCallback(std::function<void()> callback) { touchEndCallback_ = std::move(callback); }

    /// A short drag changes the tab when it is quicker than the time and longer than the distance.
    double getTimeThresholdForFlick() const { return timeThresholdForFlick_; }
    void setTimeThresholdForFlick(double seconds) { timeThresholdForFlick_ = seconds; }
    float getDistanceThresholdForFlick() const { return distanceThresholdForFlick_; }
    void setDistanceThresholdForFlick(float distance) { distanceThresholdForFlick_ = distance; }

private:
    struct Drag {
        /// The layer's x when the touch began.
        float startX = 0;
        /// When the finger first moved.
        std::optional<double> moveStartTime;
    };

    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded();
    void onTouchCancelled();
    /// Slides from where a drag has ended to the tab `step` places from the one it started on.
    void settle(const Drag& drag, int step);
    float getMinX() const { return -getTabWidth() * (getTabsCount() - 1); }
    Vec2 boundLayerPos(Vec2 position) const;
    bool isTouchInSide(Vec2 point) const;

    double timeThresholdForFlick_ = 0.25;
    float distanceThresholdForFlick_ = 60;
    Children tabs_;
    std::optional<Drag> drag_;
    bool isAnimating_ = false;
    bool isEnableToScroll_ = true;
    int selectedIndex_ = 0;
    std::function<void()> startAnimationCallback_;
    std::function<void()> endAnimationCallback_;
    std::function<void()> touchEndCallback_;
};
