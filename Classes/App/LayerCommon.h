#pragma once

#include "BaseClasses/BaseLayer.h"
#include "ScreenKit/CommonFrame.h"
#include "ScreenKit/StackControls.h"

class BaseLabel;
class SceneMain;
class GlobalNavigation;
class KRTButton;
class Popup;
class StatusArea;

/// The frame over every screen: the status area with the menu button, the title bar, and the bottom navigation.
/// Each show and hide takes over from any that is still moving the same part.
class LayerCommon final : public BaseLayer, public StackControls, public CommonFrame {
public:
    static LayerCommon* createWithParentScene(SceneMain* scene) { return engine::make<LayerCommon>(scene); }
    explicit LayerCommon(SceneMain* scene) : parentScene_(scene) {}
    bool init() override;

    Navigator* getParentScene() override;
    StatusArea* getStatusArea() const { return statusArea_; }
    Node* getTitleBar() const { return titleBar_; }
    GlobalNavigation* getGlobalNavigation() const { return navigation_; }
    /// Whether a part is still sliding in or out.
    bool isMoving() const;

    void showAllCommons(bool animated) override;
    void hideAllCommons(bool animated) override;
    void showStatusAreaAndTitleBar(bool animated) override;
    /// Also disables the back button, until it is shown again.
    void hideStatusAreaAndTitleBar(bool animated) override;

    /// The menu button comes with it once the tutorial is over.
    void showStatusArea(bool animated) override;
    void hideStatusArea(bool animated) override;
    void updateStatusArea(bool animated) override;
    void updateSelectCharacterImage() override;

    void showMenuEnable(bool isEnabled) override;
    void showMenuEffect(bool isShown) override;
    /// Counts the menu's news again in the next frame, once however often it is asked, since answers that change
    /// them are stored in a frame of their own, often several together.
    void updateMenuNotReadCount() override;

    void showTitleBar(bool animated) override;
    void hideTitleBar(bool animated) override;
    void setTitle(const std::string& title) override;
    void showTitleBarBackButton(bool animated) override;
    void hideTitleBarBackButton(bool animated) override;

    void showGlobalNavigation(bool animated) override;
    void hideGlobalNavigation(bool animated) override;
    void showGlobalNavigationButtonBatch(GlobalNavigationButtonType button, int count) override;
    void showGlobalNavigationButtonEnable(GlobalNavigationButtonType button, bool isEnabled) override;
    void showGlobalNavigationButtonEffect(GlobalNavigationButtonType button, bool isShown) override;
    GlobalNavigationButton* getGlobalNavigationButton(GlobalNavigationButtonType button) override;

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
