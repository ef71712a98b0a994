#include "engine/render/TextureAreas.h"

#include <algorithm>
#include <functional>

#include "engine/render/Image.h"

namespace engine {
namespace {

/// How many points across and down are tried as the middle of an area, so that the pictures that share a texture are
/// found too.
constexpr int kSeedsAcross = 8;

/// The run of the row through (x, y) whose pixels are all of the kind, as far up and down as all of it is. That is the
/// middle of a frame with rounded corners, or the whole of an opaque picture.
Rect areaAround(const Image& image, int x, int y, TextureAreas::Kind kind) {
    const int width = image.getWidth(), height = image.getHeight();
    const std::uint8_t alpha = kind == TextureAreas::Kind::Opaque ? 255 : 0;
    const auto isOfKind = [&](int column, int row) { return image.at(column, row).a == alpha; };
    if (!isOfKind(x, y)) return {};
    int left = x, right = x + 1, top = y, bottom = y + 1;
    while (left > 0 && isOfKind(left - 1, y)) --left;
    while (right < width && isOfKind(right, y)) ++right;
    // Too narrow to be kept, however high it would reach: the many seeds in the strokes and gaps of a glyph end here.
    if (right - left < TextureAreas::kLeastSide) return {};
    const auto isOfKindRow = [&](int row) {
        for (int column = left; column < right; ++column) {
            if (!isOfKind(column, row)) return false;
        }
        return true;
    };
    while (top > 0 && isOfKindRow(top - 1)) --top;
    while (bottom < height && isOfKindRow(bottom)) ++bottom;
    return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left),
            static_cast<float>(bottom - top)};
}

}  // namespace

TextureAreas TextureAreas::find(const Image& image, Kind kind) {
    const int width = image.getWidth(), height = image.getHeight();
    TextureAreas found;
    if (width == 0 || height == 0) return found;
    std::vector<Rect>& areas = found.areas_;
    const auto look = [&](int x, int y) {
        const Vec2 seed{x + 0.5f, y + 0.5f};
        if (std::ranges::any_of(areas, [&](const Rect& area) { return area.contains(seed); })) return;
        const Rect area = areaAround(image, x, y, kind);
        if (area.size.width >= kLeastSide && area.size.height >= kLeastSide) areas.push_back(area);
    };
    look(width / 2, height / 2);
    for (int row = 0; row < kSeedsAcross; ++row) {
        for (int column = 0; column < kSeedsAcross; ++column) {
            look((2 * column + 1) * width / (2 * kSeedsAcross), (2 * row + 1) * height / (2 * kSeedsAcross));
        }
    }
    if (kind == Kind::Clear) {
        // Beyond its edges a picture samples its edge pixels, from the border around it on a page or as its texture
        // clamps, so a clear area that reaches an edge goes on a pixel past it: a quad along a transparent margin of
        // its picture is known to paint nothing there, filtering and all.
        for (Rect& area : areas) {
            const float left = area.minX() == 0 ? -1 : area.minX(), top = area.minY() == 0 ? -1 : area.minY();
            const float right = area.maxX() == width ? width + 1 : area.maxX(),
                        bottom = area.maxY() == height ? height + 1 : area.maxY();
            area = Rect(left, top, right - left, bottom - top);
        }
    }
    return found;
}

std::array<TextureAreas, 2> TextureAreas::findAll(const Image& image) {
    return {find(image, Kind::Opaque), find(image, Kind::Clear)};
}

std::vector<Rect>& TextureAreas::change() {
    isSorted_ = false;
    return areas_;
}

std::span<const Rect> TextureAreas::across(float top, float bottom) const {
    if (!std::exchange(isSorted_, true)) {
        std::ranges::sort(areas_, std::less(), [](const Rect& area) { return area.origin.y; });
        tallest_ = 0;
        for (const Rect& area : areas_) tallest_ = std::max(tallest_, area.size.height);
    }
    const auto topOf = [](const Rect& area) { return area.origin.y; };
    const auto first = std::ranges::lower_bound(areas_, top - tallest_, std::less(), topOf);
    const auto last = std::ranges::upper_bound(first, areas_.end(), bottom, std::less(), topOf);
    return {first, last};
}

void TextureAreas::add(const Rect& area) {
    if (!isSorted_) {
        areas_.push_back(area);
        return;
    }
    const auto after =
        std::ranges::upper_bound(areas_, area.origin.y, std::less(), [](const Rect& it) { return it.origin.y; });
    areas_.insert(after, area);
    tallest_ = std::max(tallest_, area.size.height);
}

void TextureAreas::eraseOver(const Rect& points) {
    const auto reaches = [&](const Rect& area) { return area.intersects(points); };
    if (!isSorted_) {
        std::erase_if(areas_, reaches);
        return;
    }
    const std::span<const Rect> candidates = across(points.minY(), points.maxY());
    const auto first = areas_.begin() + (candidates.data() - areas_.data());
    const auto last = first + std::ptrdiff_t(candidates.size());
    areas_.erase(std::remove_if(first, last, reaches), last);
}

bool TextureAreas::holds(const Rect& area) const {
    return std::ranges::any_of(across(area.minY(), area.maxY()), [&](const Rect& candidate) {
        return candidate.minX() <= area.minX() && candidate.maxX() >= area.maxX() && candidate.minY() <= area.minY() &&
               candidate.maxY() >= area.maxY();
    });
}

}  // namespace engine
