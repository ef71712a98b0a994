#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace engine::graphics {

/// Stands in for the window while it lives, with a texture for its pixels.
class Framebuffer {
public:
    /// Without a stencil, until one is asked for, a target can be drawn into only by lists that clip by none.
    enum class Stencil { Now, Later };

    explicit Framebuffer(Texture& texture, Stencil stencil = Stencil::Now);
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    /// Binds it, with a stencil from now on when `list` clips by it.
    void bindFor(const DrawList& list);
    void bind() const;

private:
    static bool clipsByStencil(const DrawList& list);
    /// To the bound framebuffer, which is this one.
    void addStencil();

    unsigned framebuffer_ = 0;
    unsigned stencil_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace engine::graphics
