#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

/// A rectangle of whole pixels of a view, counted from its bottom left corner; the right and top edges lie outside.
struct PixelRect {
    int left = 0, bottom = 0, right = 0, top = 0;

    bool isEmpty() const { return left >= right || bottom >= top; }
    long area() const { return isEmpty() ? 0 : long(right - left) * (top - bottom); }
    bool overlaps(const PixelRect& other) const;
    PixelRect around(const PixelRect& other) const;
    PixelRect common(const PixelRect& other) const;
    bool operator==(const PixelRect&) const = default;
};

/// Where the picture of one draw list differs from that of another, so that a window that shows the first need only
/// draw these pixels again to show the second.
class Damage {
public:
    /// As many rectangles as are worth a pass of their own; closer ones are joined.
    static constexpr std::size_t kMostRects = 16;

    /// Whether `after` puts anything on other pixels than `before` does, or with other colours, pictures or clips. A
    /// quad that has moved by less than half a pixel counts as the same, so a slow drift is drawn only when it shows.
    static bool isVisible(const DrawList& before, const DrawList& after, float pixelScale);

    /// Whether a quad of `after` lands on the same pixels as the quad at its place in `before` without being the same,
    /// as a drift does that `isVisible` lets stand until it shows; with `pixels`, adds there the pixels of each, where
    /// it was and is. Lists of other lengths cannot be paired by place, and tell nothing.
    static bool drifts(const DrawList& before, const DrawList& after, float pixelScale,
                       std::vector<PixelRect>* pixels = nullptr);

    /// The quads that later ones paint over entirely, as a popup's panel does what lies under it, by their places in
    /// the list counted quad by quad, in order. Left out, what moves there neither changes the list nor costs drawing,
    /// and the picture stays the same.
    static std::vector<std::size_t> findHidden(const DrawList& list, float pixelScale);

    /// Whether a quad that has moved by less than it takes to land on other pixels counts as changed.
    enum class Drift { Drawn, DrawnOnceItShows };

    /// The pixels of every quad that one list draws and the other does not, in at most `kMostRects` rectangles within
    /// `view`, a view of `pixelScale` pixels to the point. Quads that both draw in the same order keep their pixels.
    /// Lists of other views differ everywhere. With `DrawnOnceItShows`, a quad that lands on the same pixels as before,
    /// as `isVisible` judges it, keeps them too, so that a slow drift beside something that moves is drawn only when it
    /// shows, as it is alone.
    class Covers;
    static std::vector<PixelRect> between(const DrawList& before, const DrawList& after, float pixelScale,
                                          const PixelRect& view, Drift drift = Drift::Drawn);
    /// The same, with the covers of `after` found already.
    static std::vector<PixelRect> between(const DrawList& before, const DrawList& after, float pixelScale,
                                          const PixelRect& view, Drift drift, const Covers& covers);

    /// The rectangles within `view`, with those joined that a rectangle around both would exceed by less than
    /// `joinPixels`, and those that overlap; at most `kMostRects` of them.
    static std::vector<PixelRect> joined(std::span<const PixelRect> rects, long joinPixels, const PixelRect& view);

    /// A quad of a list, by its batch and its place in the batch.
    using Place = DrawList::Place;
    /// The quads of a list that paint pixels over whatever lies under them, found once for every rectangle drawn.
    class Covers {
    public:
        Covers(const DrawList& list, float pixelScale);
        /// The same, with what `last`, the covers of `lastList`, found for each quad that both lists draw alike at
        /// the same place counted quad by quad: where only a few things move, the rest need not be weighed again.
        Covers(const DrawList& list, float pixelScale, const Covers& last, const DrawList& lastList);
        /// The last quad that paints all of `pixels`, so that drawing them may start there; nothing when none does.
        std::optional<Place> of(const PixelRect& pixels) const;

    private:
        friend class Damage;

        Covers(const DrawList& list, float pixelScale, const Covers* last, const DrawList* lastList);

        struct Cover {
            Place place;
            /// Its place in the list counted quad by quad, from the first.
            std::size_t item;
            PixelRect pixels;
        };
        std::vector<Cover> covers_;
        float pixelScale_;
        Vec2 origin_;
    };
};

}  // namespace engine
