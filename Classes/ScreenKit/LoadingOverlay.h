#pragma once

#include "BaseClasses/BaseLayer.h"

class WebViewDelegate;

/// What covers the screen, and swallows every touch, while the player waits, as a screen drives it. The scene makes
/// one of the app's kind (`LayerLoading`) for the screen that asks.
class LoadingOverlay : public BaseLayer {
public:
    static constexpr int kZOrder = 10000;

    // The heart that fills. The simple kind has none.
    virtual void showProgress(bool withNotice) = 0;
    virtual void hideProgress() = 0;
    virtual void setProgress(double done, double total) = 0;

    // The page of the character kind.
    virtual void hideWebView(bool animated) = 0;
    virtual void setWebViewDelegate(WebViewDelegate* delegate) = 0;
};
