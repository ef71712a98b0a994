/*
 * Turns picture files held in memory into RGBA pixels with straight alpha, either as a whole Image
 * or row by row through callbacks. Leading bytes tell the format, once a gzip or CCZ! wrapping is
 * off, and the size in the header is checked before room is made for pixels. Fitting and row-wise
 * decoding first try the paths that need not hold the whole picture, for packed PVR and plain PNG,
 * and may fall back on decodeImage when such a path declines before its first callback. The
 * decoding functions return an empty string for success, or else the reason for the failure.
 */
#include "engine/render/ImageDecoder.h"

#include <SDL_image.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <numeric>
#include <optional>
#include <string_view>

#include "engine/render/Premultiply.h"

namespace engine {
namespace {

using namespace std::string_view_literals;
using Data = std::span<const std::uint8_t>;

constexpr char kTruncated[] = "it is cut short";
constexpr char kBadSize[] = "its size is out of range";
/// The largest side of a picture from outside. The game's largest textures are under 2,000 pixels a side.
constexpr int kLargestSide = 4096;
// This is 83,886,080 bytes, a quarter more than the 67,108,864 that the largest picture takes at
// four bytes a pixel.
constexpr std::size_t kMaxFileBytes = 5ul * kLargestSide * kLargestSide;

std::string_view asText(Data data) {
    return {reinterpret_cast<const char*>(data.data()), data.size()};
}

// The caller makes sure that offset + length lies within the data, and that length is at most 4.
// The bytes 34 12 give 0x1234 here and 0x3412 in bigEndian.
std::uint32_t littleEndian(Data data, std::size_t offset, std::size_t length) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < length; ++i) value |= std::uint32_t{data[offset + i]} << (8 * i);
    return value;
}

std::uint32_t bigEndian(Data data, std::size_t offset, std::size_t length) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < length; ++i) value = value << 8 | data[offset + i];
    return value;
}

// Takes 64 bits so that an unsigned 32-bit size from a header cannot turn negative on the way. A
// Declared left at 0 by 0 fails here, which is how a header that could not be read is refused.
bool isSaneSize(std::int64_t width, std::int64_t height) {
    return width > 0 && height > 0 && width <= kLargestSide && height <= kLargestSide;
}

struct Declared {
    std::int64_t width = 0, height = 0;
};

Declared pngSize(Data data) {
    // The signature takes 8 bytes and the chunk's length and type 4 each, so the width lies at 16
    // and the height at 20. The signature itself is left for the caller to check.
    if (data.size() < 24 || asText(data.subspan(12, 4)) != "IHDR") return {};
    return {bigEndian(data, 16, 4), bigEndian(data, 20, 4)};
}

/// From the first frame header, which comes before any scan.
Declared jpegSize(Data data) {
    // Starts behind the two bytes of the start marker. Four bytes must remain, as the length at at
    // + 2 is read below.
    for (std::size_t at = 2; at + 4 <= data.size() && data[at] == 0xff;) {
        const int marker = data[at + 1];
        if (marker == 0xff) {
            // Any number of 0xff bytes may fill the space before a marker, so this moves by one
            // and tries the second 0xff as the marker's start.
            ++at;
        } else if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd9)) {
            // These markers stand alone, with no length after them.
            at += 2;
        } else if (marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc) {
            // After the marker come two bytes of length and one of sample depth, then the height
            // at 5 and the width at 7. The three codes left out above lie in the same range but
            // are not frame headers.
            return at + 9 <= data.size() ? Declared{bigEndian(data, at + 7, 2), bigEndian(data, at + 5, 2)}
                                         : Declared{};
        } else {
            // The length counts its own two bytes but not the marker's. A segment of length 16 at
            // offset 2 puts the next marker at 20.
            at += 2 + bigEndian(data, at + 2, 2);
        }
    }
    return {};
}

