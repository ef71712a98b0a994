#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <unordered_set>
#include <vector>

#include "engine/base/PendingWork.h"
#include "engine/base/Redraw.h"
#include "engine/render/Image.h"
#include "engine/render/TextureAtlas.h"

namespace engine {
namespace {

/// The most pixels that the glyphs kept may take; beyond it they are all forgotten.
constexpr long kMostPixels = 2L * 1024 * 1024;
/// A transparent pixel on each side keeps the filtering of a glyph's edge from being cut off.
constexpr int kMargin = 1;
/// The most pixels that glyphs rasterised ahead, and not yet drawn, may take.
constexpr long kMostPixelsAhead = 16L * 1024;
/// The threads that rasterise ahead: a screen's text, asked for as it is built, is mostly ready as it is first drawn.
constexpr int kThreads = 1;

/// Of the glyph itself, its margin aside.
long pixelsOf(const GlyphAtlas::Prepared& glyph) {
    return glyph.picture.isEmpty() ? 0 : long(glyph.picture.width - 2 * kMargin) * (glyph.picture.height - 2 * kMargin);
}

bool fitsOnAPage(const BorderedImage& picture) {
    return picture.width <= TextureAtlas::kWidest && picture.height <= TextureAtlas::kHighest;
}

/// The glyph's picture in its margin, bordered, with its areas found.
GlyphAtlas::Prepared framed(const Font::Bitmap& bitmap) {
    const Vec2 bearing = bitmap.bearing + Vec2(-kMargin, kMargin);
    if (!bitmap.image || bitmap.image->isEmpty()) return {{}, bearing};
    const Image& image = *bitmap.image;
    const int width = image.getWidth();
    Image inMargin(width + 2 * kMargin, image.getHeight() + 2 * kMargin);
    for (int y = 0; y < image.getHeight(); ++y) {
        const auto row = image.getPixels().subspan(std::size_t(y) * width, width);
        std::ranges::copy(row, &inMargin.at(kMargin, y + kMargin));
    }
    return {BorderedImage::of(inMargin), bearing};
}

/// A texture of a glyph too large for a shared page: of the part that shows, when that leaves out enough.
Texture* unbordered(const BorderedImage& picture) {
    Image image(picture.width, picture.height);
    for (int y = 0; y < picture.height; ++y) {
        const auto row = picture.pixels.begin() + std::ptrdiff_t(y + 1) * (picture.width + 2) + 1;
        std::copy(row, row + picture.width, &image.at(0, y));
    }
    if (Texture* trimmed = TextureAtlas::getInstance().place(image, 1)) return trimmed;
    return Texture::create(std::move(image));
}

}  // namespace

struct GlyphAtlas::Ahead {
    std::mutex mutex;
    std::condition_variable_any asked;
    std::condition_variable done;
    std::deque<Key> queue;
    /// Each key once, from `prepare` until `find` takes it or it is forgotten: queued, being rasterised, or ready.
    std::unordered_set<Key, Hash> wanted;
    /// What each thread is rasterising.
    std::vector<std::optional<Key>> working = std::vector<std::optional<Key>>(kThreads);
    struct Ready {
        Prepared glyph;
        int generation;
        /// Its share of `readyPixels`.
        long pixels;
    };
    std::unordered_map<Key, Ready, Hash> ready;
    /// Those that `keepReady` rasterised: they stay ready from then on, and take nothing of the room of the others.
    std::unordered_set<Key, Hash> kept;
    long readyPixels = 0;
    /// Counts the calls of `listUndrawn`.
    int generation = 0;
    /// Held while there are glyphs to rasterise, so that a headless step waits for them as the next frame would.
    std::optional<PendingWork> pending;
    std::vector<std::jthread> threads = [this] {
        std::vector<std::jthread> made;
        for (int index = 0; index < kThreads; ++index)
            made.emplace_back([this, index](const std::stop_token& stop) { work(stop, working[index]); });
        return made;
    }();

    bool isWorkingOn(const Key& key) const { return std::ranges::find(working, key) != working.end(); }

