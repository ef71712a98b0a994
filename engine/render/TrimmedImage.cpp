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
    Bounds bounds{0, 0, width, height};
    while (bounds.top < height && isClearRow(bounds.top)) ++bounds.top;
    if (bounds.top == height) return std::nullopt;
    while (isClearRow(bounds.bottom - 1)) --bounds.bottom;
    const auto isClearColumn = [&](int x) {
        for (int y = bounds.top; y < bounds.bottom; ++y) {
            if (image.at(x, y).a != 0) return false;
        }
        return true;
    };
    while (isClearColumn(bounds.left)) ++bounds.left;
    while (isClearColumn(bounds.right - 1)) --bounds.right;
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
        const int row = std::clamp(visible->top - 1 + y, 0, image.getHeight() - 1);
        for (int x = 0; x < width; ++x) {
            part->at(x, y) = image.at(std::clamp(visible->left - 1 + x, 0, image.getWidth() - 1), row);
        }
    }
    return TrimmedImage{part, visible->left, visible->top, image.getWidth(), image.getHeight()};
}

}  // namespace engine
