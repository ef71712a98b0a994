/*
 * Keeps the frame in the window's own back buffer and brings changed parts of it to the screen by
 * copying, without a swap. `open` finds the copy function that `show` calls. `hold` compares the
 * viewport and drawable size with the last ones and, on a change, clears everything and sets
 * `isFresh_`, so that the next `show` copies the whole window.
 */
#include "engine/render/BackBuffer.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <cstring>
#include <string_view>

#include "engine/render/ListDrawing.h"

namespace engine::graphics {

std::unique_ptr<BackBuffer> BackBuffer::open() {
    using CurrentDisplay = void* (*)();
    using Extensions = const char* (*)(void* display, int screen);
    const auto display = reinterpret_cast<CurrentDisplay>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
    const auto extensions = reinterpret_cast<Extensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    const auto copy = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11" || !display || !extensions || !copy || !display()) {
        return nullptr;
    }
    // A driver may give an address for a function it does not support, so the extension's name is
    // looked for too.
    const char* names = extensions(display(), 0);
    if (!names || !std::strstr(names, "GLX_MESA_copy_sub_buffer")) return nullptr;
    return std::make_unique<BackBuffer>(copy);
}

bool BackBuffer::hold(const Rect& viewport) {
    int width, height;
    SDL_GL_GetDrawableSize(SDL_GL_GetCurrentWindow(), &width, &height);
    const bool isSame = viewport_ == viewport && size_ == Size(width, height);
    viewport_ = viewport;
    size_ = Size(width, height);
    if (isSame) return true;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // A scissor left on would confine the clear, and old pixels would stay outside it.
    glDisable(GL_SCISSOR_TEST);
    clear(color::kBlack);
    isFresh_ = true;
    return false;
}

Rect BackBuffer::bind(const Rect& viewport) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return viewport;
}

void BackBuffer::show(const Rect& viewport, std::span<const PixelRect> drawn) {
    using CurrentDrawable = unsigned long (*)();
    static const auto drawable = reinterpret_cast<CurrentDrawable>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
    using CurrentDisplay = void* (*)();
    static const auto display = reinterpret_cast<CurrentDisplay>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
    // The clear also reached the margins around the viewport, which the copies below leave out.
    if (std::exchange(isFresh_, false)) return copy_(display(), drawable(), 0, 0, size_.width, size_.height);
    // Each copy waits for the window system, which takes about as long as copying this many pixels more.
    constexpr long kCopyPixels = 256 * 256;
    const PixelRect everything{0, 0, int(viewport.size.width), int(viewport.size.height)};
    for (const PixelRect& pixels : Damage::joined(drawn, kCopyPixels, everything)) {
        // `drawn` counts from the viewport's corner, the copy from the window's: with the viewport
        // at x 100, pixels 10 to 50 are copied from x 110, 40 wide.
        copy_(display(), drawable(), viewport.minX() + pixels.left, viewport.minY() + pixels.bottom,
              pixels.right - pixels.left, pixels.top - pixels.bottom);
    }
}

}  // namespace engine::graphics
