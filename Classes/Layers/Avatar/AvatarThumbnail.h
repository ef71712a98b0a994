#pragma once

#include <string>

#include "engine/base/Geometry.h"

namespace engine {
class LayerColor;
}

/// A square of an avatar's picture as a PNG file. The pieces are cut from the files of their sheets and laid on one
/// another on a worker thread, blended as the graphics card blends them, so that saving an outfit does not wait for
/// it. The file is there from the next frame on.
class AvatarThumbnail {
public:
    /// The square of the head and shoulders, in the avatar's own points: what a thumbnail of her shows.
    static engine::Rect square();
    /// `square` is in the avatar's own points, from its bottom left; the picture has one pixel to the point. What
    /// the avatar shows is read now, so it may change or go at once.
    static void write(const engine::LayerColor& avatar, const engine::Rect& square, std::string path);
    /// A new file's full path in the folder of thumbnails, named by the time and the avatar's side.
    static std::string newPath(int side);
    /// The file's contents in base 64, and the file deleted. Empty when it cannot be read.
    static std::string takeBase64(const std::string& path);
};
