#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

FT_Library library() {
    static const FT_Library instance = [] {
        FT_Library made = nullptr;
        FT_Init_FreeType(&made);
        return made;
    }();
    return instance;
}

FT_F26Dot6 toFixed(float pixels) {
    return std::lround(pixels * 64);
}

void fatten(FT_Glyph& glyph, float outline) {
    FT_Stroker stroker;
    if (FT_Stroker_New(library(), &stroker) != 0) return;
    FT_Stroker_Set(stroker, toFixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

Font::Bitmap toBitmap(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& coverage = glyph.bitmap;
    const auto image = RefPtr<Image>::adopt(new Image(coverage.width, coverage.rows));
    for (int y = 0; y < image->getHeight(); ++y) {
        for (int x = 0; x < image->getWidth(); ++x)
            image->at(x, y) = {color::kWhite, coverage.buffer[y * coverage.pitch + x]};
    }
    return {image, {glyph.left, glyph.top}};
}

}  // namespace

std::shared_ptr<Font> Font::load(const std::string& path) {
    static auto& loaded = *new std::unordered_map<std::string, std::shared_ptr<Font>>();
    if (const auto known = loaded.find(path); known != loaded.end()) return known->second;

    const std::string file = FileUtils::fullPathForFilename(path);
    if (file.empty()) FileUtils::noteMissingFile(path);
    FT_Face face = nullptr;
    if (file.empty() || FT_New_Face(library(), file.c_str(), 0, &face) != 0 || !FT_IS_SCALABLE(face)) {
        if (face) FT_Done_Face(face);
        logError("Cannot load the font %s", path.c_str());
        return nullptr;
    }
    return loaded[path] = std::make_shared<Font>(face);
}

Font::~Font() {
    FT_Done_Face(face_);
}

float Font::getLineHeight() const {
    return static_cast<float>(face_->ascender - face_->descender) / face_->units_per_EM;
}

float Font::getAdvance(char32_t character) {
    const auto [entry, isNew] = advances_.try_emplace(character);
    if (isNew) {
        FT_Fixed units = 0;
        FT_Get_Advance(face_, FT_Get_Char_Index(face_, character), FT_LOAD_NO_SCALE, &units);
        entry->second = static_cast<float>(units) / face_->units_per_EM;
    }
    return entry->second;
}

Font::Bitmap Font::rasterise(char32_t character, float pixelSize, float outline) const {
    FT_Glyph glyph;
    if (FT_Set_Char_Size(face_, 0, toFixed(pixelSize), 0, 0) != 0 ||
        FT_Load_Char(face_, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face_->glyph, &glyph) != 0) {
        return {};
    }
    if (outline > 0) fatten(glyph, outline);
    Bitmap bitmap;
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        bitmap = toBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return bitmap;
}

}  // namespace engine
