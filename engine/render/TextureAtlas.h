#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/render/BorderedImage.h"
#include "engine/render/Texture.h"
#include "engine/render/TrimmedImage.h"

namespace engine {

class Image;

/// Shared pages for small pictures and the letters of text, so that the many pictures of a screen draw in a few calls.
/// A picture placed here keeps its own `Texture`, with its size, name and density; the renderer draws it from its
/// page, where it lies in a border of its own edge pixels, so that it samples exactly as it would alone. A page starts
/// small and grows as it fills, so that few pages hold a screen's pictures without a light screen paying for a large
/// one. Pictures lie where they leave the fewest rows taken, beside and below the others, so that pictures of many
/// heights pack closely. A page goes when its last picture does. A large picture with wide transparent margins keeps
/// only the part that shows (`TrimmedImage`), on a page of its own. Main thread only.
class TextureAtlas {
public:
    /// Pixels across and down the first page, the largest that a page may be. A page grown, or packed afresh, is held
    /// at both sizes while its pictures are copied across, so a full page leaves the next pictures to another rather
    /// than cost twice its size for a frame. A page opened beside others starts at the least size that holds its first
    /// picture, each side a power of two from `kSmallestSide`, and doubles its shorter side up to the first page's size
    /// as it fills: it is often opened for a picture or two that found no room among the others, and would cost a whole
    /// first page for them.
    static constexpr int kFirstSide = 1024;
    static constexpr int kSmallestSide = 256;
    /// A picture wider or higher than this is too large for a shared page. Wide strips, such as bars and frames, go on
    /// a page, but tall pictures, whose rows would waste a page, do not.
    static constexpr int kWidest = kFirstSide - 2;
    static constexpr int kHighest = 256;

    static TextureAtlas& getInstance();
    static bool fitsOnASharedPage(const Image& image);
    static bool fitsOnASharedPage(int width, int height) { return width <= kWidest && height <= kHighest; }

    /// A texture of `image` that lies on a page: a shared one when it is small, or one of its own that holds only
    /// what is not transparent, when that leaves out enough. Else null.
    Texture* place(const Image& image, float density);
    /// The same of a small picture prepared ahead, whose pixels it takes over. Null when it is empty or too large.
    Texture* place(BorderedImage&& picture, float density);
    /// A texture of the whole picture, which lies on a page of its own that holds the part.
    static Texture* place(TrimmedImage&& picture, float density);
    /// Of a picture too large for a shared page, the part that `place` keeps; nothing when it keeps the whole. Safe
    /// on any thread.
    static std::optional<TrimmedImage> trim(const Image& image);
    /// Called as a placed texture goes.
    void release(Texture* page, const Rect& place);
    /// Between frames: packs afresh a page that is nearly full, one a frame, so that the pictures and letters placed
    /// while a frame is recorded, when a page cannot grow, find room beside the others.
    void makeRoom();
    /// Asked before a page grows for a picture that finds no room: lets go of the pictures on the pages that nothing
    /// shows any longer, and answers whether any went. A page then grows only for pictures in use, since growing holds
    /// the page at both sizes while its pictures are copied across, as much as the page itself again. Returns what
    /// was asked before.
    std::function<bool()> setLetGoOfUnused(std::function<bool()> letGo) {
        return std::exchange(letGoOfUnused_, std::move(letGo));
    }
    /// Between frames, once pictures have gone: moves the pictures of a page that has room to spare onto one of two
    /// thirds of its size or less, tallest first, so that a page that a busy screen grew gives its memory back.
    void shrink();

private:
    struct Page {
        RefPtr<Texture> texture;
        /// The outline of what has been placed, left to right: for each run of columns, the rows from the top that
        /// are taken. A picture goes where its bottom is highest, on the runs beneath it.
        struct Run {
            int x, width, taken;
        };
        std::vector<Run> outline;
        std::vector<Rect> freed;
        int pictures = 0;
        /// Nearly full, and not packed afresh to make room, since nothing was placed on it or went from it: a screen
        /// that waits is not asked to try again at every frame.
        bool isTight = false;

        /// The rows from the top that the highest run takes.
        int takenRows() const;
    };

    std::optional<Rect> findPlace(Page& page, int width, int height);
    std::optional<Rect> findPlace(Page& page, int pageWidth, int pageHeight, int width, int height);
    /// The next size of a page: its shorter side twice as long, up to the first page's size. Nothing when it is as
    /// large as a page may be.
    static std::optional<std::pair<int, int>> largerThan(int width, int height);
    /// The size of a page opened beside others for a picture of that size, border included.
    static std::pair<int, int> sizeOfPageFor(int width, int height);
    /// Makes the page the next size. False when it is as large as a page may be.
    bool grow(Page& page);
    /// Places the pictures of `from` on `onto`, tallest first, as on a page of that size, and returns where each lies
    /// (in the order of `Texture::getPlacedPictures`), if they all fit there with so many rows to spare.
    std::optional<std::vector<Vec2>> placeAll(const Texture& from, Page& onto, int width, int height, int leastRoom);
    /// Moves the page's pictures onto a page of that size, tallest first, if they fit there with so many rows to spare.
    bool repack(Page& page, int width, int height, int leastRoom);
    /// Moves the pictures of the page onto another that has room for them all, tallest first, with rows to spare,
    /// and lets the page go. Whether they moved.
    bool handOver(std::vector<Page>::iterator page);

    std::vector<Page> pages_;
    std::function<bool()> letGoOfUnused_;
};

}  // namespace engine
