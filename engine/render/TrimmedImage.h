#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace engine {

/// A large picture cut down to the part that is not transparent, within a border of one pixel, with where that part
/// lay in the whole. A figure, or a face to lay over one, is mostly margin. Cutting may be done on any thread, so
/// that a picture decoded in the background reaches the main thread small; `TextureAtlas` draws it as the whole.
struct TrimmedImage {
    /// The part's pixels: the transparent pixels around it, or the whole's edge pixels where the part meets its edge,
    /// so that it samples as the whole would.
    RefPtr<Image> part;
    /// Where the part's first pixel inside its border lies in the whole, from the top left.
    int left = 0;
    int top = 0;
    /// Of the whole picture.
    int width = 0;
    int height = 0;

    /// The part made into its texture by `makeTexture`, which then holds its pixels in place of `part`.
    RefPtr<Texture> texture;

    /// Nothing when too little of the picture is transparent margin to be worth cutting away.
    static std::optional<TrimmedImage> of(const Image& image);
    /// The same of the bytes of a picture file, decoded twice a row at a time, to find the part and to keep it, so
    /// that only the part is ever in memory; nothing as well when they hold no picture. Safe on any thread.
    static std::optional<TrimmedImage> decode(std::span<const std::uint8_t> data);
    /// Makes the part into its texture, which looks through its pixels for opaque areas: on the thread that cut it,
    /// so that the main thread only places it. Safe on any thread.
    void makeTexture();
};

}  // namespace engine
