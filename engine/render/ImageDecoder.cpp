#include "engine/render/ImageDecoder.h"

#include <SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <numeric>
#include <string_view>

#include "engine/render/Premultiply.h"

namespace engine {
namespace {

using namespace std::string_view_literals;
using Data = std::span<const std::uint8_t>;

constexpr char kTruncated[] = "it is cut short";
constexpr char kBadSize[] = "its size is out of range";
constexpr std::size_t kMaxFileBytes = 5ul * Image::kMaxSide * Image::kMaxSide;

std::string_view asText(Data data) {
    return {reinterpret_cast<const char*>(data.data()), data.size()};
}

std::uint32_t littleEndian(Data data, std::size_t offset, std::size_t length) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < length; ++i) value |= std::uint32_t{data[offset + i]} << (8 * i);
    return value;
}

bool isSaneSize(std::int64_t width, std::int64_t height) {
    return width > 0 && height > 0 && width <= Image::kMaxSide && height <= Image::kMaxSide;
}

/// A zlib or gzip stream; empty when it is broken.
Bytes inflated(Data data) {
    constexpr int kEitherHeader = MAX_WBITS + 32;
    z_stream stream{};
    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = data.size();
    int status = inflateInit2(&stream, kEitherHeader);
    Bytes result;
    while (status == Z_OK && result.size() < kMaxFileBytes) {
        result.resize(std::max<std::size_t>(result.size() * 2, 1 << 16));
        stream.next_out = result.data() + stream.total_out;
        stream.avail_out = result.size() - stream.total_out;
        status = inflate(&stream, Z_NO_FLUSH);
    }
    result.resize(status == Z_STREAM_END ? stream.total_out : 0);
    inflateEnd(&stream);
    return result;
}

/// The pixel format of a PVR file: up to four channels by letter, and their widths in bits.
struct PvrFormat {
    std::string_view channels;
    Data bits;

    int bitsPerPixel() const { return std::accumulate(bits.begin(), bits.end(), 0); }
    bool hasByteChannels() const {
        return std::ranges::all_of(bits, [](int width) { return width == 8 || width == 0; });
    }
};

/// Channels of a byte each follow one another; narrower ones share a word, the first in its highest bits.
SDL_PixelFormatEnum toSdlFormat(const PvrFormat& format) {
    const int total = format.bitsPerPixel();
    if (total != 16 && total != 24 && total != 32) return SDL_PIXELFORMAT_UNKNOWN;
    std::uint32_t masks[4] = {};
    int used = 0;
    for (int i = 0; i < 4 && format.bits[i] != 0; ++i) {
        const std::size_t channel = "rgba"sv.find(format.channels[i]);
        if (channel == std::string_view::npos || format.bits[i] > 8) return SDL_PIXELFORMAT_UNKNOWN;
        const int shift = format.hasByteChannels() ? used : total - used - format.bits[i];
        masks[channel] = ((1u << format.bits[i]) - 1) << shift;
        used += format.bits[i];
    }
    return static_cast<SDL_PixelFormatEnum>(SDL_MasksToPixelFormatEnum(total, masks[0], masks[1], masks[2], masks[3]));
}

std::string decodePvr(Data data, Image& image) {
    constexpr std::size_t kFlags = 4, kChannels = 8, kBits = 12, kHeight = 24, kWidth = 28, kMetadataSize = 48;
    constexpr std::size_t kHeaderSize = 52;
    constexpr std::uint32_t kPremultipliedFlag = 2;
    if (data.size() < kHeaderSize) return kTruncated;

    const PvrFormat format{asText(data.subspan(kChannels, 4)), data.subspan(kBits, 4)};
    const SDL_PixelFormatEnum sdlFormat = toSdlFormat(format);
    if (sdlFormat == SDL_PIXELFORMAT_UNKNOWN) return "only uncompressed RGB and RGBA textures are supported";
    const std::uint32_t width = littleEndian(data, kWidth, 4), height = littleEndian(data, kHeight, 4);
    if (!isSaneSize(width, height)) return kBadSize;
    const std::size_t start = kHeaderSize + littleEndian(data, kMetadataSize, 4);
    const std::size_t pitch = width * format.bitsPerPixel() / 8;
    if (data.size() < start + pitch * height) return kTruncated;

    image.reset(width, height);
    for (std::size_t y = 0; y < height; ++y) {
        // Copied because the converter reads whole words, and the pixels may start at any byte.
        const Data source = data.subspan(start + y * pitch, pitch);
        const Bytes row(source.begin(), source.end());
        if (SDL_ConvertPixels(width, 1, sdlFormat, row.data(), pitch, SDL_PIXELFORMAT_RGBA32,
                              &image.getPixels()[y * width], width * sizeof(Color4B)) != 0) {
            return SDL_GetError();
        }
    }
    if (littleEndian(data, kFlags, 4) & kPremultipliedFlag) {
        for (Color4B& pixel : image.getPixels()) pixel = unpremultiplied(pixel);
    }
    return {};
}