/// From the first directory, which is the picture that is read.
Declared tiffSize(Data data) {
    // Reads the first byte unasked, so the caller must have matched the signature already.
    const bool isLittle = data[0] == 'I';
    const auto word = [&](std::size_t offset, std::size_t length) -> std::int64_t {
        // Reading 0 beyond the end gives a cut directory no entries, or entries that match neither
        // tag, so the size stays 0 and is refused.
        if (offset + length > data.size()) return 0;
        return isLittle ? littleEndian(data, offset, length) : bigEndian(data, offset, length);
    };
    constexpr int kWidthTag = 256, kHeightTag = 257, kShortType = 3, kEntrySize = 12;
    Declared size;
    const std::int64_t directory = word(4, 4);
    for (std::int64_t i = 0, count = word(directory, 2); i < count; ++i) {
        // A count of two bytes comes before the entries. With the directory at 8, they start at
        // 10, 22, 34 and so on.
        const std::size_t entry = directory + 2 + i * kEntrySize;
        // A short value fills the first two of the four value bytes. In a big-endian file 640 is
        // stored as 02 80 00 00, which read as four bytes would be 41,943,040.
        const std::int64_t value = word(entry + 2, 2) == kShortType ? word(entry + 8, 2) : word(entry + 8, 4);
        if (word(entry, 2) == kWidthTag) size.width = value;
        if (word(entry, 2) == kHeightTag) size.height = value;
    }
    return size;
}

Declared webpSize(Data data) {
    // The furthest reads below end at byte 30, so one check serves all three kinds of chunk.
    if (data.size() < 30 || asText(data.subspan(8, 4)) != "WEBP") return {};
    const std::string_view chunk = asText(data.subspan(12, 4));
    // The lower 14 bits are the size; the upper two hold a scaling hint, which is masked away.
    if (chunk == "VP8 ") return {littleEndian(data, 26, 2) & 0x3fff, littleEndian(data, 28, 2) & 0x3fff};
    if (chunk == "VP8L") {
        // Width and height are packed in 14 bits each and stored less one, so that all bits at 0
        // mean 1 by 1.
        const std::uint32_t bits = littleEndian(data, 21, 4);
        return {(bits & 0x3fff) + 1, (bits >> 14 & 0x3fff) + 1};
    }
    if (chunk == "VP8X") return {littleEndian(data, 24, 3) + 1, littleEndian(data, 27, 3) + 1};
    return {};
}

/// A zlib or gzip stream; empty when it is broken.
Bytes inflated(Data data) {
    // Adding 32 makes zlib tell by the header whether the stream is zlib or gzip.
    constexpr int kEitherHeader = MAX_WBITS + 32;
    z_stream stream{};
    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = data.size();
    int status = inflateInit2(&stream, kEitherHeader);
    Bytes result;
    // The room starts at 65,536 bytes and doubles each round. At 67,108,864 it is still below the
    // limit, so it can reach 134,217,728 before the loop ends. Input that stops early ends it too,
    // as inflate then returns Z_BUF_ERROR for want of progress.
    while (status == Z_OK && result.size() < kMaxFileBytes) {
        result.resize(std::max<std::size_t>(result.size() * 2, 1 << 16));
        // Resizing may move the buffer, so the place to write is worked out anew from the bytes
        // written so far.
        stream.next_out = result.data() + stream.total_out;
        stream.avail_out = result.size() - stream.total_out;
        status = inflate(&stream, Z_NO_FLUSH);
    }
    // Anything but a finished stream is thrown away, including one that outgrew the limit.
    result.resize(status == Z_STREAM_END ? stream.total_out : 0);
    inflateEnd(&stream);
    return result;
}

/// The pixel format of a PVR file: up to four channels by letter, and their widths in bits.
struct PvrFormat {
    // Both members are views into the header and must not outlive it.
    std::string_view channels;
    Data bits;

    int bitsPerPixel() const { return std::accumulate(bits.begin(), bits.end(), 0); }
    bool hasByteChannels() const {
        // A width of 0 marks an unused channel, so that 8, 8, 8, 0 still counts as bytes.
        return std::ranges::all_of(bits, [](int width) { return width == 8 || width == 0; });
    }
};

