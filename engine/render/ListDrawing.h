#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/render/Damage.h"
#include "engine/render/DrawList.h"

/// Draws draw lists on the bound target of the graphics library: the steps that the window, its kept frame and the
/// pictures kept under what moves share. Main thread only, with a context current.
namespace engine::graphics {

/// A picture of the list being drawn up to `place`, to start the drawing of pixels on, except on `stale`, where the
/// list has changed since it was drawn.
struct Kept {
    Texture* texture = nullptr;
    DrawList::Place place;
    std::vector<PixelRect> stale;

    bool shows(const PixelRect& pixels) const {
        return std::ranges::none_of(stale, [&](const PixelRect& rect) { return rect.overlaps(pixels); });
    }
};

/// Clears colour and stencil of what the scissor leaves open.
void clear(Color4B background);
/// Sets the viewport up for drawing quads, blended and scissored.
void prepare(const Rect& viewport);
void drawQuads(std::span<const Quad> quads);
/// Draws a picture as it is, where copying its pixels is all there is to do.
void applyCopyProgram(const Rect& view);
/// Builds the standard program and draws with it once, into a texture of its own, so that the graphics driver has
/// compiled what a frame's pictures are drawn with before the first frame. Any thread, with a context current there.
void prepareFirstFrame();

/// Draws what of the list falls on `rects` of the viewport, which do not overlap.
void draw(const DrawList& list, const Damage::Covers& covers, const Rect& view, const Rect& viewport,
          std::span<const PixelRect> rects, Color4B background, const Kept& kept = {});
/// Draws all of the list, whose covers are given, on the bound target.
void drawWhole(const DrawList& list, const Damage::Covers& covers, const Rect& view, const Rect& viewport,
               Color4B background);
void draw(const DrawList& list, const Rect& view, const Rect& viewport, Color4B background);
/// Brings the bound target, which shows `shown`, up to `list`, drawing only the pixels where they differ.
void redraw(const DrawList& list, const DrawList& shown, const Damage::Covers& covers, const Rect& view,
            const Rect& area, Color4B background, const Kept& under = {});

}  // namespace engine::graphics
