/*
 * Draws into a texture of the viewport's size, which keeps its pixels from one frame to the next.
 * `hold` must come first, since it makes the texture and framebuffer that `bind` and `show` use.
 * It returns false when they are new and hold no earlier picture.
 */
#include "engine/render/Canvas.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include "engine/render/ListDrawing.h"

namespace engine::graphics {

bool Canvas::hold(const Rect& viewport) {
    const Size size = viewport.size;
    if (texture_ && texture_->getContentSize() == size) return true;
    // Released before the texture it was made on is replaced.
    framebuffer_.reset();
    texture_ = RefPtr<Texture>::adopt(new Texture(size.width, size.height));
    framebuffer_ = std::make_unique<Framebuffer>(*texture_);
    // Copied pixel for pixel.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return false;
}

Rect Canvas::bind(const Rect& viewport) {
    framebuffer_->bind();
    return Rect({}, viewport.size);
}

void Canvas::show(const Rect& viewport, std::span<const PixelRect>) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    // A swap leaves the back buffer's contents undefined, so the margins around the viewport are
    // cleared each time.
    clear(color::kBlack);
    glDisable(GL_BLEND);
    glViewport(viewport.origin.x, viewport.origin.y, viewport.size.width, viewport.size.height);
    const float width = viewport.size.width, height = viewport.size.height;
    const Quad quad{{{0, 0, 1, color::kWhite, 0, 0},
                     {width, 0, 1, color::kWhite, 1, 0},
                     {width, height, 1, color::kWhite, 1, 1},
                     {0, height, 1, color::kWhite, 0, 1}}};
    applyCopyProgram(Rect({}, viewport.size));
    texture_->bind();
    drawQuads({&quad, 1});
    SDL_GL_SwapWindow(SDL_GL_GetCurrentWindow());
}

}  // namespace engine::graphics
