#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class Image;

/// Rectangles of a texture in points from its top left, each of whose pixels is of one kind: fully opaque, as the
/// middle of a frame, or fully transparent, as the window in it. Drawing uses them to know where a quad hides what
/// lies beneath it, and where it paints nothing at all.
class TextureAreas {
public:
    enum class Kind { Opaque, Clear };

    /// Smaller areas hide or leave out too little to be worth checking on every frame.
    static constexpr int kLeastSide = 8;

    /// The areas of a kind around the middle of a whole picture and around points spread over it, each found once.
    static TextureAreas find(const Image& image, Kind kind);
    /// Those of every kind, in the order of `Kind`.
    static std::array<TextureAreas, 2> findAll(const Image& image);

    const std::vector<Rect>& get() const { return areas_; }
    /// For changing them: their order is looked at again when next they are looked through.
    std::vector<Rect>& change();
    /// Those that may reach into the rows of points from `top` down to `bottom`. A page holds hundreds of pictures,
    /// in rows, and a quad need look only at the areas of its own rows.
    std::span<const Rect> across(float top, float bottom) const;
    /// Adds one, in order of its row once they are sorted, so that they need not be sorted again.
    void add(const Rect& area);
    /// Drops those that reach into `points`. Once they are sorted, only those of its rows are looked at, and they stay
    /// sorted, so that pictures going one after another from a page of hundreds cost little each.
    void eraseOver(const Rect& points);
    /// Whether one of them holds all of `area`.
    bool holds(const Rect& area) const;

private:
    /// Sorted by their top edges once they are looked through, which `tallest_` is then the height of the tallest.
    mutable std::vector<Rect> areas_;
    mutable bool isSorted_ = false;
    mutable float tallest_ = 0;
};

}  // namespace engine
