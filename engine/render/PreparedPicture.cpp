/*
 * Tries a picture's forms in order, a shared page, then trimmed, then whole, while `decodeTrimmed`
 * ends in the trimmed form or returns nothing, which leaves the picture to `of`.
 */
#include "engine/render/PreparedPicture.h"

#include "engine/render/Image.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/TextureAtlas.h"

namespace engine {

PreparedPicture PreparedPicture::of(Image&& image) {
    PreparedPicture prepared;
    if (image.isEmpty()) return prepared;
    if (TextureAtlas::fitsOnASharedPage(image)) {
        prepared.bordered = BorderedImage::of(image);
        // Its upload would do it on the main thread.
        prepared.bordered->premultiply();
    } else if ((prepared.trimmed = TextureAtlas::trim(image))) {
        prepared.trimmed->makeTexture();
    } else {
        // Moved only in this last branch, since both tests above still need the image.
        prepared.whole = Texture::createOwned(std::move(image));
    }
    return prepared;
}

std::optional<PreparedPicture> PreparedPicture::decodeTrimmed(std::span<const std::uint8_t> data) {
    const PictureHeader header = readHeader(data);
    // The header alone settles these cases, before `TrimmedImage::decode` does any work.
    if (!header.hasRows || !header.mayBeTransparent || TextureAtlas::fitsOnASharedPage(header.width, header.height))
        return std::nullopt;
    std::optional<TrimmedImage> trimmed = TrimmedImage::decode(data);
    if (!trimmed) return std::nullopt;
    trimmed->makeTexture();
    PreparedPicture prepared;
    prepared.trimmed = std::move(trimmed);
    return prepared;
}

std::size_t PreparedPicture::countPixels() const {
    // Widened before multiplying, as 50000 by 50000 is 2,500,000,000, more than a 32-bit int
    // holds.
    const auto area = [](int width, int height) { return static_cast<std::size_t>(width) * height; };
    if (bordered) return area(bordered->width, bordered->height);
    if (trimmed) return area(trimmed->texture->getPixelsWide(), trimmed->texture->getPixelsHigh());
    return whole ? area(whole->getPixelsWide(), whole->getPixelsHigh()) : 0;
}

}  // namespace engine
