/*
 * A blocking notice whose title and texts come from the caller, with a class-wide flag that lets
 * other code ask whether such a popup exists.
 */
#pragma once

#include "Layers/Shell/BlockingNoticePopup.h"

/// Tells the player that the server is under maintenance.
class MaintenancePopup final : public BlockingNoticePopup {
public:
    static MaintenancePopup* create(const std::string& title, const std::string& message, const std::string& script) {
        constexpr Look kLook{.height = 600, .textY = 320, .textMargin = 30, .narratorY = 100};
        return engine::makeWith<MaintenancePopup>(&MaintenancePopup::initNotice, kLook, title, message, script);
    }
    static bool isExist() { return _existFlg; }

    // The flag follows the object's life, so it is already set before `initNotice` runs, whether
    // or not the popup is on screen.
    MaintenancePopup() { _existFlg = true; }
    ~MaintenancePopup() override { _existFlg = false; }

private:
    static inline bool _existFlg = false;
};
