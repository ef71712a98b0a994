#pragma once

#include <vector>

#include "engine/render/Texture.h"

namespace engine {

class Image;

/// Shared pages for small pictures, so that the many pictures of a screen draw in a few calls. A picture placed here
/// keeps its own `Texture`, with its size, name and density; the renderer draws it from its page, where it lies in a
/// border of its own edge pixels, so that it samples exactly as it would alone. A page goes when its last picture
/// does. Main thread only.
class TextureAtlas {
public:
    /// Pixels across and down a page.
    static constexpr int kPageSide = 1024;
    /// A picture larger than this either way keeps a texture of its own.
    static constexpr int kLargestSide = 256;

    static TextureAtlas& getInstance();

    /// A texture of `image` that lies on a page, or null when it is too large for one.
    Texture* place(const Image& image, float density);
    /// Called as a placed texture goes.
    void release(Texture* page, const Rect& place);

private:
    struct Page {
        RefPtr<Texture> texture;
        int shelfTop = 0;
        struct Shelf {
            int y, height, width;
        };
        std::vector<Shelf> shelves;
        std::vector<Rect> freed;
        int pictures = 0;
    };

    std::optional<Rect> findPlace(Page& page, int width, int height);

    std::vector<Page> pages_;
};

}  // namespace engine
