#include "engine/render/TrimmedImage.h"

#include <algorithm>

namespace engine {
namespace {

/// A picture is cut when that leaves out at least this share of its pixels.
constexpr float kLeastCutAway = 0.25f;

/// Pixels from the top left, the far edges excluded.
struct Bounds {
    int left, top, right, bottom;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

/// The smallest rectangle that holds every pixel which is not fully transparent; none when all are.
std::optional<Bounds> visibleBounds(const Image& image) {
    const int width = image.getWidth(), height = image.getHeight();
    const auto isClearRow = [&](int y) {
        for (int x = 0; x < width; ++x) {
            if (image.at(x, y).a != 0) return false;
        }
        return true;
    };
    Bounds bounds{width, 0, 0, height};
    while (bounds.top < height && isClearRow(bounds.top)) ++bounds.top;
    if (bounds.top == height) return std::nullopt;
    while (isClearRow(bounds.bottom - 1)) --bounds.bottom;
    // Row by row, each looking only as far in as the edges found so far.
    for (int y = bounds.top; y < bounds.bottom; ++y) {
        const Color4B* row = image.getPixels().data() + std::size_t(y) * width;
        for (int x = 0; x < bounds.left; ++x) {
            if (row[x].a != 0) {
                bounds.left = x;
                break;
            }
        }
        for (int x = width - 1; x >= bounds.right; --x) {
            if (row[x].a != 0) {
                bounds.right = x + 1;
                break;
            }
        }
    }
    return bounds;
}

}  // namespace

std::optional<TrimmedImage> TrimmedImage::of(const Image& image) {
    const std::optional<Bounds> visible = visibleBounds(image);
    if (!visible) return std::nullopt;
    const int width = visible->width() + 2, height = visible->height() + 2;
    if (float(width) * height > (1 - kLeastCutAway) * image.getWidth() * image.getHeight()) return std::nullopt;
    // Not `make`, whose pool belongs to the thread that drains it.
    auto part = RefPtr<Image>::adopt(new Image(width, height));
    for (int y = 0; y < height; ++y) {
        const Color4B* row = image.getPixels().data() +
                             std::size_t(std::clamp(visible->top - 1 + y, 0, image.getHeight() - 1)) * image.getWidth();
        Color4B* out = &part->at(0, y);
        out[0] = row[std::max(visible->left - 1, 0)];
        std::copy(row + visible->left, row + visible->right, out + 1);
        out[width - 1] = row[std::min(visible->right, image.getWidth() - 1)];
    }
    return TrimmedImage{part, visible->left, visible->top, image.getWidth(), image.getHeight()};
}

void TrimmedImage::makeTexture() {
    if (texture || !part) return;
    texture = Texture::createOwned(std::move(*part));
    part = nullptr;
}

}  // namespace engine
