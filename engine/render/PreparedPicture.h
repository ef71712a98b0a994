#pragma once

#include <optional>

#include "engine/render/BorderedImage.h"
#include "engine/render/Texture.h"
#include "engine/render/TrimmedImage.h"

namespace engine {

class Image;

/// A decoded picture made ready on a worker in the form in which the texture cache keeps it, since making that form
/// looks through every pixel, and the main thread then only takes it in: a small picture within its border for a
/// shared page, with its areas found; the part of a large one that shows, made into its texture; or a large one made
/// into its texture whole. At most one of them is there.
struct PreparedPicture {
    std::optional<BorderedImage> bordered;
    std::optional<TrimmedImage> trimmed;
    RefPtr<Texture> whole;

    /// Safe on any thread. A large picture's pixels are taken over, leaving the image empty. Empty of an empty image.
    static PreparedPicture of(Image&& image);
    /// Of the bytes of a large picture file with a transparent margin that `decodeRows` reads a row at a time: only
    /// the part that shows, which is never whole in memory. Nothing for any other picture, which is to be decoded and
    /// made ready by `of`. Safe on any thread.
    static std::optional<PreparedPicture> decodeTrimmed(std::span<const std::uint8_t> data);
    bool isEmpty() const { return !bordered && !trimmed && !whole; }
    /// Of what is taken in.
    std::size_t countPixels() const;
};

}  // namespace engine
