#include "engine/render/PreparedPicture.h"

#include "engine/render/Image.h"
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
        prepared.whole = Texture::createOwned(std::move(image));
    }
    return prepared;
}

std::size_t PreparedPicture::countPixels() const {
    const auto area = [](int width, int height) { return static_cast<std::size_t>(width) * height; };
    if (bordered) return area(bordered->width, bordered->height);
    if (trimmed) return area(trimmed->texture->getPixelsWide(), trimmed->texture->getPixelsHigh());
    return whole ? area(whole->getPixelsWide(), whole->getPixelsHigh()) : 0;
}

}  // namespace engine
