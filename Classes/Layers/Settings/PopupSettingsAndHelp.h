#pragma once

#include "BaseClasses/Popup.h"

/// The menu of the settings and the help pages.
class PopupSettingsAndHelp final : public Popup {
public:
    static PopupSettingsAndHelp* create() { return engine::make<PopupSettingsAndHelp>(); }
    bool init() override;

private:
    Node* makeList();
    void showUserSettings();
    void didTapClearCacheButton();
};