/// TGA has no signature, and its decoder fills in for missing bytes, so the layout is checked here.
bool isWholeTga(Data data) {
    constexpr std::size_t kHeaderSize = 18;
    constexpr int kRunLengthFlag = 8, kRepeatFlag = 0x80;
    if (data.size() < kHeaderSize) return false;
    const int kind = data[2] & ~kRunLengthFlag;
    const std::size_t width = littleEndian(data, 12, 2), height = littleEndian(data, 14, 2);
    const std::size_t pixelSize = (data[16] + 7) / 8;
    if (data[1] > 1 || kind < 1 || kind > 3 || !isSaneSize(width, height) || pixelSize == 0) return false;

    std::size_t position = kHeaderSize + data[0] + data[1] * littleEndian(data, 5, 2) * ((data[7] + 7) / 8);
    if (!(data[2] & kRunLengthFlag)) return position + width * height * pixelSize <= data.size();
    for (std::size_t done = 0; done < width * height;) {
        if (position >= data.size()) return false;
        const std::size_t count = (data[position] & ~kRepeatFlag) + 1;
        position += 1 + pixelSize * (data[position] & kRepeatFlag ? 1 : count);
        done += count;
    }
    return position <= data.size();
}

/// The decoder would paint the rest of a JPEG that stops early grey.
bool isWholeJpeg(Data data) {
    const std::size_t lastScan = asText(data).rfind("\xff\xda");
    return asText(data).find("\xff\xd9", lastScan) != std::string_view::npos;
}

std::string decodeWithLibrary(Data data, SDL_Surface* (*load)(SDL_RWops*), Image& image) {
    [[maybe_unused]] static const int formats = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_TIF | IMG_INIT_WEBP);
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

    SDL_RWops* stream = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    Surface surface(load(stream), SDL_FreeSurface);
    SDL_RWclose(stream);
    if (surface && !isSaneSize(surface->w, surface->h)) return kBadSize;
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::string("it is damaged: ") + SDL_GetError();

    image.reset(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, image.getPixels().data(), surface->w * sizeof(Color4B));
    return {};
}

std::string decodeUnpacked(Data data, Image& image) {
    const std::string_view text = asText(data);
    if (text.starts_with("\x89PNG")) return decodeWithLibrary(data, IMG_LoadPNG_RW, image);
    if (text.starts_with("\xff\xd8")) {
        return isWholeJpeg(data) ? decodeWithLibrary(data, IMG_LoadJPG_RW, image) : kTruncated;
    }
    if (text.starts_with("II*\0"sv) || text.starts_with("MM\0*"sv)) {
        return decodeWithLibrary(data, IMG_LoadTIF_RW, image);
    }
    if (text.starts_with("RIFF")) return decodeWithLibrary(data, IMG_LoadWEBP_RW, image);
    if (text.starts_with("PVR\3")) return decodePvr(data, image);
    if (text.starts_with("PKM ") || text.starts_with("DDS ") || text.starts_with("\xabKTX")) {
        return "textures compressed for a graphics card are not supported";
    }
    return isWholeTga(data) ? decodeWithLibrary(data, IMG_LoadTGA_RW, image) : "its format is unknown";
}

}  // namespace

std::string decodeImage(Data data, Image& image) {
    constexpr std::size_t kContainerHeaderSize = 16;
    if (data.size() > kMaxFileBytes) return kBadSize;
    const bool isContainer = asText(data).starts_with("CCZ!") && data.size() > kContainerHeaderSize;
    if (!isContainer && !asText(data).starts_with("\x1f\x8b")) return decodeUnpacked(data, image);

    const Bytes unpacked = inflated(isContainer ? data.subspan(kContainerHeaderSize) : data);
    return unpacked.empty() ? "it does not unpack" : decodeUnpacked(unpacked, image);
}

}  // namespace engine
