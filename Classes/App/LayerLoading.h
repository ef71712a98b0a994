#pragma once

#include "ScreenKit/LoadingOverlay.h"
#include "UtilClasses/Network/LoadingType.h"

class BaseWebView;
class WebViewDelegate;

namespace engine {
class Label;
}

/// What covers the screen, and swallows every touch, while the player waits: a spinner, a filling heart, or the
/// character kind with its page.
class LayerLoading final : public LoadingOverlay {
public:
    using LoadingType = ::LoadingType;

    static LayerLoading* create(Size size, LoadingType type) { return engine::make<LayerLoading>(size, type); }
    /// Decodes the pictures of the simple and the normal kind, which show on most changes of screen, ahead and keeps
    /// them, so that an overlay never waits for them.
    static void keepPictures();
    /// Of those, lets go of the screenful behind the overlay of a change, which `keepPictures` decodes again.
    static void letGoOfBackdrop();
    LayerLoading(Size size, LoadingType type) : size_(size), type_(type) {}
    ~LayerLoading() override;
    bool init() override;

    // The heart that fills. The simple kind has none.
    void showProgress(bool withNotice) override;
    void hideProgress() override;
    void setProgress(double done, double total) override;

    // The page of the character kind.
    void hideWebView(bool animated) override;
    void setWebViewDelegate(WebViewDelegate* delegate) override;

private:
    void addListeners();
    void showLoadingSimple();
    void showLoadingNormal();
    void showLoadingCharacter();
    /// The screen, in the points of the container at its middle.
    Rect screenFrame() const;
    Node* makeHeart();
    Node* makeNotice();
    void addPercentage(Node* parent, int fontSize);

    Size size_;
    LoadingType type_;
    Node* container_ = nullptr;
    engine::Label* percentage_ = nullptr;
    Node* notice_ = nullptr;
    Node* progressCover_ = nullptr;
    RefPtr<BaseWebView> webView_;
};
