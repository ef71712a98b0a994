#pragma once

#include "UtilClasses/Platform/WebViewDelegate.h"
#include "UtilClasses/Prelude.h"

/// The handle of a web page that the device lays over the game. A page still shown goes with its handle.
class WebView : public Ref {
public:
    using Params = WebViewDelegate::Params;

    /// The new view becomes the current one. Nothing is shown yet.
    static WebView* create(const std::string& url, const Rect& rect);

    WebView();
    ~WebView() override;
    /// `rect` is in design points; wide screens shift it by their side band.
    bool init(const std::string& url, const Rect& rect);

    /// The current view is the one that receives page events; null once it is gone.
    static void setWebView(WebView* view);
    static WebView* getWebView();
    /// Whether any view exists, shown or not.
    static bool isExist() { return webviewObjectCounter > 0; }

    void setDelegate(WebViewDelegate* delegate) { delegate_ = delegate; }
    WebViewDelegate* getDelegate() const { return delegate_; }
    long getTag() const { return tag_; }
    /// The page now in the view, which differs from the first one after a link has been followed.
    const std::string& getPageUrl() const { return pageUrl_; }

    void show(bool animated);
    void hide(bool animated);
    bool isShow() const { return isShow_; }

    /// False when the game took the address, true when the page may load it.
    bool shouldStartLoadURL(const std::string& url);
    void didFinishLoad();
    void didFailLoadWithError();

    /// True when the address was an "application://" link.
    virtual bool handleURL(const std::string& url);
    virtual void playBgm(int soundId);
    virtual void playEffect(int soundId);

    /// Both keep empty pieces.
    static Params getParams(const std::string& url);
    static std::vector<std::string> split(const std::string& text, const std::string& delimiter);

private:
    void removeNativeView(bool animated);

    static inline int webviewObjectCounter = 0;

    WeakPtr<WebViewDelegate> delegate_;
    std::string url_;
    std::string pageUrl_;
    Rect rect_;
    int tag_ = 0;
    bool isShow_ = false;
};