/// Channels of a byte each follow one another; narrower ones share a word, the first in its highest bits.
SDL_PixelFormatEnum toSdlFormat(const PvrFormat& format) {
    // Builds one bit mask for each channel and lets SDL find the format that has them; SDL answers
    // unknown when none does.
    const int total = format.bitsPerPixel();
    if (total != 16 && total != 24 && total != 32) return SDL_PIXELFORMAT_UNKNOWN;
    std::uint32_t masks[4] = {};
    int used = 0;
    for (int i = 0; i < 4 && format.bits[i] != 0; ++i) {
        const std::size_t channel = "rgba"sv.find(format.channels[i]);
        if (channel == std::string_view::npos || format.bits[i] > 8) return SDL_PIXELFORMAT_UNKNOWN;
        // Byte channels count up from the lowest bits, which come first in little-endian memory.
        // Narrower ones count down from the top: with 5, 6 and 5 bits the shifts are 11, 5 and 0,
        // and the first mask is 0xf800.
        const int shift = format.hasByteChannels() ? used : total - used - format.bits[i];
        masks[channel] = ((1u << format.bits[i]) - 1) << shift;
        used += format.bits[i];
    }
    return static_cast<SDL_PixelFormatEnum>(SDL_MasksToPixelFormatEnum(total, masks[0], masks[1], masks[2], masks[3]));
}

/// Where a PVR's pixels lie, and how to read them.
struct PvrLayout {
    SDL_PixelFormatEnum format = SDL_PIXELFORMAT_UNKNOWN;
    std::uint32_t width = 0, height = 0;
    // start counts from the file's first byte, past the header and its metadata; pitch is the
    // bytes of one row, with no padding.
    std::size_t start = 0, pitch = 0;
    bool isPremultiplied = false;
};

constexpr std::size_t kPvrHeaderSize = 52;

/// From the header's first `kPvrHeaderSize` bytes.
std::string readPvrLayout(Data data, PvrLayout& layout) {
    constexpr std::size_t kFlags = 4, kChannels = 8, kBits = 12, kHeight = 24, kWidth = 28, kMetadataSize = 48;
    constexpr std::uint32_t kPremultipliedFlag = 2;
    // Only the header is asked for, as unpackRowsOfPvr has no more than that at this point.
    // Whether the pixels are all there is for the callers to find out.
    if (data.size() < kPvrHeaderSize) return kTruncated;
    const PvrFormat format{asText(data.subspan(kChannels, 4)), data.subspan(kBits, 4)};
    layout.format = toSdlFormat(format);
    if (layout.format == SDL_PIXELFORMAT_UNKNOWN) return "only uncompressed RGB and RGBA textures are supported";
    layout.width = littleEndian(data, kWidth, 4);
    layout.height = littleEndian(data, kHeight, 4);
    if (!isSaneSize(layout.width, layout.height)) return kBadSize;
    layout.start = kPvrHeaderSize + littleEndian(data, kMetadataSize, 4);
    // The format has 16, 24 or 32 bits a pixel, so the division leaves no remainder: 100 pixels of
    // 16 bits take 200 bytes.
    layout.pitch = layout.width * format.bitsPerPixel() / 8;
    layout.isPremultiplied = littleEndian(data, kFlags, 4) & kPremultipliedFlag;
    return {};
}

/// One row of `layout.pitch` bytes into `pixels`, which has room for the row.
std::string convertRow(const PvrLayout& layout, Data source, Color4B* pixels) {
    // Copied because the converter reads whole words, and the pixels may start at any byte.
    const Bytes row(source.begin(), source.end());
    if (SDL_ConvertPixels(layout.width, 1, layout.format, row.data(), layout.pitch, SDL_PIXELFORMAT_RGBA32, pixels,
                          layout.width * sizeof(Color4B)) != 0) {
        return SDL_GetError();
    }
    if (layout.isPremultiplied) {
        // An Image holds straight alpha, so premultiplied colours are divided out again.
        for (Color4B& pixel : std::span(pixels, layout.width)) pixel = unpremultiplied(pixel);
    }
    return {};
}

std::string decodePvr(Data data, Image& image) {
    PvrLayout layout;
    if (std::string error = readPvrLayout(data, layout); !error.empty()) return error;
    // Checked before the image is given its size, and it keeps each subspan below within the data.
    // Whatever follows the last row is ignored.
    if (data.size() < layout.start + layout.pitch * layout.height) return kTruncated;
    image.reset(layout.width, layout.height);
    for (std::size_t y = 0; y < layout.height; ++y) {
        std::string error =
            convertRow(layout, data.subspan(layout.start + y * layout.pitch, layout.pitch), &image.at(0, y));
        if (!error.empty()) return error;
    }
    return {};
}

