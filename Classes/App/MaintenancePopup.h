/*
 * Builds a blocking notice from the maintenance layout, and lets callers ask whether one exists
 * without holding it.
 */
#pragma once

#include "App/BlockingNoticePopup.h"
#include "layouts/shell/shell.h"

/// Tells the player that the server is under maintenance.
class MaintenancePopup final : public BlockingNoticePopup {
public:
    static MaintenancePopup* create(const std::string& title, const std::string& message, const std::string& script) {
        return engine::makeWith<MaintenancePopup>(&MaintenancePopup::initNotice<layout::shell::Maintenance>, title,
                                                  message, script);
    }
    static bool isExist() { return _existFlg; }

    MaintenancePopup() { _existFlg = true; }
    ~MaintenancePopup() override { _existFlg = false; }

private:
    // Set by the constructor, before the notice is laid out, and cleared only on destruction, not
    // on hiding.
    static inline bool _existFlg = false;
};
