#include "engine/text/GlyphAtlas.h"

#include "engine/render/Image.h"
#include "engine/render/TextureAtlas.h"

namespace engine {
namespace {

/// The most pixels that the glyphs kept may take; beyond it they are all forgotten.
constexpr long kMostPixels = 2L * 1024 * 1024;
/// A transparent pixel on each side keeps the filtering of a glyph's edge from being cut off.
constexpr int kMargin = 1;

}  // namespace

GlyphAtlas& GlyphAtlas::getInstance() {
    static auto* instance = new GlyphAtlas();
    return *instance;
}

GlyphAtlas::Glyph GlyphAtlas::find(const Key& key) {
    if (const auto known = glyphs_.find(key); known != glyphs_.end()) {
        known->second.isDrawn = true;
        return known->second.glyph;
    }
    return keep(key, key.font->rasterise(key.character, key.pixelSize, key.outline));
}

void GlyphAtlas::add(const Key& key, const Font::Bitmap& bitmap) {
    if (!glyphs_.contains(key)) keep(key, bitmap);
}

GlyphAtlas::Glyph GlyphAtlas::keep(const Key& key, const Font::Bitmap& bitmap) {
    const Glyph glyph = pack(bitmap);
    const long pixels = long(glyph.source.size.width * glyph.source.size.height);
    glyphs_[key] = {RefPtr<Texture>(glyph.texture), glyph, pixels};
    pixels_ += pixels;
    return glyph;
}

GlyphAtlas::Glyph GlyphAtlas::pack(const Font::Bitmap& bitmap) {
    if (!bitmap.image || bitmap.image->isEmpty()) return {};
    const Image& image = *bitmap.image;
    const int width = image.getWidth() + 2 * kMargin, height = image.getHeight() + 2 * kMargin;
    if (pixels_ + long(width) * height > kMostPixels) forgetAll();

    const auto framed = RefPtr<Image>::adopt(new Image(width, height));
    for (int y = 0; y < image.getHeight(); ++y) {
        for (int x = 0; x < image.getWidth(); ++x) framed->at(x + kMargin, y + kMargin) = image.at(x, y);
    }
    // A glyph too large for a page of the atlas keeps a texture of its own.
    Texture* texture = TextureAtlas::getInstance().place(*framed, 1);
    if (!texture) texture = Texture::create(*framed);
    return {texture, {0, 0, float(width), float(height)}, bitmap.bearing + Vec2(-kMargin, kMargin)};
}

std::size_t GlyphAtlas::forgetUndrawn() {
    std::size_t forgotten = 0;
    for (auto kept = glyphs_.begin(); kept != glyphs_.end();) {
        if (std::exchange(kept->second.isDrawn, false)) {
            ++kept;
            continue;
        }
        pixels_ -= kept->second.pixels;
        kept = glyphs_.erase(kept);
        ++forgotten;
    }
    return forgotten;
}

void GlyphAtlas::forgetAll() {
    // Starting afresh is cheap: only what is on the screen comes back. What this frame has drawn stays until its end.
    for (auto& [key, kept] : glyphs_) {
        if (!kept.texture) continue;
        kept.texture->retain();
        kept.texture->autorelease();
    }
    glyphs_.clear();
    pixels_ = 0;
}

}  // namespace engine