/// Unpacks a zlib or gzip stream a piece at a time.
class Unpacker {
public:
    // Keeps a pointer into the data, which must outlive the unpacker.
    explicit Unpacker(Data data) {
        constexpr int kEitherHeader = MAX_WBITS + 32;
        stream_.next_in = const_cast<Bytef*>(data.data());
        stream_.avail_in = data.size();
        status_ = inflateInit2(&stream_, kEitherHeader);
    }
    ~Unpacker() { inflateEnd(&stream_); }
    // A copy would share zlib's inner state, and both destructors would free it.
    Unpacker(const Unpacker&) = delete;
    Unpacker& operator=(const Unpacker&) = delete;

    /// The next `length` bytes; false when the stream ends before them or is broken.
    bool read(std::uint8_t* into, std::size_t length) {
        stream_.next_out = into;
        stream_.avail_out = length;
        while (stream_.avail_out > 0 && status_ == Z_OK) status_ = inflate(&stream_, Z_NO_FLUSH);
        // The stream may end exactly with the last byte asked for, which still counts as read. A
        // later call for more then finds the status no longer Z_OK, skips the loop and fails with
        // its room unfilled.
        return stream_.avail_out == 0 && (status_ == Z_OK || status_ == Z_STREAM_END);
    }

private:
    z_stream stream_{};
    int status_ = Z_OK;
};

constexpr std::size_t kContainerHeaderSize = 16;

bool isPacked(Data data) {
    // At least one byte must follow the container's header, so that there is something to unpack.
    const bool isContainer = asText(data).starts_with("CCZ!") && data.size() > kContainerHeaderSize;
    return isContainer || asText(data).starts_with("\x1f\x8b");
}

/// Of a packed PVR; false, with nothing told, when the stream holds something else.
bool unpackRowsOfPvr(Data data, const RowsSized& sized, const RowDecoded& row, std::string& error) {
    const bool isContainer = asText(data).starts_with("CCZ!");
    // Taking the header off relies on the length that isPacked has checked, so that check has to
    // come first.
    Unpacker unpacker(isContainer ? data.subspan(kContainerHeaderSize) : data);
    Bytes header(kPvrHeaderSize);
    // A stream that breaks within these bytes also gives false, so a caller may still try another
    // way. From here on the answer is true, and error alone tells success from failure.
    if (!unpacker.read(header.data(), header.size()) || !asText(header).starts_with("PVR\3")) return false;
    PvrLayout layout;
    if (error = readPvrLayout(header, layout); !error.empty()) return true;
    // One buffer serves first for the metadata and then for each row, so it takes the larger of
    // the two.
    Bytes bytes(std::max(layout.start - kPvrHeaderSize, layout.pitch));
    // The stream cannot skip ahead, so the metadata is unpacked just to get past it. sized is
    // called after that, once the first row is next.
    if (!unpacker.read(bytes.data(), layout.start - kPvrHeaderSize)) {
        error = kTruncated;
        return true;
    }
    sized(layout.width, layout.height);
    std::vector<Color4B> pixels(layout.width);
    for (std::uint32_t y = 0; y < layout.height; ++y) {
        if (!unpacker.read(bytes.data(), layout.pitch)) {
            // The rows before this one have already been handed over, so whoever received them has
            // to discard them.
            error = kTruncated;
            return true;
        }
        if (error = convertRow(layout, Data(bytes).first(layout.pitch), pixels.data()); !error.empty()) return true;
        row(y, pixels);
    }
    return true;
}

