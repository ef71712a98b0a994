#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <atomic>

#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "engine/render/Premultiply.h"

namespace engine {
namespace {

std::atomic<std::size_t> totalBytes;
std::atomic<std::uint64_t> lastRevision;

/// How many points across and down are tried as the middle of an opaque area, so that the pictures that share a
/// texture are found too.
constexpr int kSeedsAcross = 8;
/// Smaller areas hide too little to be worth checking on every frame.
constexpr int kLeastOpaqueSide = 8;

/// The opaque run of the row through (x, y), as far up and down as all of it is opaque. That is the middle of a frame
/// with rounded corners, or the whole of an opaque picture.
Rect opaqueAround(const Image& image, int x, int y) {
    const int width = image.getWidth(), height = image.getHeight();
    const auto isOpaque = [&](int column, int row) { return image.at(column, row).a == 255; };
    if (!isOpaque(x, y)) return {};
    int left = x, right = x + 1, top = y, bottom = y + 1;
    while (left > 0 && isOpaque(left - 1, y)) --left;
    while (right < width && isOpaque(right, y)) ++right;
    const auto isOpaqueRow = [&](int row) {
        for (int column = left; column < right; ++column) {
            if (!isOpaque(column, row)) return false;
        }
        return true;
    };
    while (top > 0 && isOpaqueRow(top - 1)) --top;
    while (bottom < height && isOpaqueRow(bottom)) ++bottom;
    return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left),
            static_cast<float>(bottom - top)};
}

/// The opaque areas around the middle and around points spread over the picture, each found once.
std::vector<Rect> opaqueAreasOf(const Image& image) {
    const int width = image.getWidth(), height = image.getHeight();
    std::vector<Rect> areas;
    if (width == 0 || height == 0) return areas;
    const auto look = [&](int x, int y) {
        const Vec2 seed{x + 0.5f, y + 0.5f};
        if (std::ranges::any_of(areas, [&](const Rect& area) { return area.contains(seed); })) return;
        const Rect area = opaqueAround(image, x, y);
        if (area.size.width >= kLeastOpaqueSide && area.size.height >= kLeastOpaqueSide) areas.push_back(area);
    };
    look(width / 2, height / 2);
    for (int row = 0; row < kSeedsAcross; ++row) {
        for (int column = 0; column < kSeedsAcross; ++column) {
            look((2 * column + 1) * width / (2 * kSeedsAcross), (2 * row + 1) * height / (2 * kSeedsAcross));
        }
    }
    return areas;
}

}  // namespace

Texture* Texture::create(const Image& image) {
    if (image.isEmpty()) return nullptr;
    Texture* texture = make<Texture>(image.getWidth(), image.getHeight());
    texture->update(image);
    return texture;
}

Texture::Texture(int width, int height) : width_(width), height_(height) {
    totalBytes += getBytes();
    markChanged();
}

Texture::~Texture() {
    totalBytes -= getBytes();
    if (handle_ != 0 && graphics::hasContext()) glDeleteTextures(1, &handle_);
}

std::size_t Texture::getTotalBytes() {
    return totalBytes;
}

void Texture::markChanged() {
    revision_ = ++lastRevision;
    opaqueAreas_.clear();
}

void Texture::update(const Image& image, int x, int y) {
    const bool isWhole = image.getWidth() == width_ && image.getHeight() == height_;
    if (isWhole) waiting_.clear();
    const std::span<const Color4B> pixels = image.getPixels();
    waiting_.push_back({x, y, image.getWidth(), image.getHeight(), {pixels.data(), pixels.data() + pixels.size()}});
    markChanged();
    if (!isWhole) return;
    opaqueAreas_ = opaqueAreasOf(image);
    for (Rect& area : opaqueAreas_) area = {area.origin / density_, area.size / density_};
}

void Texture::setDensity(float density) {
    for (Rect& area : opaqueAreas_) area = {area.origin * density_ / density, area.size * density_ / density};
    density_ = density;
}

void Texture::allocate() {
    glGenTextures(1, &handle_);
    glBindTexture(GL_TEXTURE_2D, handle_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    const bool willBeCovered = !waiting_.empty() && waiting_[0].width == width_ && waiting_[0].height == height_;
    const Bytes transparent(willBeCovered ? 0 : getBytes());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 willBeCovered ? nullptr : transparent.data());
}

unsigned Texture::bind() {
    if (handle_ == 0) allocate();
    glBindTexture(GL_TEXTURE_2D, handle_);
    for (Patch& patch : waiting_) {
        for (Color4B& pixel : patch.pixels) pixel = premultiplied(pixel);
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.width, patch.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        patch.pixels.data());
    }
    waiting_.clear();
    return handle_;
}

}  // namespace engine
