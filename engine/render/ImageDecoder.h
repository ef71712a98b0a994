#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/render/Image.h"

namespace engine {

/// Fills `image` from the bytes of a picture file. Returns what is wrong with them; empty on success.
std::string decodeImage(std::span<const std::uint8_t> data, Image& image);

using RowsSized = std::function<void(int width, int height)>;
using RowDecoded = std::function<void(int y, std::span<const Color4B> pixels)>;
/// The same a row at a time, from the top, after the size: for a large picture of which only some parts are kept.
/// An uncompressed PVR in a gzip or ".ccz" container is unpacked a row at a time, so that it is never whole in memory.
/// On failure, some rows may have been handed over already.
std::string decodeRows(std::span<const std::uint8_t> data, const RowsSized& sized, const RowDecoded& row);

}  // namespace engine
