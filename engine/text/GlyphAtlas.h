#pragma once

#include <unordered_map>

#include "engine/render/Texture.h"
#include "engine/text/Font.h"

namespace engine {

/// The glyphs drawn lately, of every font and size, packed into a few textures so that text shares its draw calls.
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

    static GlyphAtlas& getInstance();
    /// Its texture lasts to the end of the frame at least.
    Glyph find(const Key& key);

private:
    struct Hash {
        std::size_t operator()(const Key& key) const {
            return key.character * 8191 + static_cast<std::size_t>(key.pixelSize * 16 + key.outline * 1024);
        }
    };

    Glyph pack(const Font::Bitmap& bitmap);
    void turnPage();

    std::unordered_map<Key, Glyph, Hash> glyphs_;
    std::vector<RefPtr<Texture>> pages_;
    // The shelf being filled on the last page.
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
};

}  // namespace engine
