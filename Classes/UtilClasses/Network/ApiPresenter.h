#pragma once

#include <string>

#include "UtilClasses/Network/LoadingType.h"

/// What the API client needs of the screens. The shell installs one with `KRTHttpClientApi::setPresenter`.
class ApiPresenter {
public:
    virtual ~ApiPresenter() = default;

    /// The overlay and the popups are asked for only while this is true.
    virtual bool isMainSceneRunning() = 0;
    virtual void showLoadingLayer(bool animated, LoadingType type) = 0;
    virtual void hideLoadingLayer(bool animated, LoadingType type) = 0;

    virtual bool hasMaintenancePopup() = 0;
    virtual void showMaintenancePopup(const std::string& title, const std::string& message,
                                      const std::string& script) = 0;
    virtual bool hasAppUpdatePopup() = 0;
    virtual void showAppUpdatePopup(const std::string& url) = 0;
};
