#pragma once

#include "Models/Store/Record.h"

#include <optional>
#include <utility>

class BaseImage;
class BaseSprite;

/// What consumable items, avatar items and shop entries have in common.
class BaseItemModel : public Ref {
public:
    /// The icon, centred on its frame. Either path may be empty. The picture is composed once and kept in the texture
    /// cache, so that every sprite of the same icon and frame shares it. Defined with the widgets, in ItemIcon.cpp.
    static BaseSprite* createThumbnailImage(const std::string& thumbnailPath, const std::string& framePath);
    BaseSprite* getThumbnailImage() const { return createThumbnailImage(getThumbnailImagePath(), getFrameImagePath()); }
    /// The key under which the texture cache keeps the icon composed on its frame, or the icon's own path when it has
    /// no frame. `BaseSprite::prefetch` composes one on a worker, so that a screen of thumbnails need not compose them
    /// while it is built.
    static std::string thumbnailKey(const std::string& thumbnailPath, const std::string& framePath);
    std::string getThumbnailKey() const { return thumbnailKey(getThumbnailImagePath(), getFrameImagePath()); }
    /// The icon's and the frame's paths of such a key; none for any other.
    static std::optional<std::pair<std::string, std::string>> picturesOfThumbnailKey(const std::string& key);
    /// Lays the icon over the middle of the frame, both brought to the lesser of their densities, which it returns.
    static float composeOnFrame(BaseImage& frame, float frameDensity, BaseImage& icon, float iconDensity);

    PROPERTY(int, ItemId);
    PROPERTY(std::string, Name);
    PROPERTY(std::string, ThumbnailImagePath);
    PROPERTY(std::string, FrameImagePath);
    PROPERTY(int, Count);

protected:
    /// Reads the id, name and pictures from an entry of the item master or of a shop catalogue.
    void setItemFromMap(const VariantMap& entry) {
        setItemId(getInt(entry, "item_id"));
        setName(getString(entry, "item_name"));
        setThumbnailImagePath(pathFrom(entry, "thumbnail_image", "item/thumbnail"));
        setFrameImagePath(pathFrom(entry, "frame_image", "item/thumbnail"));
    }
};
