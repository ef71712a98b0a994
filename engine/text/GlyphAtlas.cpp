#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {

constexpr int kPageSide = 1024;
constexpr std::size_t kMostPages = 3;
/// Keeps filtering from reaching into a neighbour.
constexpr int kGap = 2;

}  // namespace

GlyphAtlas& GlyphAtlas::getInstance() {
    static auto* instance = new GlyphAtlas();
    return *instance;
}

GlyphAtlas::Glyph GlyphAtlas::find(const Key& key) {
    if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;
    const Glyph glyph = pack(key.font->rasterise(key.character, key.pixelSize, key.outline));
    return glyphs_[key] = glyph;
}

GlyphAtlas::Glyph GlyphAtlas::pack(const Font::Bitmap& bitmap) {
    if (!bitmap.image || bitmap.image->isEmpty()) return {};
    const int width = bitmap.image->getWidth() + kGap;
    const int height = bitmap.image->getHeight() + kGap;
    if (std::max(width, height) > kPageSide) return {};

    if (shelfX_ + width > kPageSide) {
        shelfY_ += std::exchange(shelfHeight_, 0);
        shelfX_ = 0;
    }
    if (pages_.empty() || shelfY_ + height > kPageSide) turnPage();

    pages_.back()->update(*bitmap.image, shelfX_ + 1, shelfY_ + 1);
    const Glyph glyph{pages_.back(), {shelfX_, shelfY_, width, height}, bitmap.bearing + Vec2(-1, 1)};
    shelfX_ += width;
    shelfHeight_ = std::max(shelfHeight_, height);
    return glyph;
}

void GlyphAtlas::turnPage() {
    if (pages_.size() == kMostPages) {
        // Starting afresh is cheap: only what is on the screen comes back.
        for (Texture* page : pages_) {
            page->retain();
            page->autorelease();
        }
        pages_.clear();
        glyphs_.clear();
    }
    pages_.push_back(make<Texture>(kPageSide, kPageSide));
    shelfX_ = shelfY_ = shelfHeight_ = 0;
}

}  // namespace engine
