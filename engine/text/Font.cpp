#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

FT_Library makeLibrary() {
    FT_Library made = nullptr;
    FT_Init_FreeType(&made);
    return made;
}

FT_Library library() {
    static const FT_Library instance = makeLibrary();
    return instance;
}

/// Faces and strokers of one library are made on one thread at a time, so each other thread has a library of its own.
FT_Library threadsLibrary() {
    thread_local const FT_Library instance = makeLibrary();
    return instance;
}

FT_F26Dot6 toFixed(float pixels) {
    return std::lround(pixels * 64);
}

void fatten(FT_Library library, FT_Glyph& glyph, float outline) {
    FT_Stroker stroker;
    if (FT_Stroker_New(library, &stroker) != 0) return;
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

Font::Bitmap rasteriseWith(FT_Library library, FT_Face face, char32_t character, float pixelSize, float outline) {
    FT_Glyph glyph;
    if (FT_Set_Char_Size(face, 0, toFixed(pixelSize), 0, 0) != 0 ||
        FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0) {
        return {};
    }
    if (outline > 0) fatten(library, glyph, outline);
    Font::Bitmap bitmap;
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        bitmap = toBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return bitmap;
}

}  // namespace

struct Font::Face {
    FT_Face handle;
    /// The font file, mapped once for the faces of every thread, so that its pages are resident once.
    void* file;
    std::size_t fileBytes;
    ~Face() {
        FT_Done_Face(handle);
        munmap(file, fileBytes);
    }
};

Font::Font(std::unique_ptr<Face> face) : face_(std::move(face)) {}

Font::~Font() = default;

std::shared_ptr<Font> Font::load(const std::string& path) {
    static auto& loaded = *new std::unordered_map<std::string, std::shared_ptr<Font>>();
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);
    if (const auto known = loaded.find(path); known != loaded.end()) return known->second;

    const std::string file = FileUtils::fullPathForFilename(path);
    if (file.empty()) FileUtils::noteMissingFile(path);
    void* mapped = MAP_FAILED;
    std::size_t bytes = 0;
    if (const int descriptor = file.empty() ? -1 : open(file.c_str(), O_RDONLY | O_CLOEXEC); descriptor >= 0) {
        struct stat status {};
        if (fstat(descriptor, &status) == 0 && status.st_size > 0) {
            bytes = std::size_t(status.st_size);
            mapped = mmap(nullptr, bytes, PROT_READ, MAP_PRIVATE, descriptor, 0);
        }
        close(descriptor);
    }
    FT_Face face = nullptr;
    if (mapped == MAP_FAILED ||
        FT_New_Memory_Face(library(), static_cast<const FT_Byte*>(mapped), FT_Long(bytes), 0, &face) != 0 ||
        !FT_IS_SCALABLE(face)) {
        if (face) FT_Done_Face(face);
        if (mapped != MAP_FAILED) munmap(mapped, bytes);
        logError("Cannot load the font %s", path.c_str());
        return nullptr;
    }
    return loaded[path] = std::shared_ptr<Font>(new Font(std::unique_ptr<Face>(new Face{face, mapped, bytes})));
}

float Font::getLineHeight() const {
    const FT_Face face = face_->handle;
    return static_cast<float>(face->ascender - face->descender) / face->units_per_EM;
}

float Font::getAdvance(char32_t character) {
    const std::scoped_lock lock(mutex_);
    const auto [entry, isNew] = advances_.try_emplace(character);
    if (isNew) {
        const FT_Face face = face_->handle;
        FT_Fixed units = 0;
        FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &units);
        entry->second = static_cast<float>(units) / face->units_per_EM;
    }
    return entry->second;
}

Font::Bitmap Font::rasterise(char32_t character, float pixelSize, float outline) const {
    const std::scoped_lock lock(mutex_);
    return rasteriseWith(library(), face_->handle, character, pixelSize, outline);
}

std::optional<Font::Bitmap> Font::rasteriseAside(char32_t character, float pixelSize, float outline) const {
    // A font stays loaded once it is, and so do the threads that rasterise ahead.
    thread_local std::unordered_map<const Font*, FT_Face> faces;
    FT_Face& face = faces[this];
    if (!face && FT_New_Memory_Face(threadsLibrary(), static_cast<const FT_Byte*>(face_->file),
                                    FT_Long(face_->fileBytes), 0, &face) != 0) {
        faces.erase(this);
        return std::nullopt;
    }
    return rasteriseWith(threadsLibrary(), face, character, pixelSize, outline);
}

}  // namespace engine
