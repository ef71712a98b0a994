#pragma once

#include "ScreenKit/GlobalNavigationButtonType.h"
#include "UtilClasses/Prelude.h"

class CommonFrame;
class GlobalNavigationButton;

/// The operations of the common frame (see `CommonFrame`), offered alike by the scene and every screen. Each does
/// nothing once the frame is gone.
class FrameControls {
public:
    void showAllCommons(bool animated);
    void hideAllCommons(bool animated);
    void showStatusAreaAndTitleBar(bool animated);
    void hideStatusAreaAndTitleBar(bool animated);

    void showStatusArea(bool animated);
    void hideStatusArea(bool animated);
    void updateStatusArea(bool animated);
    void updateSelectCharacterImage();

    void showMenuEnable(bool isEnabled);
    void showMenuEffect(bool isShown);
    void updateMenuNotReadCount();

    void showTitleBar(bool animated);
    void hideTitleBar(bool animated);
    void setTitle(const std::string& title);
    void showTitleBarBackButton(bool animated);
    void hideTitleBarBackButton(bool animated);

    void showGlobalNavigation(bool animated);
    void hideGlobalNavigation(bool animated);
    void showGlobalNavigationButtonBatch(GlobalNavigationButtonType button, int count);
    void showGlobalNavigationButtonEnable(GlobalNavigationButtonType button, bool isEnabled);
    void showGlobalNavigationButtonEffect(GlobalNavigationButtonType button, bool isShown);
    GlobalNavigationButton* getGlobalNavigationButton(GlobalNavigationButtonType button);

protected:
    ~FrameControls() = default;

    /// Null once the scene, and its frame, are gone.
    virtual CommonFrame* getCommonFrame() = 0;
};
