#include "engine/render/TextureCache.h"

#include "engine/actions/Scheduler.h"
#include "engine/base/BackgroundQueue.h"
#include "engine/render/Graphics.h"
#include "engine/render/TextureAtlas.h"
#include "engine/scene/Director.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {

/// The file that a picture is read from: on a screen of more pixels to the point, the picture drawn at that density
/// where there is one.
std::pair<std::string, float> fileFor(const std::string& path) {
    const auto dense = FileUtils::findDensePicture(path, Director::getInstance()->getPixelScale());
    return dense.first.empty() ? std::pair(path, 1.0f) : dense;
}

}  // namespace

TextureCache* TextureCache::getInstance() {
    static TextureCache instance;
    return &instance;
}

TextureCache::TextureCache() = default;
TextureCache::~TextureCache() = default;

Texture* TextureCache::getTextureForKey(const std::string& key) const {
    auto found = textures_.find(key);
    if (found == textures_.end()) found = textures_.find(FileUtils::fullPathForFilename(key));
    return found == textures_.end() ? nullptr : found->second.get();
}

Texture* TextureCache::addImage(const std::string& path) {
    if (Texture* cached = getTextureForKey(path)) return cached;
    if (takeWaiting_) takeWaiting_(path);
    if (Texture* taken = getTextureForKey(path)) return taken;
    const auto [file, density] = fileFor(path);
    Image image;
    image.initWithImageFile(file);
    return addFile(std::move(image), path, density);
}

Texture* TextureCache::addImage(Image&& image, const std::string& key, float density) {
    if (const auto found = textures_.find(key); found != textures_.end()) return found->second;
    Texture* texture = TextureAtlas::getInstance().place(image, density);
    if (!texture && (texture = Texture::create(std::move(image)))) texture->setDensity(density);
    return keep(texture, key);
}

Texture* TextureCache::addImage(TrimmedImage&& picture, const std::string& key, float density) {
    if (const auto found = textures_.find(key); found != textures_.end()) return found->second;
    return keep(TextureAtlas::place(std::move(picture), density), key);
}

Texture* TextureCache::addImage(RefPtr<Texture>&& whole, const std::string& key, float density) {
    if (const auto found = textures_.find(key); found != textures_.end()) return found->second;
    if (whole) whole->setDensity(density);
    return keep(whole, key);
}

Texture* TextureCache::keep(Texture* texture, const std::string& key) {
    if (!texture) return nullptr;
    texture->setName(key);
    textures_[key] = texture;
    return texture;
}

/// A file is kept under its full path, so that a download which hides a shipped file is not mistaken for it.
template <class Picture>
Texture* TextureCache::addFile(Picture&& picture, const std::string& path, float density) {
    const std::string fullPath = FileUtils::fullPathForFilename(path);
    Texture* texture = fullPath.empty() ? nullptr : addImage(std::forward<Picture>(picture), fullPath, density);
    if (texture) texture->setName(path);
    return texture;
}

void TextureCache::addImageAsync(const std::string& path, std::function<void(Texture*)> done) {
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    if (const RefPtr<Texture> cached = getTextureForKey(path)) {
        return scheduler->post([cached, done = std::move(done)] { done(cached); });
    }
    if (!loader_) loader_ = std::make_unique<BackgroundQueue>();
    // `done` is moved along, never copied, so that what it holds is released on the main thread.
    loader_->add([this, scheduler, path, file = fileFor(path), done = std::move(done)]() mutable {
        const auto image = RefPtr<Image>::adopt(new Image);
        image->initWithImageFile(file.first);
        // A picture too large for a shared page is trimmed, or made into its texture, here rather than on the main
        // thread, which only takes it in.
        const bool isLarge = !TextureAtlas::fitsOnASharedPage(*image);
        std::optional<TrimmedImage> trimmed = isLarge ? TextureAtlas::trim(*image) : std::nullopt;
        RefPtr<Texture> whole = isLarge && !trimmed ? Texture::createOwned(std::move(*image)) : nullptr;
        scheduler->post([this, image, trimmed = std::move(trimmed), whole = std::move(whole), path,
                         density = file.second, done = std::move(done)]() mutable {
            if (whole) return done(addFile(std::move(whole), path, density));
            done(trimmed ? addFile(std::move(*trimmed), path, density) : addFile(std::move(*image), path, density));
        });
    });
}

void TextureCache::removeTexture(Texture* texture) {
    std::erase_if(textures_, [texture](const auto& entry) { return entry.second == texture; });
}

void TextureCache::removeUnusedTextures() {
    // Glyphs take places on the same pages as the pictures.
    const std::size_t forgotten = GlyphAtlas::getInstance().forgetUndrawn();
    const auto removed =
        std::erase_if(textures_,
                      [this](const auto& entry) {
                          return entry.second->getReferenceCount() == 1 && !kept_.contains(entry.first);
                      }) +
        forgotten;
    if (removed == 0) return;
    TextureAtlas::getInstance().shrink();
    graphics::releaseDeletedTextures();
}

void TextureCache::keep(const std::string& key) {
    // A file may be cached under its full path too.
    kept_.insert(key);
    kept_.insert(FileUtils::fullPathForFilename(key));
}

void TextureCache::removeAllTextures() {
    textures_.clear();
    kept_.clear();
}

}  // namespace engine
