#include "engine/render/Graphics.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <future>

#include "engine/base/Log.h"
#include "engine/render/BackBuffer.h"
#include "engine/render/Canvas.h"
#include "engine/render/Framebuffer.h"
#include "engine/render/ListDrawing.h"
#include "engine/render/Premultiply.h"
#include "engine/render/Underlay.h"

namespace engine::graphics {
namespace {

/// Without a window, the hidden window and the context that frames are drawn with.
struct Offscreen {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

/// The offscreen context made and readied on a thread of its own since `loadOffscreenAhead`, not yet taken over by the
/// main thread.
std::future<Offscreen> offscreenMaking;

void chooseOffscreenDriver() {
    // Nothing reads SDL's events without a window, so it must not turn Ctrl-C and SIGTERM into them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
}

/// On the thread that calls it, where the context is current then.
Offscreen openOffscreen() {
    Offscreen made;
    if (SDL_WasInit(SDL_INIT_VIDEO) || SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        requestContextAttributes();
        made.window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (made.window) made.context = SDL_GL_CreateContext(made.window);
    }
    if (!made.context) logError("Cannot draw without a window: %s", SDL_GetError());
    return made;
}

bool openOffscreenContext() {
    if (!offscreenMaking.valid()) {
        chooseOffscreenDriver();
        return openOffscreen().context;
    }
    const Offscreen made = offscreenMaking.get();
    return made.context && SDL_GL_MakeCurrent(made.window, made.context) == 0;
}

/// Whether textures have been deleted, or memory left free otherwise, since the last frame.
bool hasFreeMemory = false;

/// The graphics card lets deleted textures go once it has drawn a frame without them, and their pixels lie among what
/// is still in use, where the heap would keep them for the next pictures. Giving back takes a fraction of a
/// millisecond, at the end of a frame.
void giveBackDeletedTextures() {
    if (!std::exchange(hasFreeMemory, false)) return;
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

/// The window's kept frame, for the current context.
KeptFrame& keptFrame() {
    static void* context = nullptr;
    static std::unique_ptr<KeptFrame> frame;
    if (std::exchange(context, SDL_GL_GetCurrentContext()) != context || !frame) {
        // What belonged to a context that has gone may have been reused in this one, so it is not deleted.
        (void)frame.release();
        frame = BackBuffer::open();
        if (!frame) frame = std::make_unique<Canvas>();
    }
    return *frame;
}

}  // namespace

bool isVideoReady() {
    // While the offscreen context is being made elsewhere, SDL's video is not to be asked.
    return !offscreenMaking.valid() && SDL_WasInit(SDL_INIT_VIDEO);
}

bool hasContext() {
    return isVideoReady() && SDL_GL_GetCurrentContext();
}

void releaseDeletedTextures() {
    giveBackFreeMemory();
}

void giveBackFreeMemory() {
    hasFreeMemory = true;
}

void loadOffscreenAhead() {
    if (offscreenMaking.valid() || hasContext()) return;
    chooseOffscreenDriver();
    offscreenMaking = std::async(std::launch::async, [] {
        Offscreen made = openOffscreen();
        if (made.context) {
            // What the first frame would otherwise compile as it draws, then the context goes to the main thread.
            prepareFirstFrame();
            SDL_GL_MakeCurrent(made.window, nullptr);
        }
        // This runs on a thread that SDL did not start, whose error buffer it would never free.
        SDL_TLSCleanup();
        return made;
    });
}

bool ensureContext() {
    if (hasContext()) return true;
    static const bool isOpen = openOffscreenContext();
    return isOpen;
}

void drawToWindow(const DrawList& list, const DrawList* shown, const Rect& viewport, float pixelScale,
                  bool keepsStillLayers, std::span<const PixelRect> alsoPixels) {
    KeptFrame& kept = keptFrame();
    if (!kept.hold(viewport)) shown = nullptr;
    const Rect view(list.getView().origin, viewport.size / pixelScale);
    if (!keepsStillLayers) kept.underlay.forget();
    const Kept under = shown && keepsStillLayers ? kept.underlay.prepare(*shown, list, view, viewport.size) : Kept{};
    const Rect area = kept.bind(viewport);
    const PixelRect everything{0, 0, int(viewport.size.width), int(viewport.size.height)};
    const Damage::Covers& covers = kept.covers.next(list, pixelScale);
    std::vector<PixelRect> changes =
        shown ? Damage::between(*shown, list, pixelScale, everything, Damage::Drift::DrawnOnceItShows, covers)
              : std::vector<PixelRect>{everything};
    if (shown && !alsoPixels.empty()) {
        changes.insert(changes.end(), alsoPixels.begin(), alsoPixels.end());
        changes = Damage::joined(changes, 0, everything);
    }
    prepare(area);
    draw(list, covers, view, area, changes, color::kBlack, under);
    kept.show(viewport, changes);
    giveBackDeletedTextures();
}

void redrawTexture(const DrawList& list, const DrawList& shown, Texture& texture, Color4B background) {
    if (!ensureContext()) return;
    // The picture kept under what changes depends only on the list, so one serves every texture of its size.
    static Underlay underlay;
    const Rect area({}, texture.getContentSize());
    const Kept under = background == color::kBlack ? underlay.prepare(shown, list, list.getView(), area.size) : Kept{};
    const Framebuffer frame(texture);
    redraw(list, shown, Damage::Covers(list, area.size.width / list.getView().size.width), list.getView(), area,
           background, under);
    texture.markChanged();
}

void drawToTexture(const DrawList& list, Texture& texture, Color4B background) {
    if (!ensureContext()) return;
    const Framebuffer target(texture);
    draw(list, list.getView(), Rect({}, Size(texture.getPixelsWide(), texture.getPixelsHigh())), background);
    texture.markChanged();
}

void drawFrameToTexture(const DrawList& list, Texture& frame) {
    drawToTexture(list, frame, color::kBlack);
    if (!hasContext()) return;
    glFinish();
    giveBackDeletedTextures();
}

RefPtr<Image> readDrawnTexture(Texture& texture) {
    const auto image = RefPtr<Image>::adopt(new Image);
    if (!ensureContext()) return image;

    const int width = texture.getPixelsWide(), height = texture.getPixelsHigh();
    const Framebuffer source(texture);
    // Read into the image itself, bottom row first, and then turned upright in place, so that a shot of the whole
    // window needs no second copy of it.
    image->reset(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image->getPixels().data());
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(&image->at(0, y), &image->at(0, y) + width, &image->at(0, height - 1 - y));
    std::ranges::transform(image->getPixels(), image->getPixels().begin(), unpremultiplied);
    giveBackDeletedTextures();
    return image;
}

}  // namespace engine::graphics