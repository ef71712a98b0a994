#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/PreparedPicture.h"
#include "engine/render/Texture.h"
#include "engine/render/TrimmedImage.h"

namespace engine {

class BackgroundQueue;

/// Keeps textures by key, so that a picture is decoded once. Main thread only.
class TextureCache {
public:
    static TextureCache* getInstance();

    /// The texture under `key`, else the one under the full path of the file `key`; null when there is neither.
    Texture* getTextureForKey(const std::string& key) const;
    /// Loads the file unless it is cached. Null when it is missing or no picture. On a denser screen the picture drawn
    /// for it stands in, where there is one (`FileUtils::findDensePicture`).
    Texture* addImage(const std::string& path);
    /// Keeps a texture of `image` under `key`, unless there is one already. A small one lies on a page of the atlas;
    /// a large one takes the image's pixels over, leaving it empty.
    Texture* addImage(Image&& image, const std::string& key, float density = 1);
    /// The same for a picture that a worker has made ready (`PreparedPicture`), which is only taken in.
    Texture* addImage(PreparedPicture&& picture, const std::string& key, float density = 1);
    /// The same for a picture of which only the part that shows was kept (`TextureAtlas::trim`).
    Texture* addImage(TrimmedImage&& picture, const std::string& key, float density = 1);
    /// The same for a picture too large for a page that a worker has made into its texture (`Texture::createOwned`).
    Texture* addImage(RefPtr<Texture>&& whole, const std::string& key, float density = 1);
    /// Decodes in the background. `done` always runs later, on the main thread, with null on failure.
    void addImageAsync(const std::string& path, std::function<void(Texture*)> done);

    /// Whether the texture is a picture too large for the atlas's shared pages that the cache holds under its name, so
    /// that one who lets go of it for a while can have it again by that name, decoded anew if need be.
    bool canLoadAgain(const Texture& texture) const;
    /// Whoever still uses a removed texture keeps it.
    void removeTexture(Texture* texture);
    void removeTextureForKey(const std::string& key) { removeTexture(getTextureForKey(key)); }
    /// After the pictures have gone, whether the atlas's pages that they leave with room to spare shrink
    /// (`TextureAtlas::shrink`), or keep their size, for a screen that goes on and is about to show more.
    enum class PageSizes { Shrink, Keep };
    /// Removes the textures that only the cache holds and the glyphs not drawn since the last time, and gives the
    /// memory that they took back to the system.
    void removeUnusedTextures(PageSizes pageSizes = PageSizes::Shrink);
    /// The same, a share a frame from the next one on: about a screenful of pixels, and a few dozen pictures and
    /// glyphs, a frame, the glyphs first, so that a change of screen that leaves many pictures and letters unused does
    /// not let go of them all in one long frame. A picture or glyph used again, or kept, meanwhile stays; a second
    /// call starts the round again, and shrinks the pages at its end if either asked.
    void removeUnusedTexturesInTurn(PageSizes pageSizes = PageSizes::Shrink);
    void removeAllTextures();
    /// Asked before a picture that is not cached is loaded, so that one decoded ahead and waiting to be taken in is
    /// taken at once rather than decoded again.
    void setTakeWaiting(std::function<void(const std::string& key)> take) { takeWaiting_ = std::move(take); }
    /// Spares the texture under `key` from `removeUnusedTextures`, also one that comes later, until all go: for a
    /// picture that may show at any time, such as the loading overlay's.
    void keep(const std::string& key);
    bool isKept(const std::string& key) const { return kept_.contains(key); }

private:
    TextureCache();
    ~TextureCache();
    /// Of an `Image` or a `PreparedPicture`.
    template <class Picture>
    Texture* addFile(Picture&& picture, const std::string& path, float density);
    Texture* keep(Texture* texture, const std::string& key);
    bool isUnused(const std::string& key, const Texture& texture) const;
    /// Of the pictures on the atlas's shared pages, lets go of those that only the cache holds, for a page that
    /// would grow. Whether any went.
    bool removeUnusedSmallPictures();
    /// Frees the memory that went with what has been removed, and shrinks the pages unless asked not to, whether or
    /// not anything went: a round can find nothing left to remove after a call that kept the pages' sizes for it.
    void afterRemoving(std::size_t removed, bool shrinksPages = true);
    void postShare();
    void removeShare();

    std::unordered_map<std::string, RefPtr<Texture>> textures_;
    std::unordered_set<std::string> kept_;
    std::unique_ptr<BackgroundQueue> loader_;
    std::function<void(const std::string&)> takeWaiting_;
    /// A round of `removeUnusedTexturesInTurn`: the pictures left to look at (the glyphs' are listed by the glyph
    /// atlas), whether the lists are still to be made, which happens in its first frame, and how many have gone.
    std::vector<std::string> unusedInTurn_;
    bool isRoundStarting_ = false;
    /// Whether a call that started the round, or started it again, asked for the pages to shrink at its end.
    bool shrinksPagesInRound_ = false;
    std::uint64_t roundFrame_ = 0;
    std::size_t removedInRound_ = 0;
    std::optional<std::uint64_t> sharePostedAt_;
};

}  // namespace engine
