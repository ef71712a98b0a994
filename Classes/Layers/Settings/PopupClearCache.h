#pragma once

#include "BaseClasses/Popup.h"

/// Asks whether the downloaded data should really go, and then clears it.
class PopupClearCache final : public Popup {
public:
    static PopupClearCache* create(std::function<void()> didClearCache) {
        return engine::make<PopupClearCache>(std::move(didClearCache));
    }
    explicit PopupClearCache(std::function<void()> didClearCache) : didClearCache_(std::move(didClearCache)) {}
    bool init() override;

private:
    void didTapBtnExecute();

    std::function<void()> didClearCache_;
};
