#pragma once

#include "App/BlockingNoticePopup.h"

/// Tells the player that the server needs a newer app, and leads to it.
class AppUpdatePopup final : public BlockingNoticePopup {
public:
    static AppUpdatePopup* create(const std::string& url) {
        return engine::makeWith<AppUpdatePopup>(&AppUpdatePopup::initWithUrl, url);
    }
    static bool isExist() { return _existFlg; }

    AppUpdatePopup() { _existFlg = true; }
    ~AppUpdatePopup() override { _existFlg = false; }

private:
    bool initWithUrl(const std::string& url);

    static inline bool _existFlg = false;
};
