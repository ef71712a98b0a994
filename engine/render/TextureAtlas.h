#pragma once

#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/TrimmedImage.h"

namespace engine {

class Image;

/// Shared pages for small pictures, so that the many pictures of a screen draw in a few calls. A picture placed here
/// keeps its own `Texture`, with its size, name and density; the renderer draws it from its page, where it lies in a
/// border of its own edge pixels, so that it samples exactly as it would alone. A page goes when its last picture
/// does. A large picture with wide transparent margins keeps only the part that shows (`TrimmedImage`), on a page of
/// its own. Main thread only.
class TextureAtlas {
public:
    /// Pixels across and down a page.
    static constexpr int kPageSide = 1024;
    /// A picture larger than this either way keeps a texture of its own.
    static constexpr int kLargestSide = 256;

    static TextureAtlas& getInstance();

    /// A texture of `image` that lies on a page: a shared one when it is small, or one of its own that holds only
    /// what is not transparent, when that leaves out enough. Else null.
    Texture* place(const Image& image, float density);
    /// A texture of the whole picture, which lies on a page of its own that holds the part.
    static Texture* place(TrimmedImage&& picture, float density);
    /// Of a picture too large for a shared page, the part that `place` keeps; nothing when it keeps the whole. Safe
    /// on any thread.
    static std::optional<TrimmedImage> trim(const Image& image);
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
