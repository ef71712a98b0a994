#pragma once

#include <memory>

#include "engine/render/Framebuffer.h"
#include "engine/render/KeptFrame.h"

namespace engine::graphics {

/// A texture that outlives the frame, copied whole to the back buffer, which is then swapped.
class Canvas : public KeptFrame {
public:
    bool hold(const Rect& viewport) override;
    Rect bind(const Rect& viewport) override;
    void show(const Rect& viewport, std::span<const PixelRect>) override;

private:
    RefPtr<Texture> texture_;
    std::unique_ptr<Framebuffer> framebuffer_;
};

}  // namespace engine::graphics
