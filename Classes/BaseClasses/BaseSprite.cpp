#include "BaseClasses/BaseSprite.h"

#include <unordered_set>

#include "BaseClasses/BaseImage.h"
#include "BaseClasses/MakeWithInit.h"
#include "BuildSettings.h"
#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/PathPatterns.h"
#include "UtilClasses/Platform/AdSDKSender.h"
#include "UtilClasses/StrUtils.h"
#include "engine/actions/Scheduler.h"
#include "engine/base/BackgroundQueue.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureAtlas.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

using engine::Texture;

namespace {

bool isEnciphered(const std::string& path) {
    static const PathPatterns patterns(BaseSprite::getEncryptDataRegexList());
    return patterns.matches(path);
}

void reportFailure(const char* kind, const std::string& path) {
    AdSDKSender::sendGoogleAnalytics("System", kind, path, 1);
}

/// On a screen of twice the pixels to the point, the picture drawn at twice the size, where there is one.
std::pair<engine::Bytes, float> readPicture(const std::string& path, float pixelScale) {
    if (const auto [dense, density] = engine::FileUtils::findDensePicture(path, pixelScale); !dense.empty()) {
        if (engine::Bytes bytes = engine::FileUtils::getDataFromFile(dense); !bytes.empty()) return {bytes, density};
    }
    return {engine::FileUtils::getDataFromFile(path), 1.0f};
}

enum class Decoding { Done, NotFound, NotRead };

/// Reads, deciphers and decodes a picture; safe on any thread.
Decoding decodePicture(const std::string& path, float pixelScale, BaseImage& image, float& density) {
    engine::Bytes bytes;
    std::tie(bytes, density) = readPicture(path, pixelScale);
    if (bytes.empty()) return Decoding::NotFound;
    if (isEnciphered(path)) {
        bytes = CommonUtility::decryptByAES(settings::kResourceKey, settings::kResourceIv, bytes);
    }
    return image.initWithImageData(bytes.data(), bytes.size()) ? Decoding::Done : Decoding::NotRead;
}

/// The paths being decoded ahead; main thread only.
std::unordered_set<std::string>& prefetching() {
    static std::unordered_set<std::string> paths;
    return paths;
}

}  // namespace

BaseSprite* BaseSprite::create(const std::string& path, bool useSpriteFrame) {
    return makeWithInit<BaseSprite>(path, useSpriteFrame);
}

BaseSprite* BaseSprite::createWithTexture(Texture* texture) {
    auto* sprite = engine::make<BaseSprite>();
    return sprite->initWithTexture(texture) ? sprite : nullptr;
}

const std::vector<std::string>& BaseSprite::getEncryptDataRegexList() {
    static const std::vector<std::string> patterns = {"chara/thumbnail/.+", "chara/thumbnail/.+/.+",
                                                      "event_chara/thumbnail/.+", "story/\\d+/thumbnail/.+",
                                                      "still/thumbnail/.+"};
    return patterns;
}

Texture* BaseSprite::getTextureFromFile(const std::string& path) {
    if (path.empty()) return nullptr;
    auto* cache = engine::TextureCache::getInstance();
    if (Texture* cached = cache->getTextureForKey(path)) return cached;

    BaseImage image;
    float density = 1;
    return loadImage(path, image, density) ? cache->addImage(std::move(image), path, density) : nullptr;
}

bool BaseSprite::loadImage(const std::string& path, BaseImage& image, float& density) {
    if (path.empty()) return false;
    switch (decodePicture(path, engine::Director::getInstance()->getPixelScale(), image, density)) {
        case Decoding::NotFound: reportFailure("FileNotFoundError", path); return false;
        case Decoding::NotRead: reportFailure("FileNotReadError", path); return false;
        case Decoding::Done: return true;
    }
    return false;
}

void BaseSprite::prefetch(const std::vector<std::string>& paths, std::function<void()> done) {
    // One worker takes the pictures in turn, and each posts its upload before the next begins, so `done` comes last.
    static engine::BackgroundQueue decoder;
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    const float pixelScale = engine::Director::getInstance()->getPixelScale();
    // What this call uploads is held until `done` has run, so that the end of a change of screen meanwhile, which
    // lets go of the pictures that only the cache holds, does not take them. Only `done` owns the list, and it runs
    // after the uploads, on the main thread, like them.
    const auto held = done ? std::make_shared<std::vector<RefPtr<Texture>>>() : nullptr;
    for (const std::string& path : paths) {
        if (path.empty() || engine::TextureCache::getInstance()->getTextureForKey(path)) continue;
        if (!prefetching().insert(path).second) continue;
        decoder.add([path, scheduler, pixelScale, holder = held.get()] {
            auto image = RefPtr<BaseImage>::adopt(new BaseImage);
            float density = 1;
            if (decodePicture(path, pixelScale, *image, density) != Decoding::Done) image = nullptr;
            // A figure waits for the main thread as the part that shows, not as its whole canvas, which no one else
            // holds and so may go here.
            std::optional<engine::TrimmedImage> trimmed = image ? engine::TextureAtlas::trim(*image) : std::nullopt;
            if (trimmed) image = nullptr;
            // Only the main thread uploads and touches the cache.
            scheduler->post([path, density, holder, image = std::move(image), trimmed = std::move(trimmed)]() mutable {
                prefetching().erase(path);
                auto* cache = engine::TextureCache::getInstance();
                if ((!image && !trimmed) || cache->getTextureForKey(path)) return;
                Texture* texture = trimmed ? cache->addImage(std::move(*trimmed), path, density)
                                           : cache->addImage(std::move(*image), path, density);
                if (holder && texture) holder->emplace_back(texture);
            });
        });
    }
    if (!done) return;
    std::function<void()> finish = [held, done = std::move(done)] { done(); };
    decoder.add([scheduler, finish = std::move(finish)]() mutable { scheduler->post(std::move(finish)); });
}

std::vector<RefPtr<Texture>> BaseSprite::cached(const std::vector<std::string>& paths) {
    std::vector<RefPtr<Texture>> textures;
    for (const std::string& path : paths) {
        if (Texture* texture = engine::TextureCache::getInstance()->getTextureForKey(path))
            textures.emplace_back(texture);
    }
    return textures;
}

void BaseSprite::keepDecoded(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) engine::TextureCache::getInstance()->keep(path);
    prefetch(paths);
}

bool BaseSprite::init(const std::string& path, bool useSpriteFrame) {
    LOG("画像読み込み: %s", path.c_str());
    if (useSpriteFrame && !path.empty()) {
        auto* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(StrUtils::getFileName(path));
        if (frame) return initWithSpriteFrame(frame);
    }
    return BaseSprite::init(getTextureFromFile(path));
}

bool BaseSprite::init(Texture* texture) {
    isSpriteFrame_ = false;
    Sprite::initWithTexture(texture);
    return true;
}

void BaseSprite::changeTo(const std::string& path) {
    if (isSpriteFrame_ && setSpriteFrame(StrUtils::getFileName(path))) return;
    Texture* texture = getTextureFromFile(path);
    if (!texture) LOG("画像を読み込めませんでした: %s", path.c_str());
    changeTo(texture);
}

void BaseSprite::changeTo(Texture* texture) {
    if (!texture) return;
    setTexture(texture);
    setTextureRect({{}, texture->getContentSize()});
}

void BaseSprite::setTexture(const std::string& path) {
    Texture* texture = getTextureFromFile(path);
    if (!texture) LOG("テクスチャを取得できませんでした");
    changeTo(texture);
}