/// TGA has no signature, and its decoder fills in for missing bytes, so the layout is checked here.
bool isWholeTga(Data data) {
    constexpr std::size_t kHeaderSize = 18;
    constexpr int kRunLengthFlag = 8, kRepeatFlag = 0x80;
    if (data.size() < kHeaderSize) return false;
    // Without the run-length flag, kinds 1, 2 and 3 are palette, true colour and grey.
    const int kind = data[2] & ~kRunLengthFlag;
    const std::size_t width = littleEndian(data, 12, 2), height = littleEndian(data, 14, 2);
    // Rounds up to whole bytes: 15 bits a pixel take 22 / 8 = 2.
    const std::size_t pixelSize = (data[16] + 7) / 8;
    if (data[1] > 1 || kind < 1 || kind > 3 || !isSaneSize(width, height) || pixelSize == 0) return false;

    // Past the header come an identifier of data[0] bytes and the palette. data[1] is 0 or 1 here
    // and so leaves the palette out or in: 256 entries of 24 bits without an identifier put the
    // pixels at 18 + 256 * 3 = 786.
    std::size_t position = kHeaderSize + data[0] + data[1] * littleEndian(data, 5, 2) * ((data[7] + 7) / 8);
    if (!(data[2] & kRunLengthFlag)) return position + width * height * pixelSize <= data.size();
    for (std::size_t done = 0; done < width * height;) {
        if (position >= data.size()) return false;
        // The low seven bits hold the count less one. With pixels of 3 bytes, 0x83 repeats one
        // pixel 4 times and takes 4 bytes, while 0x03 is followed by 4 pixels and takes 13.
        const std::size_t count = (data[position] & ~kRepeatFlag) + 1;
        position += 1 + pixelSize * (data[position] & kRepeatFlag ? 1 : count);
        done += count;
    }
    // The last packet may have stepped past the end, which the test inside the loop would not see.
    return position <= data.size();
}

/// The decoder would paint the rest of a JPEG that stops early grey.
bool isWholeJpeg(Data data) {
    // Searching from the last scan keeps the end marker of an embedded preview from counting.
    // Without a scan the search starts at npos and finds nothing.
    const std::size_t lastScan = asText(data).rfind("\xff\xda");
    return asText(data).find("\xff\xd9", lastScan) != std::string_view::npos;
}

/// The size comes from the header, so that a small file that declares a huge picture costs nothing.
std::string decodeWithLibrary(Data data, Declared declared, SDL_Surface* (*load)(SDL_RWops*), Image& image) {
    if (!isSaneSize(declared.width, declared.height)) return kBadSize;
    // Being static, this loads the libraries once, at the first picture that needs them.
    [[maybe_unused]] static const int formats = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_TIF | IMG_INIT_WEBP);
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

    SDL_RWops* stream = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    Surface surface(load(stream), SDL_FreeSurface);
    // Closing frees the stream but not the data, which SDL only borrowed. The loaders leave the
    // stream open, and by now the surface has its own pixels.
    SDL_RWclose(stream);
    // The decoder has read the header for itself, so its size is held to the same limit as the
    // declared one.
    if (surface && !isSaneSize(surface->w, surface->h)) return kBadSize;
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    // Covers a failed conversion as well as a failed load, since either leaves the surface null.
    if (!surface) return std::string("it is damaged: ") + SDL_GetError();

    image.reset(surface->w, surface->h);
    // The formats are the same, but the surface's rows may be padded, so they are copied by pitch
    // into the image's tight ones.
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, image.getPixels().data(), surface->w * sizeof(Color4B));
    return {};
}

/// Straight into the image's own pixels, so that a large picture is not held twice while it is decoded.
std::string decodePng(Data data, Image& image) {
    const Declared declared = pngSize(data);
    if (!isSaneSize(declared.width, declared.height)) return kBadSize;
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&png, data.data(), data.size()) == 0)
        return std::string("it is damaged: ") + png.message;
    if (!isSaneSize(png.width, png.height)) {
        // Needed because png_image_finish_read, which would free libpng's state, is not reached on
        // this path.
        png_image_free(&png);
        return kBadSize;
    }
    png.format = PNG_FORMAT_RGBA;
    image.reset(int(png.width), int(png.height));
    // A row stride of 0 stands for tightly packed rows, as the image has them.
    if (png_image_finish_read(&png, nullptr, image.getPixels().data(), 0, nullptr) == 0) {
        image.reset(0, 0);
        return std::string("it is damaged: ") + png.message;
    }
    return {};
}

