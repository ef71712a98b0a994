#pragma once

#include <array>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/TextureAreas.h"

namespace engine {

class Image;

/// A small picture made ready for a shared page of `TextureAtlas`: its pixels within a border of its own edge pixels,
/// so that it samples on the page as it would alone, and its opaque and clear areas. Making it looks through and copies
/// every pixel, so a worker that decodes a picture prepares it, and the main thread only hands the pixels to the page.
struct BorderedImage {
    /// Of the picture, the border excluded.
    int width = 0;
    int height = 0;
    /// (width + 2) by (height + 2), rows from the top.
    std::vector<Color4B> pixels;
    /// Multiplied by their alpha, as the graphics card keeps them.
    bool isPremultiplied = false;
    /// In the picture's pixels from its top left, of each kind in the order of `TextureAreas::Kind`.
    std::array<TextureAreas, 2> areas;

    /// Safe on any thread. Empty of an empty image.
    static BorderedImage of(const Image& image);
    bool isEmpty() const { return pixels.empty(); }
    /// On the thread that prepared it, so that the upload need not do it.
    void premultiply();
};

}  // namespace engine
