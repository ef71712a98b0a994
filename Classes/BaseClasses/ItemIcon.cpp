// The one operation of an item record that draws. It lives here so that the models need no widgets.

#include <cmath>

#include "BaseClasses/BaseImage.h"
#include "BaseClasses/BaseSprite.h"
#include "Models/Item/BaseItemModel.h"
#include "engine/render/TextureCache.h"

namespace {

constexpr char kOnFrame[] = " on ";

/// Brings a picture drawn at `density` pixels to the point down to `target`.
void reduceTo(BaseImage& image, float density, float target) {
    image.reduce(static_cast<int>(std::lround(density / target)));
}

}  // namespace

// Under both paths, so that a journey finds the thumbnail by its icon's name.
std::string BaseItemModel::thumbnailKey(const std::string& thumbnailPath, const std::string& framePath) {
    // Without a frame, the thumbnail is the icon alone.
    return framePath.empty() ? thumbnailPath : thumbnailPath + kOnFrame + framePath;
}

std::optional<std::pair<std::string, std::string>> BaseItemModel::picturesOfThumbnailKey(const std::string& key) {
    const std::size_t on = key.find(kOnFrame);
    if (on == std::string::npos) return std::nullopt;
    return std::pair{key.substr(0, on), key.substr(on + std::size(kOnFrame) - 1)};
}

float BaseItemModel::composeOnFrame(BaseImage& frame, float frameDensity, BaseImage& icon, float iconDensity) {
    // Where one of the two has no picture drawn for a denser screen, both are composed at the lesser density.
    const float density = std::min(frameDensity, iconDensity);
    reduceTo(frame, frameDensity, density);
    reduceTo(icon, iconDensity, density);
    frame.drawOver(icon, (frame.getWidth() - icon.getWidth()) / 2, (frame.getHeight() - icon.getHeight()) / 2);
    return density;
}

// The pictures are composed in memory rather than drawn by the graphics card, so that a screen of thumbnails costs no
// drawing while it is built, and the composed picture is kept in the texture cache like any other: the rows and pages
// that show an item again share it, a small one lies on a page of the atlas and shares its draw calls, and it goes with
// the other unused pictures once a change of screen has ended.
BaseSprite* BaseItemModel::createThumbnailImage(const std::string& thumbnailPath, const std::string& framePath) {
    if (framePath.empty()) return BaseSprite::create(thumbnailPath, false);
    auto* cache = engine::TextureCache::getInstance();
    const std::string key = thumbnailKey(thumbnailPath, framePath);
    if (engine::Texture* composed = cache->getTextureForKey(key)) return BaseSprite::createWithTexture(composed);

    BaseImage frame;
    float frameDensity = 1;
    if (!BaseSprite::loadImage(framePath, frame, frameDensity)) return BaseSprite::create(thumbnailPath, false);
    BaseImage icon;
    float iconDensity = frameDensity;
    const bool hasIcon = BaseSprite::loadImage(thumbnailPath, icon, iconDensity);

    if (!hasIcon) {
        // Not kept, so that a missing icon is looked for again next time, as a missing file is.
        const float density = std::min(frameDensity, iconDensity);
        reduceTo(frame, frameDensity, density);
        engine::Texture* alone = engine::Texture::create(frame);
        alone->setDensity(density);
        return BaseSprite::createWithTexture(alone);
    }
    const float density = composeOnFrame(frame, frameDensity, icon, iconDensity);
    return BaseSprite::createWithTexture(cache->addImage(std::move(frame), key, density));
}