/// Hands over the rows of a PNG as they are decoded, so that it is never whole in memory. Returns false, with nothing
/// handed over, for a layout whose colours only the whole decoding gives as `decodePng` does: interlaced, of sixteen
/// bits a sample, or with a gamma of its own.
bool decodePngRows(Data data, const RowsSized& sized, const RowDecoded& row, std::string& error) {
    struct Reader {
        Data data;
        std::size_t at = 0;
    } reader{data};
    // Made before the jump point, and changed after it only where a jump back leaves it well defined.
    const auto pixels = std::make_unique<std::vector<Color4B>>();
    // A local changed after setjmp has an indeterminate value after the jump back unless it is
    // volatile.
    volatile bool isStarted = false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    // An error raised by libpng further down jumps back to here. Before the first callback the
    // answer is false and the caller may start over; after it rows may be out, so the answer is
    // true, with an error.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        if (isStarted) error = "it is damaged";
        return isStarted;
    }
    png_set_read_fn(png, &reader, [](png_structp png, png_bytep out, png_size_t length) {
        auto& source = *static_cast<Reader*>(png_get_io_ptr(png));
        // png_error does not return, so the copy below runs only when enough bytes are left.
        if (source.data.size() - source.at < length) png_error(png, kTruncated);
        std::copy_n(source.data.begin() + source.at, length, out);
        source.at += length;
    });
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    // A size out of range is declined here too, and the caller's other path then reports it.
    if (png_get_bit_depth(png, info) > 8 || png_get_interlace_type(png, info) != PNG_INTERLACE_NONE ||
        png_get_valid(png, info, PNG_INFO_gAMA | PNG_INFO_iCCP) || !isSaneSize(width, height)) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    // Brings palettes, grey and samples of fewer than 8 bits to RGB bytes, with transparency as
    // alpha; the filler gives opaque alpha to pictures that have none. A palette row of 100 pixels
    // becomes 400 bytes.
    png_set_expand(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    // png_read_row writes this many bytes, so they must match the room in pixels exactly.
    if (png_get_rowbytes(png, info) != width * sizeof(Color4B)) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    // Set before the first callback, so that an error from here on is not taken for a picture that
    // can be tried again.
    isStarted = true;
    pixels->resize(width);
    sized(int(width), int(height));
    for (png_uint_32 y = 0; y < height; ++y) {
        png_read_row(png, reinterpret_cast<png_bytep>(pixels->data()), nullptr);
        row(int(y), *pixels);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

std::string decodeUnpacked(Data data, Image& image) {
    const std::string_view text = asText(data);
    if (text.starts_with("\x89PNG")) return decodePng(data, image);
    if (text.starts_with("\xff\xd8")) {
        return isWholeJpeg(data) ? decodeWithLibrary(data, jpegSize(data), IMG_LoadJPG_RW, image) : kTruncated;
    }
    // The sv suffix keeps the zero byte. A plain literal would end there, and MM alone would pass
    // for a TIFF.
    if (text.starts_with("II*\0"sv) || text.starts_with("MM\0*"sv)) {
        return decodeWithLibrary(data, tiffSize(data), IMG_LoadTIF_RW, image);
    }
    if (text.starts_with("RIFF")) return decodeWithLibrary(data, webpSize(data), IMG_LoadWEBP_RW, image);
    if (text.starts_with("PVR\3")) return decodePvr(data, image);
    // Recognised only for the sake of a clearer message.
    if (text.starts_with("PKM ") || text.starts_with("DDS ") || text.starts_with("\xabKTX")) {
        return "textures compressed for a graphics card are not supported";
    }
    // TGA comes last, since it is recognised by its layout alone.
    const Declared tga =
        data.size() >= 16 ? Declared{littleEndian(data, 12, 2), littleEndian(data, 14, 2)} : Declared{};
    return isWholeTga(data) ? decodeWithLibrary(data, tga, IMG_LoadTGA_RW, image) : "its format is unknown";
}

}  // namespace

// Takes off one wrapping at most. After an error the image may already be resized or partly
// filled, so the callers here empty or drop it.
std::string decodeImage(Data data, Image& image) {
    if (data.size() > kMaxFileBytes) return kBadSize;
    const bool isContainer = asText(data).starts_with("CCZ!") && data.size() > kContainerHeaderSize;
    if (!isContainer && !asText(data).starts_with("\x1f\x8b")) return decodeUnpacked(data, image);

    const Bytes unpacked = inflated(isContainer ? data.subspan(kContainerHeaderSize) : data);
    return unpacked.empty() ? "it does not unpack" : decodeUnpacked(unpacked, image);
}

}  // namespace engine

