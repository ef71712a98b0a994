#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/BorderedImage.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"

namespace engine {

/// The glyphs drawn lately, of every font and size. Each lies on a page of the picture atlas, so that text shares its
/// draw calls with the small pictures around it.
class GlyphAtlas {
public:
    struct Key {
        const Font* font;
        char32_t character;
        float pixelSize;
        float outline;
        bool operator==(const Key&) const = default;
    };

    /// In pixels. A glyph that draws nothing has no texture.
    struct Glyph {
        Texture* texture = nullptr;
        Rect source;
        Vec2 bearing;
    };

    /// A glyph made ready for a page: its picture in a transparent margin, bordered, with its areas found, and where
    /// its top left corner lies from the pen on the baseline (y up). Making it looks through and copies every pixel, so
    /// the threads that rasterise ahead make it, and the frame that first draws the glyph only hands it to a page.
    struct Prepared {
        BorderedImage picture;
        Vec2 bearing;

        /// On any thread; premultiplied when it fits on a page, as the graphics card keeps it.
        static Prepared aside(const Font::Bitmap& bitmap);
    };

    static GlyphAtlas& getInstance();
    GlyphAtlas();
    ~GlyphAtlas();
    /// Has the glyphs of this text rasterised on a thread of their own, so that `find`, when the text is first drawn,
    /// only places them on a page. Those still undrawn at the second `forgetUndrawn` after are forgotten.
    void prepare(const Font* font, std::u32string_view text, float pixelSize, float outline);
    /// Rasterises now the glyphs of text that may show at any time, such as an alert's, and keeps them ready from then
    /// on, also once the pages have forgotten them, so that it never rasterises them as it shows, only places them.
    /// They take nothing of the room of those asked for ahead.
    void keepReady(const Font* font, std::u32string_view text, float pixelSize, float outline);
    /// Its texture lasts to the end of the frame at least.
    Glyph find(const Key& key);
    /// A glyph found, which may be drawn again without a search while the atlas's generation stays the same.
    struct Found {
        Glyph glyph;
        bool* isDrawn = nullptr;
    };
    Found findToKeep(const Key& key);
    /// Counts the times that glyphs were forgotten, each of which leaves those found before unusable.
    std::uint64_t getGeneration() const { return generation_; }
    /// Counts a glyph found in this generation as drawn again, as `find` would. Once a glyph counts as drawn, it
    /// does until the next listing of those undrawn.
    static void drawAgain(const Found& found) { *found.isDrawn = true; }
    /// Counts the listings of glyphs undrawn.
    std::uint64_t getListings() const { return listings_; }
    /// Puts a glyph that another thread has rasterised and prepared on the pages, unless it is there already, so that
    /// the frame that first draws it only places it.
    void add(const Key& key, Prepared glyph);
    /// The glyphs rasterised ahead, or added, that no text has drawn yet, leaving out those kept ahead.
    std::size_t countWaiting() const;
    /// Forgets the glyphs not drawn since the last call, so that their places on the pages are free for the pictures
    /// and letters of the screens to come. Returns how many.
    std::size_t forgetUndrawn();
    /// The same a few at a time, for a change of screen that leaves many glyphs undrawn: lists those not drawn since
    /// the last call (of either), and forgets none yet.
    void listUndrawn();
    /// Forgets up to `most` of the glyphs listed, each unless it has been drawn since. Returns how many it forgot.
    std::size_t forgetListed(std::size_t most);
    std::size_t countListed() const { return listed_.size(); }

private:
    struct Hash {
        std::size_t operator()(const Key& key) const {
            return key.character * 8191 + static_cast<std::size_t>(key.pixelSize * 16 + key.outline * 1024);
        }
    };
    struct Kept {
        RefPtr<Texture> texture;
        Glyph glyph;
        long pixels = 0;
        bool isDrawn = true;
    };

    Glyph keep(const Key& key, Prepared&& glyph);
    /// The glyphs asked for ahead and their thread.
    struct Ahead;

    /// Taken from those rasterised ahead, or rasterised here.
    Prepared rasterise(const Key& key);
    Glyph pack(Prepared&& glyph);
    void forgetAll();

    std::unordered_map<Key, Kept, Hash> glyphs_;
    /// Those that `listUndrawn` found, the next to forget last.
    std::vector<Key> listed_;
    long pixels_ = 0;
    std::uint64_t generation_ = 0;
    std::uint64_t listings_ = 0;
    std::unique_ptr<Ahead> ahead_;
};

}  // namespace engine
