#include "engine/render/TextureCache.h"

#include <algorithm>

#include "engine/actions/Scheduler.h"
#include "engine/base/BackgroundQueue.h"
#include "engine/render/Graphics.h"
#include "engine/render/TextureAtlas.h"
#include "engine/scene/Director.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {

/// What a share of `removeUnusedTexturesInTurn` lets go of, at least one picture or glyph: about a screenful of
/// pixels, which the graphics driver gives back to the system as they go, and no more pictures and glyphs than this,
/// since each that goes from a page has the page forget what lay in its place.
constexpr std::size_t kPixelsAFrame = 640 * 1136;
constexpr std::size_t kMostAFrame = 32;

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

TextureCache::TextureCache() {
    TextureAtlas::getInstance().setLetGoOfUnused([this] { return removeUnusedSmallPictures(); });
}
TextureCache::~TextureCache() = default;

Texture* TextureCache::getTextureForKey(const std::string& key) const {
    if (const auto found = textures_.find(key); found != textures_.end()) return found->second.get();
    // A file may be cached under its full path too, which is that of the first folder that has it. The folders are
    // asked only when the picture is cached under one of them, so that a picture not yet cached, as most that are
    // asked for are, costs no look at the disk.
    if (key.empty() || key.starts_with('/')) return nullptr;
    const std::vector<std::string> folders = FileUtils::searchFolders();
    if (std::ranges::none_of(folders, [&](const std::string& folder) { return textures_.contains(folder + key); }))
        return nullptr;
    const auto found = textures_.find(FileUtils::fullPathForFilename(key));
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

Texture* TextureCache::addImage(PreparedPicture&& picture, const std::string& key, float density) {
    if (picture.trimmed) return addImage(std::move(*picture.trimmed), key, density);
    if (!picture.bordered) return addImage(std::move(picture.whole), key, density);
    if (const auto found = textures_.find(key); found != textures_.end()) return found->second;
    return keep(TextureAtlas::getInstance().place(std::move(*picture.bordered), density), key);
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
        Image image;
        image.initWithImageFile(file.first);
        // Made ready here, so that the main thread only takes it in.
        scheduler->post([this, picture = PreparedPicture::of(std::move(image)), path, density = file.second,
                         done = std::move(done)]() mutable { done(addFile(std::move(picture), path, density)); });
    });
}

bool TextureCache::canLoadAgain(const Texture& texture) const {
    return !TextureAtlas::fitsOnASharedPage(texture.getPixelsWide(), texture.getPixelsHigh()) &&
           !texture.getName().empty() && getTextureForKey(texture.getName()) == &texture;
}

void TextureCache::removeTexture(Texture* texture) {
    std::erase_if(textures_, [texture](const auto& entry) { return entry.second == texture; });
}

bool TextureCache::isUnused(const std::string& key, const Texture& texture) const {
    return texture.getReferenceCount() == 1 && !kept_.contains(key);
}

void TextureCache::removeUnusedTextures(PageSizes pageSizes) {
    // This does the whole of a round on its way.
    unusedInTurn_.clear();
    isRoundStarting_ = false;
    shrinksPagesInRound_ = false;
    // Glyphs take places on the same pages as the pictures.
    const std::size_t forgotten = GlyphAtlas::getInstance().forgetUndrawn() + std::exchange(removedInRound_, 0);
    afterRemoving(std::erase_if(textures_, [this](const auto& entry) { return isUnused(entry.first, *entry.second); }) +
                      forgotten,
                  pageSizes == PageSizes::Shrink);
}

bool TextureCache::removeUnusedSmallPictures() {
    const std::size_t removed = std::erase_if(textures_, [this](const auto& entry) {
        const Texture& texture = *entry.second;
        return TextureAtlas::fitsOnASharedPage(texture.getPixelsWide(), texture.getPixelsHigh()) && texture.getPage() &&
               isUnused(entry.first, texture);
    });
    if (removed > 0) graphics::releaseDeletedTextures();
    return removed > 0;
}

void TextureCache::afterRemoving(std::size_t removed, bool shrinksPages) {
    if (shrinksPages) TextureAtlas::getInstance().shrink();
    if (removed > 0) graphics::releaseDeletedTextures();
}

void TextureCache::removeUnusedTexturesInTurn(PageSizes pageSizes) {
    unusedInTurn_.clear();
    // Started again, the round still shrinks them if the call that it takes over asked.
    shrinksPagesInRound_ = shrinksPagesInRound_ || pageSizes == PageSizes::Shrink;
    isRoundStarting_ = true;
    roundFrame_ = Director::getInstance()->getFrameCount();
    // A post runs in its frame or the next, unless the director was reset and dropped it.
    const bool isPosted = sharePostedAt_ && roundFrame_ <= *sharePostedAt_ + 1;
    if (!isPosted) postShare();
}

void TextureCache::postShare() {
    sharePostedAt_ = Director::getInstance()->getFrameCount();
    Director::getInstance()->getScheduler()->post([this] {
        sharePostedAt_.reset();
        removeShare();
    });
}

void TextureCache::removeShare() {
    GlyphAtlas& glyphs = GlyphAtlas::getInstance();
    if (!isRoundStarting_ && unusedInTurn_.empty() && glyphs.countListed() == 0) return;
    // Not in the frame that asked, which has its own work.
    if (Director::getInstance()->getFrameCount() <= roundFrame_) return postShare();
    if (std::exchange(isRoundStarting_, false)) {
        // Glyphs take places on the same pages as the pictures.
        glyphs.listUndrawn();
        for (const auto& [key, texture] : textures_) {
            if (isUnused(key, *texture)) unusedInTurn_.push_back(key);
        }
    }
    // The glyphs first, then the pictures.
    const std::size_t listed = glyphs.countListed();
    removedInRound_ += glyphs.forgetListed(kMostAFrame);
    std::size_t count = listed - glyphs.countListed(), pixels = 0;
    while (!unusedInTurn_.empty() && count < kMostAFrame) {
        const auto found = textures_.find(unusedInTurn_.back());
        if (found == textures_.end() || !isUnused(found->first, *found->second)) {
            unusedInTurn_.pop_back();
            continue;
        }
        const std::size_t size = std::max<std::size_t>(1, static_cast<std::size_t>(found->second->getPixelsWide()) *
                                                              static_cast<std::size_t>(found->second->getPixelsHigh()));
        if (pixels > 0 && pixels + size > kPixelsAFrame) break;
        unusedInTurn_.pop_back();
        pixels += size;
        ++count;
        textures_.erase(found);
        ++removedInRound_;
    }
    if (!unusedInTurn_.empty() || glyphs.countListed() > 0) return postShare();
    afterRemoving(std::exchange(removedInRound_, 0), std::exchange(shrinksPagesInRound_, false));
}

void TextureCache::keep(const std::string& key) {
    // A file may be cached under its full path too.
    kept_.insert(key);
    kept_.insert(FileUtils::fullPathForFilename(key));
}

void TextureCache::removeAllTextures() {
    unusedInTurn_.clear();
    isRoundStarting_ = false;
    shrinksPagesInRound_ = false;
    // As the director is reset, which drops what was posted.
    sharePostedAt_.reset();
    textures_.clear();
    kept_.clear();
}

}  // namespace engine