namespace engine {

std::string decodeRows(Data data, const RowsSized& sized, const RowDecoded& row) {
    if (data.size() > kMaxFileBytes) return kBadSize;
    // True with an empty error is success, so both cases return at once. False goes on to the
    // whole decoding below, which unpacks from the beginning again.
    if (std::string error; isPacked(data) && unpackRowsOfPvr(data, sized, row, error)) return error;
    if (std::string error; asText(data).starts_with("\x89PNG") && decodePngRows(data, sized, row, error)) return error;
    Image image;
    if (std::string error = decodeImage(data, image); !error.empty()) return error;
    sized(image.getWidth(), image.getHeight());
    for (int y = 0; y < image.getHeight(); ++y)
        row(y, image.getPixels().subspan(y * image.getWidth(), image.getWidth()));
    return {};
}

namespace {

/// The size a picture's header declares, of the formats that are decoded whole; none for any other.
Declared declaredSize(Data data) {
    const std::string_view text = asText(data);
    if (text.starts_with("\x89PNG")) return pngSize(data);
    if (text.starts_with("\xff\xd8")) return jpegSize(data);
    if (text.starts_with("II*\0"sv) || text.starts_with("MM\0*"sv)) return tiffSize(data);
    if (text.starts_with("RIFF")) return webpSize(data);
    if (text.starts_with("PVR\3") && data.size() >= kPvrHeaderSize) {
        // The same places for width and height as in readPvrLayout.
        return {littleEndian(data, 28, 4), littleEndian(data, 24, 4)};
    }
    return {};
}

/// Averages blocks of `factor` by `factor` pixels of rows handed over from the top into one pixel each, over their
/// premultiplied colours, as `Image::reduce` does; what is left over at the right and bottom is dropped.
class RowReducer {
public:
    RowReducer(Image& image, int factor) : image_(image), factor_(factor) {}

