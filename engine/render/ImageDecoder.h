#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

/// Fills `image` from the bytes of a picture file. Returns what is wrong with them; empty on success.
std::string decodeImage(std::span<const std::uint8_t> data, Image& image);

using RowsSized = std::function<void(int width, int height)>;
using RowDecoded = std::function<void(int y, std::span<const Color4B> pixels)>;
/// The same a row at a time, from the top, after the size: for a large picture of which only some parts are kept.
/// A PNG of eight bits a sample, and an uncompressed PVR in a gzip or ".ccz" container, are decoded a row at a time, so
/// that they are never whole in memory.
/// On failure, some rows may have been handed over already.
std::string decodeRows(std::span<const std::uint8_t> data, const RowsSized& sized, const RowDecoded& row);

/// Fills `image` from the bytes of a picture from outside that is drawn at about `width` by `height` pixels. One more
/// than twice as large is made smaller, by a whole factor, as it is decoded a row at a time, so that it never takes
/// more memory than that; one that can only be decoded whole is refused when it is larger than a megapixel. Returns
/// what is wrong; empty on success.
std::string decodeImageToFit(std::span<const std::uint8_t> data, int width, int height, Image& image);

/// What the first bytes of a picture file tell of it, where they tell it.
struct PictureHeader {
    int width = 0, height = 0;
    /// Whether some of its pixels may be transparent.
    bool mayBeTransparent = false;
    /// Whether `decodeRows` decodes it a row at a time, never whole.
    bool hasRows = false;
};
PictureHeader readHeader(std::span<const std::uint8_t> data);

/// A rectangle of a picture's pixels, from its top left.
struct PixelArea {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Fills `images` with these parts of a picture file, one image each, in order; each must lie inside the picture. It
/// is read as `decodeRows` reads it, so that only the parts are kept. Returns what is wrong; empty on success.
std::string decodeImageParts(std::span<const std::uint8_t> data, std::span<const PixelArea> parts,
                             std::vector<RefPtr<Image>>& images);

}  // namespace engine
