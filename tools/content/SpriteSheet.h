#pragma once

#include <mutex>

#include "tools/content/Pictures.h"
#include "tools/content/Raster.h"

namespace content {

/// Pictures of one size, trimmed and packed into a texture. They are drawn when first needed. Thread-safe from then on.
class SpriteSheet {
public:
    /// The frames of an animation are trimmed alike, so that they lie on one another.
    void add(std::vector<Pictures::Picture> frames);
    /// Differs whenever the sheet would.
    const std::string& recipe() const { return recipe_; }

    /// Uncompressed PVR in the compressed container. At a higher density every picture is drawn again on that many
    /// pixels to one and lies where it lies at one, scaled alike, so that the same property list serves.
    std::string texture(int density = 1);
    std::string propertyList(const std::string& textureName);
    /// Where each frame lay in its picture, by name.
    std::map<std::string, Raster::Box> origins();

private:
    struct Frame {
        Pictures::Picture source;
        Raster picture;
        Raster::Box kept;
        int x = 0;
        int y = 0;
    };

    void pack();

    std::vector<std::vector<Pictures::Picture>> groups_;
    std::string recipe_;
    std::once_flag packed_;
    std::vector<Frame> frames_;
    int height_ = 0;
};

}  // namespace content
