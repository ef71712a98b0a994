#pragma once

#include <span>

#include "engine/render/LastCovers.h"
#include "engine/render/Underlay.h"

namespace engine::graphics {

/// Where the window's last frame is kept, so that the next one need only draw what has changed.
class KeptFrame {
public:
    virtual ~KeptFrame() = default;
    /// Whether it holds the last frame drawn for a viewport of that size. Other sizes start afresh.
    virtual bool hold(const Rect& viewport) = 0;
    /// Makes it the target of drawing, with `viewport` in the pixels that `draw` is given.
    virtual Rect bind(const Rect& viewport) = 0;
    /// Puts the pixels that have been drawn on the screen.
    virtual void show(const Rect& viewport, std::span<const PixelRect> drawn) = 0;

    Underlay underlay;
    LastCovers covers;
};

}  // namespace engine::graphics
