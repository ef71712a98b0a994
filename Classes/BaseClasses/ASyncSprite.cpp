#include "BaseClasses/ASyncSprite.h"

#include "BaseClasses/BaseImage.h"
#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/StrUtils.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Scheduler.h"
#include "engine/base/BackgroundQueue.h"
#include "engine/net/HttpClient.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace act = engine::act;
using engine::FileUtils;

namespace {

/// These serve as z-orders too.
enum Tag { kLoadingPlate = 101, kLoadingIcon = 102 };

constexpr char kPlateImage[] = "common/loading/icon/common_loading_icon_background.png";
constexpr float kPlateSide = 64;
constexpr int kIconFrameCount = 8;
constexpr float kIconFrameSeconds = 0.1f;
constexpr float kIconScale = 0.4f;
constexpr int kCacheSeconds = 600;

std::string cachePathOf(const std::string& url) {
    return CommonUtility::getCachePath() + StrUtils::urlEncode(url);
}

/// On a worker: creating a file can take the main thread a frame's time on a busy disk.
void writeCacheFile(const std::string& path, const std::string& url, const std::string& bytes) {
    if (!FileUtils::writeFile(path, bytes)) LOG("failed to open distination file(%s)", url.c_str());
}

engine::Sprite* makeSpinner() {
    std::vector<std::string> frames;
    for (int frame = 1; frame <= kIconFrameCount; ++frame) {
        frames.push_back(engine::format("common/loading/icon/common_loading_icon_%d.png", frame));
    }
    auto* icon = engine::Sprite::create();
    icon->setScale(kIconScale);
    icon->runAction(act::repeatForever(act::animate(frames, kIconFrameSeconds, true)));
    return icon;
}

}  // namespace

ASyncSprite* ASyncSprite::create(const std::string& url, Size size, bool useCache) {
    return engine::makeWith<ASyncSprite>(&ASyncSprite::initWithUrl, url, size, useCache);
}

bool ASyncSprite::initWithUrl(const std::string& url, Size size, bool useCache) {
    if (!BaseSprite::init("", false)) return false;
    setIsCache(useCache);
    loadImage(url, size);
    return true;
}

void ASyncSprite::loadImage(const std::string& url, Size size) {
    setUrl(url);
    displaySize_ = size;
    removeChildByTag(kLoadingPlate);
    if (!showCachedImage() && showLoadingIcon()) getImage(url);
}

bool ASyncSprite::showCachedImage() {
    if (!isCache_ || url_.empty()) return false;
    const std::string path = cachePathOf(url_);
    if (FileUtils::getModificationTime(path) + kCacheSeconds < CommonUtility::getClientTime()) return false;
    if (engine::Texture* texture = engine::TextureCache::getInstance()->getTextureForKey(path)) {
        showPicture(texture);
        return true;
    }
    // Decoded on a worker, as a download is, and shown in a later frame; nothing shows meanwhile, not even the
    // picture of an address before.
    showTexture(nullptr);
    setContentSize(displaySize_);
    setScale(1);
    prefetch({path}, engine::guarded(this, [this, url = url_, path] {
                 if (url != url_) return;
                 if (engine::Texture* texture = getTextureFromFile(path)) return showPicture(texture);
                 if (showLoadingIcon()) getImage(url);
             }));
    return true;
}

bool ASyncSprite::showLoadingIcon() {
    engine::Texture* texture = getTextureFromFile(kPlateImage);
    showTexture(texture);
    setContentSize(displaySize_);
    setScale(1);
    if (!texture) {
        LOG("Textureの読込みに失敗しました（%s）", kPlateImage);
        return false;
    }
    auto* plate = Sprite::createWithTexture(texture);
    plate->setScale(displaySize_.width / kPlateSide, displaySize_.height / kPlateSide);
    plate->setAnchorPoint(anchor::kBottomLeft);
    addChild(plate, kLoadingPlate, kLoadingPlate);

    auto* icon = makeSpinner();
    icon->setPosition(plate->getContentSize().center());
    plate->addChild(icon, kLoadingIcon, kLoadingIcon);
    return true;
}

void ASyncSprite::getImage(const std::string& url) {
    engine::httpGet(url, [self = RefPtr<ASyncSprite>(this)](const engine::HttpResponse& response) {
        self->onHttpRequestCompleted(response);
    });
}

void ASyncSprite::onHttpRequestCompleted(const engine::HttpResponse& response) {
    if (!response.isSucceeded()) {
        LOG("%s", response.status == 0 ? "No Response." : "Http request failed.");
        return;
    }
    // A large picture took the main thread a frame's time to decode.
    static engine::BackgroundQueue decoder;
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    const std::string cachePath = isCache_ ? cachePathOf(response.url) : std::string();
    decoder.add([self = RefPtr<ASyncSprite>(this), scheduler, response, cachePath]() mutable {
        BaseImage image;
        RefPtr<engine::Texture> texture = image.initWithImageData(response.body.data(), response.body.size())
                                              ? engine::Texture::createOwned(std::move(image))
                                              : nullptr;
        const std::string url = response.url;
        const std::string bytes = cachePath.empty() ? std::string() : response.body;
        // The sprite goes with the picture, so that both are released on the main thread.
        scheduler->post([self = std::move(self), texture = std::move(texture), response = std::move(response)] {
            if (texture) self->showDownloaded(response, texture.get());
        });
        if (cachePath.empty()) return;
        writeCacheFile(cachePath, url, bytes);
        // The texture of the file's former content must not be found again.
        scheduler->post([cachePath] { engine::TextureCache::getInstance()->removeTextureForKey(cachePath); });
    });
}

void ASyncSprite::showDownloaded(const engine::HttpResponse& response, engine::Texture* texture) {
    // A table row may have been given to another player meanwhile.
    if (response.url != url_) return;

    texture->setName(url_);
    if (getParent()) setOpacity(getParent()->getOpacity());
    showPicture(texture);
}

void ASyncSprite::showTexture(engine::Texture* texture) {
    const Vec2 anchorPoint = getAnchorPoint();
    Sprite::initWithTexture(texture);
    setAnchorPoint(anchorPoint);
}

void ASyncSprite::showPicture(engine::Texture* texture) {
    showTexture(texture);
    setScale(displaySize_.width / getContentSize().width, displaySize_.height / getContentSize().height);
    removeChildByTag(kLoadingPlate);
    if (delegate_) delegate_->didLoadImage(url_);
}
