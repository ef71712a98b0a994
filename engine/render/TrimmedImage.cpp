#include "engine/render/TrimmedImage.h"

#include <algorithm>

#include "engine/render/ImageDecoder.h"

namespace engine {
namespace {

/// A picture is cut when that leaves out at least this share of its pixels.
constexpr float kLeastCutAway = 0.25f;

using Row = std::span<const Color4B>;

/// The smallest rectangle that holds every pixel which is not fully transparent, found from the rows in turn.
class VisibleBounds {
public:
    explicit VisibleBounds(int width) : left_(width) {}

    void add(int y, Row row) {
        const auto isVisible = [](Color4B pixel) { return pixel.a != 0; };
        const auto first = std::ranges::find_if(row, isVisible);
        if (first == row.end()) return;
        left_ = std::min(left_, int(first - row.begin()));
        right_ = std::max(right_, int(std::find_if(row.rbegin(), row.rend(), isVisible).base() - row.begin()));
        if (top_ < 0) top_ = y;
        bottom_ = y + 1;
    }

    /// Where the part lies in the whole, without its pixels yet; nothing when the picture is all transparent, or when
    /// too little of it is margin to be worth cutting away.
    std::optional<TrimmedImage> part(int width, int height) const {
        if (top_ < 0) return std::nullopt;
        const float kept = float(right_ - left_ + 2) * float(bottom_ - top_ + 2);
        if (kept > (1 - kLeastCutAway) * width * height) return std::nullopt;
        TrimmedImage trimmed{nullptr, left_, top_, width, height};
        // Not `make`, whose pool belongs to the thread that drains it.
        trimmed.part = RefPtr<Image>::adopt(new Image(right_ - left_ + 2, bottom_ - top_ + 2));
        return trimmed;
    }

private:
    int left_, right_ = 0;
    int top_ = -1, bottom_ = 0;
};

/// Copies a row of the whole into the rows of the part that take it. Within its border the part holds the pixels
/// around it, or the whole's edge pixels where it meets the whole's edge, so that it samples as the whole would.
void fillPart(TrimmedImage& trimmed, int y, Row row) {
    Image& part = *trimmed.part;
    const int width = part.getWidth();
    const auto source = [&](int partRow) { return std::clamp(trimmed.top - 1 + partRow, 0, trimmed.height - 1); };
    // The row beneath the part's own, and at the whole's edges the row beside it too.
    const int own = y - trimmed.top + 1;
    for (int partRow = std::max(own - 1, 0); partRow <= std::min(own + 1, part.getHeight() - 1); ++partRow) {
        if (source(partRow) != y) continue;
        Color4B* out = &part.at(0, partRow);
        out[0] = row[std::max(trimmed.left - 1, 0)];
        std::copy_n(row.begin() + trimmed.left, width - 2, out + 1);
        out[width - 1] = row[std::min(trimmed.left + width - 2, trimmed.width - 1)];
    }
}

Row rowOf(const Image& image, int y) {
    return image.getPixels().subspan(std::size_t(y) * image.getWidth(), image.getWidth());
}

}  // namespace

std::optional<TrimmedImage> TrimmedImage::of(const Image& image) {
    VisibleBounds bounds(image.getWidth());
    for (int y = 0; y < image.getHeight(); ++y) bounds.add(y, rowOf(image, y));
    std::optional<TrimmedImage> trimmed = bounds.part(image.getWidth(), image.getHeight());
    if (!trimmed) return std::nullopt;
    for (int y = 0; y < image.getHeight(); ++y) fillPart(*trimmed, y, rowOf(image, y));
    return trimmed;
}

std::optional<TrimmedImage> TrimmedImage::decode(std::span<const std::uint8_t> data) {
    // Decoded twice, a row at a time, first to find the part and then to keep it.
    std::optional<VisibleBounds> bounds;
    int width = 0, height = 0;
    const auto sized = [&](int wide, int high) {
        width = wide;
        height = high;
        bounds.emplace(wide);
    };
    if (!decodeRows(data, sized, [&](int y, Row row) { bounds->add(y, row); }).empty() || !bounds) return std::nullopt;
    std::optional<TrimmedImage> trimmed = bounds->part(width, height);
    if (!trimmed) return std::nullopt;
    const auto same = [&](int wide, int high) { width = wide == width && high == height ? width : 0; };
    if (!decodeRows(data, same, [&](int y, Row row) { fillPart(*trimmed, y, row); }).empty() || width == 0)
        return std::nullopt;
    return trimmed;
}

void TrimmedImage::makeTexture() {
    if (texture || !part) return;
    texture = Texture::createOwned(std::move(*part));
    part = nullptr;
}

}  // namespace engine