    void sized(int width, int height) {
        // With a factor of 2, a picture of 7 by 5 becomes 3 by 2. This has to run before add,
        // which relies on the four sums kept for each pixel of the result.
        image_.reset(width / factor_, height / factor_);
        sums_.assign(static_cast<std::size_t>(image_.getWidth()) * 4, 0);
    }
    void add(int y, std::span<const Color4B> pixels) {
        const int row = y / factor_;
        // Rows under the last full block are ignored, such as y = 4 of 5 at a factor of 2.
        if (row >= image_.getHeight()) return;
        for (int x = 0; x < image_.getWidth() * factor_; ++x) {
            const Color4B pixel = premultiplied(pixels[x]);
            std::uint32_t* sum = &sums_[static_cast<std::size_t>(x / factor_) * 4];
            sum[0] += pixel.r, sum[1] += pixel.g, sum[2] += pixel.b, sum[3] += pixel.a;
        }
        // A row of the result is written once its block is complete, so rows must come in order,
        // each of them once.
        if (y % factor_ != factor_ - 1) return;
        const std::uint32_t count = factor_ * factor_;
        const auto mean = [count](std::uint32_t sum) { return static_cast<std::uint8_t>((sum + count / 2) / count); };
        for (int x = 0; x < image_.getWidth(); ++x) {
            const std::uint32_t* sum = &sums_[static_cast<std::size_t>(x) * 4];
            image_.at(x, row) = unpremultiplied(Color4B(mean(sum[0]), mean(sum[1]), mean(sum[2]), mean(sum[3])));
        }
        // The next block starts from nothing; otherwise it would carry the colours above it along.
        std::ranges::fill(sums_, 0);
    }

private:
    Image& image_;
    int factor_;
    // 32 bits are enough: the factor is at most 4096 / 2 = 2048, and 2048 * 2048 pixels of 255 add
    // up to 1,069,547,520.
    std::vector<std::uint32_t> sums_;
};

}  // namespace

std::string decodeImageToFit(Data data, int width, int height, Image& image) {
    constexpr std::int64_t kMostPixelsDecodedWhole = 1 << 20;
    image.reset(0, 0);
    if (data.size() > kMaxFileBytes) return kBadSize;
    const auto factorFor = [&](int pictureWidth, int pictureHeight) {
        if (width <= 0 || height <= 0) return 1;
        // Reduces by whole steps and keeps at least twice the size asked for. A picture of 1000 by
        // 600 for 100 by 100 gives min(5, 3) = 3 and becomes 333 by 200. One that is too small for
        // that keeps its size.
        return std::max(1, std::min(pictureWidth / (2 * width), pictureHeight / (2 * height)));
    };
    // The factor depends on the picture's size, so the reducer is made when sized is called, which
    // comes before the first row.
    std::optional<RowReducer> reducer;
    const auto sized = [&](int pictureWidth, int pictureHeight) {
        reducer.emplace(image, factorFor(pictureWidth, pictureHeight));
        reducer->sized(pictureWidth, pictureHeight);
    };
    const auto row = [&](int y, std::span<const Color4B> pixels) { reducer->add(y, pixels); };
    std::string error;
    if (isPacked(data)) {
        // Of packed pictures only PVR is taken here; there is no second try with decodeImage as in
        // decodeRows.
        if (!unpackRowsOfPvr(data, sized, row, error)) error = "its format is unknown";
    } else if (!asText(data).starts_with("\x89PNG") || !decodePngRows(data, sized, row, error)) {
        const Declared declared = declaredSize(data);
        // What cannot come by rows is held whole, so it may have up to 1,048,576 pixels: 1024 by
        // 1024 passes and 1025 by 1024 does not.
        if (!isSaneSize(declared.width, declared.height) || declared.width * declared.height > kMostPixelsDecodedWhole)
            return kBadSize;
        error = decodeImage(data, image);
        if (error.empty()) image.reduce(factorFor(image.getWidth(), image.getHeight()));
    }
    // Drops the rows that were reduced before the failure.
    if (!error.empty()) image.reset(0, 0);
    return error;
}

PictureHeader readHeader(Data data) {
    constexpr std::size_t kDepth = 24, kColours = 25, kInterlace = 28;
    // Grey and alpha, colours and alpha, or a palette, whose entries may be transparent.
    constexpr std::uint8_t kWithAlpha[] = {4, 6, 3};
    const Declared size = pngSize(data);
    // pngSize does not look at the signature, so it is checked here. The length has to exceed 28
    // for the interlace byte to be readable.
    if (!asText(data).starts_with("\x89PNG") || !isSaneSize(size.width, size.height) || data.size() <= kInterlace)
        return {};
    return {.width = int(size.width),
            .height = int(size.height),
            .mayBeTransparent = std::ranges::find(kWithAlpha, data[kColours]) != std::end(kWithAlpha),
            .hasRows = data[kDepth] <= 8 && data[kInterlace] == PNG_INTERLACE_NONE};
}

std::string decodeImageParts(Data data, std::span<const PixelArea> parts, std::vector<RefPtr<Image>>& images) {
    images.clear();
    // Filled apart from images, so that the caller gets either all the parts or none.
    std::vector<RefPtr<Image>> cut;
    std::string outside;
    const auto sized = [&](int width, int height) {
        for (const PixelArea& part : parts) {
            // A part may touch the edge: in a picture 100 wide, x = 90 with a width of 10 fits,
            // and x = 91 does not.
            if (part.x < 0 || part.y < 0 || part.width < 0 || part.height < 0 || part.x + part.width > width ||
                part.y + part.height > height) {
                outside = "a part lies outside the picture";
            }
        }
        // A callback cannot stop the decoding, so cut stays empty and the rows that follow are
        // passed over.
        if (!outside.empty()) return;
        for (const PixelArea& part : parts) cut.push_back(RefPtr<Image>::adopt(new Image(part.width, part.height)));
    };
    const auto decoded = [&](int y, std::span<const Color4B> pixels) {
        for (std::size_t i = 0; i < cut.size(); ++i) {
            const PixelArea& part = parts[i];
            // A part without width has no pixels, so there is no place in it to copy to. For a
            // part at y = 20, row 25 of the picture is its row 5.
            if (y < part.y || y >= part.y + part.height || part.width == 0) continue;
            std::copy_n(pixels.begin() + part.x, part.width, &cut[i]->at(0, y - part.y));
        }
    };
    if (std::string fault = decodeRows(data, sized, decoded); !fault.empty()) return fault;
    if (!outside.empty()) return outside;
    images = std::move(cut);
    return {};
}

}  // namespace engine
