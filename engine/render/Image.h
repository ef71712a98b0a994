#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Ref.h"

namespace engine {

/// A decoded bitmap: rows from the top, of 8-bit RGBA with straight alpha. It may be made on any thread.
class Image : public Ref {
public:
    static constexpr int kMaxSide = 8192;

    Image() = default;
    Image(int width, int height, Color4B fill = {});

    /// Recognises PNG, JPEG, TIFF, WebP, TGA and uncompressed PVR by their content, also inside gzip or a ".ccz"
    /// container. Anything else gives a logged error and false.
    bool initWithImageData(const std::uint8_t* data, std::size_t length);
    bool initWithImageFile(const std::string& path);

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    bool isEmpty() const { return pixels_.empty(); }
    std::span<Color4B> getPixels() { return pixels_; }
    std::span<const Color4B> getPixels() const { return pixels_; }
    Color4B& at(int x, int y) { return pixels_[y * width_ + x]; }
    Color4B at(int x, int y) const { return pixels_[y * width_ + x]; }
    /// Makes the image that size, all of one colour.
    void reset(int width, int height, Color4B fill = {});
    /// Hands its pixels over without copying them, and is empty after.
    std::vector<Color4B> takePixels();

    /// Lays `picture` over these pixels with its top left corner at (left, top), blending by alpha as the graphics card
    /// does. What falls outside is cut off.
    void drawOver(const Image& picture, int left, int top);
    /// Makes the image `factor` times smaller each way: each square of pixels becomes their average, weighted by alpha.
    void reduce(int factor);

    Bytes encodePng() const;
    /// Writes a PNG. A relative path lies in the writable folder.
    bool saveToFile(const std::string& path) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color4B> pixels_;
};

}  // namespace engine
