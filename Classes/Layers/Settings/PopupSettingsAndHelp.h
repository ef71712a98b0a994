#pragma once

#include "BaseClasses/Popup.h"

class Navigator;

/// The menu of the settings and the help pages.
class PopupSettingsAndHelp final : public Popup {
public:
    /// `scene` is the navigator of the frame that opens it, which clearing the cache takes back to the title.
    static PopupSettingsAndHelp* create(Navigator* scene) { return engine::make<PopupSettingsAndHelp>(scene); }
    explicit PopupSettingsAndHelp(Navigator* scene);
    bool init() override;

private:
    Node* makeList();
    void showUserSettings();
    void didTapClearCacheButton();

    WeakPtr<Navigator> scene_;
};
