/*
 * Keeps pixels with straight alpha, but blends and averages premultiplied copies, so that the
 * colour of clear pixels does not bleed into the result. Loading goes through decodeOrLog, which
 * leaves the image empty when decoding fails; saving encodes to bytes in memory first and then
 * writes those.
 */
#include "engine/render/Image.h"

#include <SDL_image.h>

#include <utility>

#include "engine/base/Log.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/Premultiply.h"

namespace engine {
namespace {

bool decodeOrLog(std::span<const std::uint8_t> data, Image& image, const char* source) {
    const std::string fault = decodeImage(data, image);
    if (fault.empty()) return true;
    logError("Cannot read %s: %s", source, fault.c_str());
    image.reset(0, 0);
    return false;
}

// SDL's write callback, which returns how many items it took; the full count tells SDL that
// nothing was lost.
std::size_t appendToBytes(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    Bytes& bytes = *static_cast<Bytes*>(stream->hidden.unknown.data1);
    const auto* first = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), first, first + size * count);
    return count;
}

}  // namespace

Image::Image(int width, int height, Color4B fill) {
    reset(width, height, fill);
}

std::vector<Color4B> Image::takePixels() {
    width_ = height_ = 0;
    return std::exchange(pixels_, {});
}

void Image::reset(int width, int height, Color4B fill) {
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<std::size_t>(width) * height, fill);
}

void Image::drawOver(const Image& picture, int left, int top) {
    // The bounds are in the picture's own pixels. With left at -3, a picture 10 wide over an image
    // 5 wide runs x from 3 up to min(10, 8) = 8, which lands on columns 0 to 4.
    const int firstX = std::max(0, -left), lastX = std::min(picture.width_, width_ - left);
    const int firstY = std::max(0, -top), lastY = std::min(picture.height_, height_ - top);
    for (int y = firstY; y < lastY; ++y) {
        for (int x = firstX; x < lastX; ++x) {
            const Color4B above = premultiplied(picture.at(x, y));
            Color4B& pixel = at(left + x, top + y);
            const Color4B below =
                modulate(premultiplied(pixel), Color4B(255 - above.a, 255 - above.a, 255 - above.a, 255 - above.a));
            pixel =
                unpremultiplied(Color4B(above.r + below.r, above.g + below.g, above.b + below.b, above.a + below.a));
        }
    }
}

void Image::reduce(int factor) {
    if (factor <= 1) return;
    // Rounds down, so 7 pixels at a factor of 2 give 3 and the last column is dropped.
    const int width = width_ / factor, height = height_ / factor, count = factor * factor;
    std::vector<Color4B> smaller(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int r = 0, g = 0, b = 0, a = 0;
            for (int dy = 0; dy < factor; ++dy) {
                for (int dx = 0; dx < factor; ++dx) {
                    const Color4B pixel = premultiplied(at(x * factor + dx, y * factor + dy));
                    r += pixel.r, g += pixel.g, b += pixel.b, a += pixel.a;
                }
            }
            // Rounds to the nearest: with 4 pixels, a sum of 10 gives 12 / 4 = 3.
            const auto mean = [count](int sum) { return (sum + count / 2) / count; };
            smaller[y * width + x] = unpremultiplied(Color4B(mean(r), mean(g), mean(b), mean(a)));
        }
    }
    width_ = width;
    height_ = height;
    pixels_ = std::move(smaller);
}

bool Image::initWithImageData(const std::uint8_t* data, std::size_t length) {
    return decodeOrLog({data, data ? length : 0}, *this, "a picture");
}

bool Image::initWithImageFile(const std::string& path) {
    // A missing file leaves earlier pixels as they were, while a damaged one empties the image.
    if (!FileUtils::isFileExist(path)) {
        FileUtils::noteMissingFile(path);
        return false;
    }
    if (decodeOrLog(FileUtils::getDataFromFile(path), *this, path.c_str())) return true;
    FileUtils::noteDamagedFile(path);
    return false;
}

Bytes Image::encodePng() const {
    if (isEmpty()) return {};
    // The surface borrows pixels_, so freeing it leaves them alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color4B*>(pixels_.data()), width_, height_, 32,
                                                              width_ * sizeof(Color4B), SDL_PIXELFORMAT_RGBA32);
    Bytes png;
    SDL_RWops stream{};
    stream.write = appendToBytes;
    stream.hidden.unknown.data1 = &png;
    // The stream is a local without a close callback, so the 0 keeps the library from closing it.
    // Clearing drops what was written before a failure, as empty bytes mean failure.
    if (!surface || IMG_SavePNG_RW(surface, &stream, 0) != 0) png.clear();
    SDL_FreeSurface(surface);
    return png;
}

bool Image::saveToFile(const std::string& path) const {
    const Bytes png = encodePng();
    return !png.empty() && FileUtils::writeFile(path, png);
}

}  // namespace engine
