#pragma once

#include "ScreenKit/GlobalNavigationButtonType.h"
#include "UtilClasses/Prelude.h"

class GlobalNavigationButton;

/// The frame over every screen as a screen sees it: the status area with the menu button, the title bar and the
/// bottom navigation, each shown, hidden and filled. The app's frame (`LayerCommon`) implements it.
class CommonFrame {
public:
    static constexpr float kStatusHeight = 90;
    static constexpr float kTitleBarHeight = 70;
    static constexpr float kNavigationHeight = 90;

    virtual void showAllCommons(bool animated) = 0;
    virtual void hideAllCommons(bool animated) = 0;
    virtual void showStatusAreaAndTitleBar(bool animated) = 0;
    virtual void hideStatusAreaAndTitleBar(bool animated) = 0;

    virtual void showStatusArea(bool animated) = 0;
    virtual void hideStatusArea(bool animated) = 0;
    virtual void updateStatusArea(bool animated) = 0;
    virtual void updateSelectCharacterImage() = 0;

    virtual void showMenuEnable(bool isEnabled) = 0;
    virtual void showMenuEffect(bool isShown) = 0;
    virtual void updateMenuNotReadCount() = 0;

    virtual void showTitleBar(bool animated) = 0;
    virtual void hideTitleBar(bool animated) = 0;
    virtual void setTitle(const std::string& title) = 0;
    virtual void showTitleBarBackButton(bool animated) = 0;
    virtual void hideTitleBarBackButton(bool animated) = 0;

    virtual void showGlobalNavigation(bool animated) = 0;
    virtual void hideGlobalNavigation(bool animated) = 0;
    virtual void showGlobalNavigationButtonBatch(GlobalNavigationButtonType button, int count) = 0;
    virtual void showGlobalNavigationButtonEnable(GlobalNavigationButtonType button, bool isEnabled) = 0;
    virtual void showGlobalNavigationButtonEffect(GlobalNavigationButtonType button, bool isShown) = 0;
    virtual GlobalNavigationButton* getGlobalNavigationButton(GlobalNavigationButtonType button) = 0;

protected:
    ~CommonFrame() = default;
};
