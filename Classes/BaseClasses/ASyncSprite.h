#pragma once

#include "BaseClasses/BaseSprite.h"

namespace engine {
struct HttpResponse;
}

class AsyncSpriteDelegate {
public:
    /// The picture is in place.
    virtual void didLoadImage(std::string url) = 0;

protected:
    ~AsyncSpriteDelegate() = default;
};

/// A sprite whose picture comes from the web. It shows a spinner meanwhile, and keeps downloads for ten minutes.
class ASyncSprite : public BaseSprite {
public:
    static ASyncSprite* create(const std::string& url, Size size, bool useCache);

    virtual bool initWithUrl(const std::string& url, Size size, bool useCache);
    /// Shows the picture at `url`, scaled to fill `size`. An answer for an earlier address is no longer shown.
    void loadImage(const std::string& url, Size size);

    AsyncSpriteDelegate* getDelegate() const { return delegate_; }
    void setDelegate(AsyncSpriteDelegate* delegate) { delegate_ = delegate; }
    bool getIsCache() const { return isCache_; }
    void setIsCache(bool isCache) { isCache_ = isCache; }
    const std::string& getUrl() const { return url_; }
    void setUrl(const std::string& url) { url_ = url; }

private:
    bool showCachedImage();
    bool showLoadingIcon();
    void getImage(const std::string& url);
    void onHttpRequestCompleted(const engine::HttpResponse& response);
    void showDownloaded(const engine::HttpResponse& response, engine::Texture* texture);
    void showTexture(engine::Texture* texture);
    void showPicture(engine::Texture* texture);

    WeakPtr<AsyncSpriteDelegate> delegate_;
    bool isCache_ = true;
    std::string url_;
    Size displaySize_;
};
