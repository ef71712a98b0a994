#pragma once

#include "BaseClasses/Popup.h"

/// The player's settings. Every change is stored the moment it is made.
class PopupUserSettings final : public Popup {
public:
    /// `didClearCache` runs after the player has cleared the cache, which closes this popup.
    static PopupUserSettings* create(std::function<void()> didClearCache) {
        return engine::make<PopupUserSettings>(std::move(didClearCache));
    }
    explicit PopupUserSettings(std::function<void()> didClearCache) : didClearCache_(std::move(didClearCache)) {}
    bool init() override;

private:
    void didTapBtnClearCache();

    std::function<void()> didClearCache_;
};
