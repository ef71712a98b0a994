#pragma once

#include <memory>

#include "engine/render/KeptFrame.h"

namespace engine::graphics {

/// The back buffer itself, where the window system can show a part of it without a swap, which leaves it as it is.
class BackBuffer : public KeptFrame {
public:
    using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

    /// Null where the window system cannot.
    static std::unique_ptr<BackBuffer> open();
    explicit BackBuffer(CopySubBuffer copy) : copy_(copy) {}

    bool hold(const Rect& viewport) override;
    Rect bind(const Rect& viewport) override;
    void show(const Rect& viewport, std::span<const PixelRect> drawn) override;

private:
    CopySubBuffer copy_;
    Rect viewport_;
    Size size_;
    bool isFresh_ = false;
};

}  // namespace engine::graphics
