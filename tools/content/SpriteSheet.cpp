/*
 * Trims pictures, lays them in rows on one sheet and writes the result as a texture, a property
 * list and a map of trimmed boxes. add only collects groups and extends the recipe; the first call
 * of texture, propertyList or origins runs pack, which draws and places everything once. Later
 * calls read the same frames, so the three outputs agree. Every group must be added before the
 * first of those calls, since pack does not run again.
 */
#include "tools/content/SpriteSheet.h"

#include <zlib.h>

#include <sstream>

namespace content {
namespace {

constexpr int kWidth = 1936;
constexpr int kGap = 2;

std::string words32(std::initializer_list<std::uint32_t> numbers) {
    std::string bytes;
    for (const std::uint32_t number : numbers) {
        for (const int shift : {0, 8, 16, 24}) bytes += static_cast<char>(number >> shift);
    }
    return bytes;
}

// The size before packing is stored with its highest byte first, so the bytes from words32 are
// reversed: 258 becomes 0 0 1 2. The explicit 8 keeps the zero bytes, at which a plain literal
// would end.
std::string inContainer(const std::string& bytes) {
    uLongf length = compressBound(bytes.size());
    std::vector<Bytef> packed(length);
    compress(packed.data(), &length, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    std::string size = words32({static_cast<std::uint32_t>(bytes.size())});
    std::ranges::reverse(size);
    return "CCZ!" + std::string("\0\0\0\2\0\0\0\0", 8) + size + std::string(packed.begin(), packed.begin() + length);
}

}  // namespace

void SpriteSheet::add(std::vector<Pictures::Picture> frames) {
    // Has to read the frames before the next line moves them away.
    for (const Pictures::Picture& frame : frames) recipe_ += frame.path + digest(frame.svg);
    groups_.push_back(std::move(frames));
}

void SpriteSheet::pack() {
    std::call_once(packed_, [this] {
        for (const auto& group : groups_) {
            const std::size_t first = frames_.size();
            for (const auto& picture : group)
                frames_.push_back({picture, Raster(picture.svg, picture.width, picture.height)});
            Raster::Box box;
            for (const Frame& frame : std::span(frames_).subspan(first)) box = frame.picture.inkedBox(box);
            for (Frame& frame : std::span(frames_).subspan(first)) frame.kept = box;
        }

        // Tallest first, so the frame that opens a row is the row's tallest. Of four frames 600
        // wide and 100 high, three land at x 0, 602 and 1204; the fourth would reach 2406, past
        // 1936, and starts a row at y 102.
        std::ranges::stable_sort(frames_, std::greater(), [](const Frame& frame) { return frame.kept.height; });
        int x = 0, y = 0;
        for (Frame& frame : frames_) {
            if (x + frame.kept.width > kWidth) x = 0, y = height_;
            frame.x = std::exchange(x, x + frame.kept.width + kGap);
            frame.y = y;
            height_ = std::max(height_, y + frame.kept.height + kGap);
        }
    });
}

std::string SpriteSheet::texture(int density) {
    pack();
    const int width = kWidth * density, height = height_ * density;
    std::string pixels(4 * std::size_t(width) * height, '\0');
    for (const auto& [source, drawn, kept, x, y] : frames_) {
        const Raster picture =
            density == 1 ? drawn : Raster(source.svg, source.width * density, source.height * density);
        const Raster::Box box{kept.x * density, kept.y * density, kept.width * density, kept.height * density};
        for (int row = 0; row < box.height; ++row) {
            const auto line = picture.bgra().subspan(4 * ((box.y + row) * picture.width() + box.x), 4 * box.width);
            // Places scale with the density: at 2, a frame packed at x 602 is copied to x 1204,
            // and the gaps double too.
            std::ranges::copy(line, pixels.begin() + 4 * ((std::size_t(y) * density + row) * width + x * density));
        }
    }
    constexpr std::uint32_t kPremultiplied = 2;
    // After the format: colour space, channel type, height, width, depth, surfaces, faces, levels, bytes of metadata.
    return inContainer(
        "PVR\3" + words32({kPremultiplied}) + "bgra\10\10\10\10" +
        words32({0, 0, static_cast<std::uint32_t>(height), static_cast<std::uint32_t>(width), 1, 1, 1, 1, 0}) + pixels);
}

std::string SpriteSheet::propertyList(const std::string& textureName) {
    pack();
    std::ostringstream xml;
    xml << "<plist version=\"1.0\"><dict><key>frames</key><dict>\n";
    for (const Frame& frame : frames_) {
        xml << "<key>" << frame.source.path << "</key><dict><key>frame</key><string>{{" << frame.x << ',' << frame.y
            << "},{" << frame.kept.width << ',' << frame.kept.height << "}}</string></dict>\n";
    }
    xml << "</dict><key>metadata</key><dict><key>textureFileName</key><string>" << textureName
        << "</string></dict></dict></plist>\n";
    return xml.str();
}

std::map<std::string, Raster::Box> SpriteSheet::origins() {
    pack();
    std::map<std::string, Raster::Box> boxes;
    for (const Frame& frame : frames_) boxes[frame.source.path] = frame.kept;
    return boxes;
}

}  // namespace content