    void work(const std::stop_token& stop, std::optional<Key>& mine) {
        std::unique_lock lock(mutex);
        for (;;) {
            if (queue.empty() && std::ranges::none_of(working, &std::optional<Key>::has_value)) pending.reset();
            if (!asked.wait(lock, stop, [this] { return !queue.empty(); })) return;
            // The newest first: a text drawn in the frame that asked for it is drawn in the order it was asked for,
            // so this thread starts at the far end of what the main thread is about to rasterise itself.
            const Key key = queue.back();
            queue.pop_back();
            // `find` may have taken it over while it waited.
            if (!wanted.contains(key) || ready.contains(key) || isWorkingOn(key)) continue;
            mine = key;
            lock.unlock();
            std::optional<Font::Bitmap> bitmap = key.font->rasteriseAside(key.character, key.pixelSize, key.outline);
            std::optional<Prepared> glyph;
            if (bitmap) glyph = Prepared::aside(*bitmap);
            lock.lock();
            mine.reset();
            if (glyph) {
                const long pixels = kept.contains(key) ? 0 : pixelsOf(*glyph);
                if (ready.emplace(key, Ready{std::move(*glyph), generation, pixels}).second) readyPixels += pixels;
            } else {
                wanted.erase(key);
            }
            done.notify_all();
        }
    }
};

GlyphAtlas::Prepared GlyphAtlas::Prepared::aside(const Font::Bitmap& bitmap) {
    Prepared glyph = framed(bitmap);
    // A glyph too large for a page keeps a texture of its own, whose upload premultiplies it.
    if (fitsOnAPage(glyph.picture)) glyph.picture.premultiply();
    return glyph;
}

GlyphAtlas::GlyphAtlas() = default;

GlyphAtlas::~GlyphAtlas() = default;

GlyphAtlas& GlyphAtlas::getInstance() {
    static auto* instance = new GlyphAtlas();
    return *instance;
}

GlyphAtlas::Glyph GlyphAtlas::find(const Key& key) {
    return findToKeep(key).glyph;
}

GlyphAtlas::Found GlyphAtlas::findToKeep(const Key& key) {
    auto known = glyphs_.find(key);
    if (known == glyphs_.end()) {
        keep(key, rasterise(key));
        known = glyphs_.find(key);
    }
    known->second.isDrawn = true;
    return {known->second.glyph, &known->second.isDrawn};
}

void GlyphAtlas::add(const Key& key, Prepared glyph) {
    if (glyphs_.contains(key)) return;
    if (!ahead_) ahead_ = std::make_unique<Ahead>();
    const std::lock_guard lock(ahead_->mutex);
    // It goes on a page only as it is first drawn, as a glyph rasterised ahead here does.
    if (!ahead_->wanted.insert(key).second) return;
    const long pixels = pixelsOf(glyph);
    ahead_->readyPixels += pixels;
    ahead_->ready.emplace(key, Ahead::Ready{std::move(glyph), ahead_->generation, pixels});
}

std::size_t GlyphAtlas::countWaiting() const {
    if (!ahead_) return 0;
    const std::lock_guard lock(ahead_->mutex);
    return std::ranges::count_if(ahead_->ready,
                                 [this](const auto& entry) { return !ahead_->kept.contains(entry.first); });
}

GlyphAtlas::Glyph GlyphAtlas::keep(const Key& key, Prepared&& prepared) {
    const Glyph glyph = pack(std::move(prepared));
    const long pixels = long(glyph.source.size.width * glyph.source.size.height);
    glyphs_[key] = {RefPtr<Texture>(glyph.texture), glyph, pixels};
    pixels_ += pixels;
    return glyph;
}

void GlyphAtlas::keepReady(const Font* font, std::u32string_view text, float pixelSize, float outline) {
    if (!ahead_) ahead_ = std::make_unique<Ahead>();
    // On this thread, which has the faces already: a glyph thread would load faces of its own for them, which the
    // story, where none may be wanted, would then carry.
    for (const char32_t character : text) {
        const Key key{font, character, pixelSize, outline};
        if (character == '\n' || ahead_->kept.contains(key)) continue;
        Prepared glyph = Prepared::aside(font->rasterise(character, pixelSize, outline));
        const std::lock_guard lock(ahead_->mutex);
        ahead_->kept.insert(key);
        ahead_->wanted.insert(key);
        if (const auto ready = ahead_->ready.find(key); ready != ahead_->ready.end())
            ahead_->readyPixels -= ready->second.pixels;
        ahead_->ready.insert_or_assign(key, Ahead::Ready{std::move(glyph), ahead_->generation, 0});
    }
}

void GlyphAtlas::prepare(const Font* font, std::u32string_view text, float pixelSize, float outline) {
    if (!ahead_) ahead_ = std::make_unique<Ahead>();
    const std::lock_guard lock(ahead_->mutex);
    if (ahead_->readyPixels > kMostPixelsAhead) return;
    const std::size_t queued = ahead_->queue.size();
    for (const char32_t character : text) {
        const Key key{font, character, pixelSize, outline};
        if (character == '\n' || glyphs_.contains(key) || !ahead_->wanted.insert(key).second) continue;
        ahead_->queue.push_back(key);
    }
    if (ahead_->queue.size() == queued) return;
    if (!ahead_->pending) ahead_->pending.emplace();
    ahead_->asked.notify_one();
}

GlyphAtlas::Prepared GlyphAtlas::rasterise(const Key& key) {
    if (ahead_) {
        std::unique_lock lock(ahead_->mutex);
        // One kept stays ready for the next time that it is found, after the pages have forgotten it.
        if (ahead_->kept.contains(key)) {
            ahead_->done.wait(lock, [&] { return !ahead_->isWorkingOn(key); });
            if (const auto ready = ahead_->ready.find(key); ready != ahead_->ready.end()) return ready->second.glyph;
        }
        // Taken from the queue, so that the other threads leave it; waited for if one of them is on it.
        else if (ahead_->wanted.erase(key)) {
            ahead_->done.wait(lock, [&] { return !ahead_->isWorkingOn(key); });
            if (auto ready = ahead_->ready.extract(key)) {
                ahead_->readyPixels -= ready.mapped().pixels;
                return std::move(ready.mapped().glyph);
            }
        }
    }
    return framed(key.font->rasterise(key.character, key.pixelSize, key.outline));
}

GlyphAtlas::Glyph GlyphAtlas::pack(Prepared&& glyph) {
    if (glyph.picture.isEmpty()) return {};
    const int width = glyph.picture.width, height = glyph.picture.height;
    if (pixels_ + long(width) * height > kMostPixels) forgetAll();
    // A glyph too large for a page of the atlas keeps a texture of its own.
    Texture* texture = fitsOnAPage(glyph.picture) ? TextureAtlas::getInstance().place(std::move(glyph.picture), 1)
                                                  : unbordered(glyph.picture);
    return {texture, {0, 0, float(width), float(height)}, glyph.bearing};
}

std::size_t GlyphAtlas::forgetUndrawn() {
    listUndrawn();
    return forgetListed(listed_.size());
}

void GlyphAtlas::listUndrawn() {
    // A still screen is not drawn again, so the next frame is recorded for its glyphs to count as drawn.
    Redraw::note();
    if (ahead_) {
        const std::lock_guard lock(ahead_->mutex);
        // A screen may be made during a change of screen and drawn once it has ended.
        std::erase_if(ahead_->ready, [this](const auto& entry) {
            if (entry.second.generation == ahead_->generation || ahead_->kept.contains(entry.first)) return false;
            ahead_->wanted.erase(entry.first);
            ahead_->readyPixels -= entry.second.pixels;
            return true;
        });
        ++ahead_->generation;
    }
    listed_.clear();
    ++listings_;
    for (auto& [key, kept] : glyphs_) {
        if (!std::exchange(kept.isDrawn, false)) listed_.push_back(key);
    }
}

std::size_t GlyphAtlas::forgetListed(std::size_t most) {
    std::size_t forgotten = 0;
    for (; most > 0 && !listed_.empty(); --most) {
        const auto kept = glyphs_.find(listed_.back());
        listed_.pop_back();
        if (kept == glyphs_.end() || kept->second.isDrawn) continue;
        pixels_ -= kept->second.pixels;
        glyphs_.erase(kept);
        ++generation_;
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
    ++generation_;
    pixels_ = 0;
}

}  // namespace engine
