#include "engine/render/BorderedImage.h"

#include <algorithm>

#include "engine/render/Image.h"
#include "engine/render/Premultiply.h"

namespace engine {

BorderedImage BorderedImage::of(const Image& image) {
    BorderedImage prepared{.width = image.getWidth(), .height = image.getHeight()};
    if (image.isEmpty()) return prepared;
    const int width = prepared.width, height = prepared.height;
    std::vector<Color4B>& pixels = prepared.pixels;
    // Reserved and filled row by row rather than made transparent first, since the main thread prepares the pictures
    // that it makes itself, as the letters of text.
    pixels.reserve(static_cast<std::size_t>(width + 2) * (height + 2));
    for (int y = 0; y < height + 2; ++y) {
        const Color4B* row = image.getPixels().data() + std::size_t(std::clamp(y - 1, 0, height - 1)) * width;
        pixels.push_back(row[0]);
        pixels.insert(pixels.end(), row, row + width);
        pixels.push_back(row[width - 1]);
    }
    prepared.areas = TextureAreas::findAll(image);
    return prepared;
}

void BorderedImage::premultiply() {
    if (std::exchange(isPremultiplied, true)) return;
    for (Color4B& pixel : pixels) pixel = premultiplied(pixel);
}

}  // namespace engine
