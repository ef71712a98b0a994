#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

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

/// Faces and strokers of one library are made on one thread at a time, so each other thread has a library of its own,
/// done with the thread, faces and all.
FT_Library threadsLibrary() {
    struct Owned {
        FT_Library library = makeLibrary();
        ~Owned() {
            if (library) FT_Done_FreeType(library);
        }
    };
    thread_local const Owned instance;
    return instance.library;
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

/// Reads all of `count` bytes at `offset` that the file has, and says how many it read.
unsigned long readFile(int descriptor, unsigned long offset, unsigned char* buffer, unsigned long count) {
    unsigned long done = 0;
    while (done < count) {
        const ssize_t got = pread(descriptor, buffer + done, count - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        done += static_cast<unsigned long>(got);
    }
    return done;
}

/// The blocks of the font file that a face read last. FreeType reads a glyph's metrics a couple of bytes at a time,
/// and every read of the file is a call into the system, which on a busy machine costs more than what it reads: kept
/// here, the reads for a glyph's advance, and those for the glyph when it is rasterised after, mostly find their bytes.
class RecentBlocks {
public:
    static constexpr unsigned long kBlockBytes = 4096;
    static constexpr std::size_t kBlocks = 16;

    /// Reads as `readFile` does, a read within two blocks through the blocks.
    unsigned long read(int descriptor, unsigned long fileBytes, unsigned long offset, unsigned char* buffer,
                       unsigned long count) {
        if (count > kBlockBytes) return readFile(descriptor, offset, buffer, count);
        unsigned long done = 0;
        while (done < count && offset + done < fileBytes) {
            const Block& block = blockAt((offset + done) / kBlockBytes, descriptor, fileBytes);
            const unsigned long from = offset + done - block.index * kBlockBytes;
            if (from >= block.bytes.size()) break;
            const unsigned long taken = std::min<unsigned long>(count - done, block.bytes.size() - from);
            std::copy_n(block.bytes.begin() + static_cast<std::ptrdiff_t>(from), taken, buffer + done);
            done += taken;
        }
        return done;
    }

private:
    struct Block {
        unsigned long index = 0;
        std::vector<unsigned char> bytes;
        unsigned long lastUse = 0;
    };

    const Block& blockAt(unsigned long index, int descriptor, unsigned long fileBytes) {
        ++uses_;
        if (const auto kept = std::ranges::find(blocks_, index, &Block::index); kept != blocks_.end()) {
            kept->lastUse = uses_;
            return *kept;
        }
        Block* block = blocks_.size() < kBlocks ? &blocks_.emplace_back()
                                                : &*std::ranges::min_element(blocks_, {}, &Block::lastUse);
        block->index = index;
        block->lastUse = uses_;
        block->bytes.resize(std::min(kBlockBytes, fileBytes - index * kBlockBytes));
        block->bytes.resize(readFile(descriptor, index * kBlockBytes, block->bytes.data(), block->bytes.size()));
        return *block;
    }

    std::vector<Block> blocks_;
    unsigned long uses_ = 0;
};

/// The font file, which the faces read a piece at a time, so that only what they use comes into memory: mapped, each
/// glyph looked up would bring tens of kilobytes of the file around it in with it, which then stay resident.
struct FontFile {
    int descriptor = -1;
    std::size_t bytes = 0;

    /// Each face reads through a stream of its own, which keeps its position and its recent blocks; any thread may
    /// read, one at a time for a stream.
    FT_StreamRec streamFor(RecentBlocks& blocks) const {
        FT_StreamRec stream{};
        stream.size = static_cast<unsigned long>(bytes);
        stream.descriptor.value = descriptor;
        stream.pathname.pointer = &blocks;
        stream.read = &FontFile::read;
        return stream;
    }

    static unsigned long read(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
        // No count is a move, and nothing but success or failure is told of it.
        if (count == 0) return offset > stream->size ? 1 : 0;
        return static_cast<RecentBlocks*>(stream->pathname.pointer)
            ->read(static_cast<int>(stream->descriptor.value), stream->size, offset, buffer, count);
    }
};

/// A face over its own stream of the file, which must outlive it; it stays where it was opened.
struct StreamedFace {
    RecentBlocks blocks;
    FT_StreamRec stream;
    FT_Face handle = nullptr;

    bool open(FT_Library library, const FontFile& file) {
        stream = file.streamFor(blocks);
        FT_Open_Args arguments{};
        arguments.flags = FT_OPEN_STREAM;
        arguments.stream = &stream;
        if (FT_Open_Face(library, &arguments, 0, &handle) == 0) return true;
        handle = nullptr;
        return false;
    }
};

}  // namespace

struct Font::Face {
    FontFile file;
    StreamedFace face;
    ~Face() {
        if (face.handle) FT_Done_Face(face.handle);
        if (file.descriptor >= 0) close(file.descriptor);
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
    auto face = std::make_unique<Face>();
    face->file.descriptor = file.empty() ? -1 : open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (struct stat status{}; face->file.descriptor >= 0 && fstat(face->file.descriptor, &status) == 0)
        face->file.bytes = std::size_t(std::max<off_t>(status.st_size, 0));
    if (face->file.bytes == 0 || !face->face.open(library(), face->file) || !FT_IS_SCALABLE(face->face.handle)) {
        logError("Cannot load the font %s", path.c_str());
        return nullptr;
    }
    return loaded[path] = std::shared_ptr<Font>(new Font(std::move(face)));
}

float Font::getLineHeight() const {
    const FT_Face face = face_->face.handle;
    return static_cast<float>(face->ascender - face->descender) / face->units_per_EM;
}

float Font::getAdvance(char32_t character) {
    const std::scoped_lock lock(mutex_);
    const auto [entry, isNew] = advances_.try_emplace(character);
    if (isNew) {
        const FT_Face face = face_->face.handle;
        FT_Fixed units = 0;
        FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &units);
        entry->second = static_cast<float>(units) / face->units_per_EM;
    }
    return entry->second;
}

Font::Bitmap Font::rasterise(char32_t character, float pixelSize, float outline) const {
    const std::scoped_lock lock(mutex_);
    return rasteriseWith(library(), face_->face.handle, character, pixelSize, outline);
}

std::optional<Font::Bitmap> Font::rasteriseAside(char32_t character, float pixelSize, float outline) const {
    // A font stays loaded once it is, and so do the threads that rasterise ahead.
    thread_local std::unordered_map<const Font*, StreamedFace> faces;
    const auto [entry, isNew] = faces.try_emplace(this);
    if (isNew && !entry->second.open(threadsLibrary(), face_->file)) {
        faces.erase(entry);
        return std::nullopt;
    }
    return rasteriseWith(threadsLibrary(), entry->second.handle, character, pixelSize, outline);
}

}  // namespace engine
