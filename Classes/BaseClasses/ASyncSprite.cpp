#include "BaseClasses/ASyncSprite.h"

#include <cmath>
#include <map>
#include <set>
#include <span>

#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/Print.h"
#include "UtilClasses/StrUtils.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Scheduler.h"
#include "engine/base/BackgroundQueue.h"
#include "engine/net/HttpClient.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/PreparedPicture.h"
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

/// Pictures come from other players, so they are decoded near the size at which they are drawn, on a worker, one
/// after another: a picture of 4096 pixels a side would otherwise take 64 MB, and a screen of them several hundred.
engine::BackgroundQueue& decoder() {
    static engine::BackgroundQueue queue;
    return queue;
}

/// The pixels in which a picture of `size` points is drawn.
std::pair<int, int> pixelsOf(Size size) {
    const float scale = engine::Director::getInstance()->getPixelScale();
    return {static_cast<int>(std::ceil(size.width * scale)), static_cast<int>(std::ceil(size.height * scale))};
}

/// On a worker. `image` is left empty when the bytes are no picture, or one too large.
void decodeToFit(std::span<const std::uint8_t> bytes, std::pair<int, int> pixels, const std::string& source,
                 engine::Image& image) {
    const std::string fault = engine::decodeImageToFit(bytes, pixels.first, pixels.second, image);
    if (!fault.empty()) engine::logError("Cannot read %s: %s", source.c_str(), fault.c_str());
}

/// A cached file's picture is kept in the texture cache for each size at which it is drawn, and all go when the file
/// is written anew.
std::map<std::string, std::set<std::string>>& keysOfFiles() {
    static std::map<std::string, std::set<std::string>> keys;
    return keys;
}

std::string textureKeyOf(const std::string& path, std::pair<int, int> pixels) {
    return engine::format("%s@%dx%d", path.c_str(), pixels.first, pixels.second);
}

void forgetTexturesOf(const std::string& path) {
    const auto keys = keysOfFiles().extract(path);
    if (keys.empty()) return;
    for (const std::string& key : keys.mapped()) engine::TextureCache::getInstance()->removeTextureForKey(key);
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
    const std::pair<int, int> pixels = pixelsOf(displaySize_);
    const std::string key = textureKeyOf(path, pixels);
    if (engine::Texture* texture = engine::TextureCache::getInstance()->getTextureForKey(key)) {
        showPicture(texture);
        return true;
    }
    // Decoded on a worker, as a download is, and shown in a later frame; nothing shows meanwhile, not even the
    // picture of an address before.
    showTexture(nullptr);
    setContentSize(displaySize_);
    setScale(1);
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    const auto shown = engine::guarded(this, [this, url = url_, path, key](engine::PreparedPicture& picture) {
        if (url != url_) return;
        engine::Texture* texture =
            picture.isEmpty() ? nullptr : engine::TextureCache::getInstance()->addImage(std::move(picture), key);
        if (texture) {
            keysOfFiles()[path].insert(key);
            return showPicture(texture);
        }
        if (showLoadingIcon()) getImage(url);
    });
    decoder().add([scheduler, path, pixels, shown] {
        engine::Image image;
        decodeToFit(FileUtils::getDataFromFile(path), pixels, path, image);
        auto picture = std::make_shared<engine::PreparedPicture>(engine::PreparedPicture::of(std::move(image)));
        // The sprite goes with the picture, so that both are released on the main thread.
        scheduler->post([shown, picture] { shown(*picture); });
    });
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
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    const std::string cachePath = isCache_ ? cachePathOf(response.url) : std::string();
    decoder().add([self = RefPtr<ASyncSprite>(this), scheduler, response, cachePath,
                   pixels = pixelsOf(displaySize_)]() mutable {
        engine::Image image;
        decodeToFit({reinterpret_cast<const std::uint8_t*>(response.body.data()), response.body.size()}, pixels,
                    response.url, image);
        RefPtr<engine::Texture> texture = image.isEmpty() ? nullptr : engine::Texture::createOwned(std::move(image));
        const std::string url = response.url;
        const std::string bytes = cachePath.empty() ? std::string() : response.body;
        // The sprite goes with the picture, so that both are released on the main thread.
        scheduler->post([self = std::move(self), texture = std::move(texture), response = std::move(response)] {
            if (texture) self->showDownloaded(response, texture.get());
        });
        if (cachePath.empty()) return;
        writeCacheFile(cachePath, url, bytes);
        // The textures of the file's former content must not be found again.
        scheduler->post([cachePath] { forgetTexturesOf(cachePath); });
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
