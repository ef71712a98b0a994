#pragma once

#include "BaseClasses/BaseLayer.h"
#include "ScreenKit/StackControls.h"

class BaseLabel;
class GlobalNavigation;
class KRTButton;
class Popup;
class StatusArea;

/// The frame over every screen: the status area with the menu button, the title bar, and the bottom navigation.
/// Each show and hide takes over from any that is still moving the same part.
class LayerCommon final : public BaseLayer, public StackControls {
public:
    static constexpr float kStatusHeight = 90;
    static constexpr float kTitleBarHeight = 70;
    static constexpr float kNavigationHeight = 90;

    static LayerCommon* createWithParentScene(SceneMain* scene) { return engine::make<LayerCommon>(scene); }
    explicit LayerCommon(SceneMain* scene) : parentScene_(scene) {}
    bool init() override;

    SceneMain* getParentScene() override { return parentScene_; }
    StatusArea* getStatusArea() const { return statusArea_; }
    Node* getTitleBar() const { return titleBar_; }
    GlobalNavigation* getGlobalNavigation() const { return navigation_; }
    /// Whether a part is still sliding in or out.
    bool isMoving() const;

    void showAllCommons(bool animated);
    void hideAllCommons(bool animated);
    void showStatusAreaAndTitleBar(bool animated);
    /// Also disables the back button, until it is shown again.
    void hideStatusAreaAndTitleBar(bool animated);

    /// The menu button comes with it once the tutorial is over.
    void showStatusArea(bool animated);
    void hideStatusArea(bool animated);
    void updateStatusArea(bool animated);
    void updateSelectCharacterImage();

    void showMenuEnable(bool isEnabled);
    void showMenuEffect(bool isShown);
    /// Counts the menu's news again in the next frame, once however often it is asked, since answers that change
    /// them are stored in a frame of their own, often several together.
    void updateMenuNotReadCount();

    void showTitleBar(bool animated);
    void hideTitleBar(bool animated);
    void setTitle(const std::string& title);
    void showTitleBarBackButton(bool animated);
    void hideTitleBarBackButton(bool animated);

    void showGlobalNavigation(bool animated);
    void hideGlobalNavigation(bool animated);

    /// Closes the popup, and changes the screen once it has gone.
    void removePopupAndTransition(Popup* popup, LayerType type);

private:
    void addTitleBar();
    void addMenuButton();
    void onPushMenuButton();
    void raiseStatusArea(float height, bool animated);
    Vec2 topLeft() const { return {0, getLayerSize().height}; }
    Vec2 menuButtonHome() const;
    void countMenuNotices();

    SceneMain* parentScene_;
    StatusArea* statusArea_ = nullptr;
    KRTButton* menuButton_ = nullptr;
    Node* titleBar_ = nullptr;
    BaseLabel* titleLabel_ = nullptr;
    KRTButton* backButton_ = nullptr;
    GlobalNavigation* navigation_ = nullptr;
    bool isStatusShown_ = true;
};
