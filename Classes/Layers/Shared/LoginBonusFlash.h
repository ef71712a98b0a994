#pragma once

#include "Animations/Presentbox.h"
#include "BaseClasses/PopupDelegate.h"
#include "engine/scene/Layer.h"

class BaseLayerMain;

class LoginBonusFlashDelegate {
public:
    /// The effect starts, and has been tapped away.
    virtual void startLoginBonusFlash() = 0;
    virtual void finishLoginBonusFlash() = 0;
    /// The popup was left by its button to the calendar, or in any other way.
    virtual void didPushLayerLoginBonus() {}
    virtual void didRemoveLoginBonusPopup() {}

protected:
    ~LoginBonusFlashDelegate() = default;
};

/// What follows a grant of login stamps: an effect, then a popup whose present box throws out each day's item.
class LoginBonusFlash final : public engine::Layer, public PopupDelegate, public PresentboxDelegate {
public:
    /// The days count from 1.
    static LoginBonusFlash* create(std::vector<int> days) { return engine::make<LoginBonusFlash>(std::move(days)); }
    /// Has the server grant the days that are waiting, and then plays their flash on the screen.
    static void grant(BaseLayerMain* screen, LoginBonusFlashDelegate* delegate, std::vector<int> days, bool byItem);
    explicit LoginBonusFlash(std::vector<int> days) : days_(std::move(days)) {}

    /// The delegate is the screen that this is a child of.
    void setDelegate(LoginBonusFlashDelegate* delegate) { delegate_ = delegate; }
    /// The daily form also names tomorrow's reward, and leads to the calendar.
    void showLoginBonusFlash(Size size, bool byItem);

    void startItemAnimation(BaseItemModel* item) override;
    void didFinishItemAnimation() override;
    void popupRemoved(Popup*) override;

private:
    void tell(void (LoginBonusFlashDelegate::*event)());
    void showPopup(bool byItem);

    LoginBonusFlashDelegate* delegate_ = nullptr;
    std::vector<int> days_;
    size_t thrown_ = 0;
    WeakPtr<Popup> popup_;
    WeakPtr<KRTButton> button_;
    bool isPushed_ = false;
};
