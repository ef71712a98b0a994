#pragma once

#include "UtilClasses/Prelude.h"
#include "engine/scene/Sprite.h"

class BaseImage;

/// The game's sprite: it takes its picture from a loaded sprite sheet or from a file, which may be enciphered.
class BaseSprite : public engine::Sprite {
public:
    /// An empty path or a missing file gives an empty sprite. Sheets are searched by the file name alone.
    static BaseSprite* create(const std::string& path, bool useSpriteFrame = true);
    static BaseSprite* createWithTexture(engine::Texture* texture);

    /// Loads, deciphers and caches a picture. Null when it is missing or damaged.
    static engine::Texture* getTextureFromFile(const std::string& path);
    /// Reads, deciphers and decodes a picture without caching it, for a caller that composes pictures of its own. False
    /// for an empty path, and, reported as `getTextureFromFile` reports it, for a missing or damaged picture.
    static bool loadImage(const std::string& path, BaseImage& image, float& density);
    /// Decodes pictures on a worker thread and caches them, so that a screen which shows them later need not wait for
    /// their decoding; `done` runs on the main thread once all are in. Without `done`, nothing waits for them, and they
    /// are taken into the cache about a screenful a frame, or at once when one is shown. A picture that is cached or
    /// on its way is not decoded again; a missing one is reported when it is shown. An item's thumbnail key
    /// (`BaseItemModel::thumbnailKey`) has its icon composed on its frame there.
    static void prefetch(const std::vector<std::string>& paths, std::function<void()> done = {});
    /// As `prefetch` with `done`, for a caller that also waits for something else: the pictures are taken in about a
    /// screenful a frame, and `done` runs once all are in. A later `prefetch` with `done` takes them at once.
    static void prefetchUnhurried(const std::vector<std::string>& paths, std::function<void()> done);
    /// Decodes at once those of the pictures that are not cached yet, several at a time on threads of their own while
    /// the caller waits, and caches them: a screen built from its layout then finds its pictures there, rather than
    /// decoding them one after another on the main thread. A missing one is reported when it is shown.
    static void decodeNow(const std::vector<std::string>& paths);
    /// Those of the pictures that are cached, for keeping them past the next release of unused pictures.
    static std::vector<RefPtr<engine::Texture>> cached(const std::vector<std::string>& paths);
    /// Prefetches pictures that may show at any time, and keeps them decoded from then on.
    static void keepDecoded(const std::vector<std::string>& paths);
    /// The patterns of the paths whose files are enciphered.
    static const std::vector<std::string>& getEncryptDataRegexList();

    using Sprite::init;
    virtual bool init(const std::string& path, bool useSpriteFrame);
    virtual bool init(engine::Texture* texture);

    /// These show another picture and take its size. One that cannot be loaded changes nothing.
    void changeTo(const std::string& path);
    void changeTo(engine::Texture* texture);
    void setTexture(const std::string& path) override;
    using Sprite::setTexture;

private:
    bool isSpriteFrame_ = true;
};
