#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/base/Geometry.h"
#include "engine/render/Image.h"

namespace engine {

/// A TrueType face. Its measures are in ems, so that text is laid out alike at every pixel scale. Any thread may load,
/// measure and rasterise, so that text can be laid out and drawn ahead away from the main thread.
class Font {
public:
    /// A glyph's picture, in white, and where its top left corner lies from the pen on the baseline (y up).
    struct Bitmap {
        RefPtr<Image> image;
        Vec2 bearing;
    };

    /// Null, with a logged error, when the file is missing or no font. A face stays loaded once it is.
    static std::shared_ptr<Font> load(const std::string& path);
    ~Font();

    float getLineHeight() const;
    float getAdvance(char32_t character);
    /// With an `outline`, in pixels, the glyph is that much fatter all round.
    Bitmap rasterise(char32_t character, float pixelSize, float outline) const;
    /// The same picture, from a face of the calling thread's own, so that a thread that rasterises ahead never waits
    /// for another. None when that face cannot be opened.
    std::optional<Bitmap> rasteriseAside(char32_t character, float pixelSize, float outline) const;

private:
    /// The font library's face, which only the source file sees.
    struct Face;

    explicit Font(std::unique_ptr<Face> face);

    std::unique_ptr<Face> face_;
    /// The face serves one thread at a time.
    mutable std::mutex mutex_;
    std::unordered_map<char32_t, float> advances_;
};

}  // namespace engine
