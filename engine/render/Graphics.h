#pragma once

#include <span>
#include <string>

#include "engine/render/ContextAttributes.h"
#include "engine/render/Damage.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

/// Puts draw lists on the graphics card. Main thread only.
namespace engine::graphics {

/// Without a window, the first call takes the offscreen context over from `loadOffscreenAhead`, or else opens one, so
/// that a run that asks for neither never pays for one.
bool ensureContext();
/// Makes the offscreen context on a thread of its own, loading the graphics library and its driver and compiling what
/// the first frame draws with, as a window's load while the game launches, so that the first frame drawn need not
/// wait for them. The context goes over to the main thread when a frame is first drawn.
void loadOffscreenAhead();
bool hasContext();
/// Whether SDL's video is set up and may be asked: not while the offscreen context is made on a thread of its own.
bool isVideoReady();

/// Gives the memory of the textures deleted meanwhile back to the system once the next frame is drawn, when the
/// graphics card has let them go.
void releaseDeletedTextures();
/// Gives what the heap holds free back to the system once the next frame is drawn, as after decoded pictures have been
/// taken onto the graphics card, whose decoding left their pixels and the decoders' buffers free among what is in use.
void giveBackFreeMemory();

/// Links a fragment shader with the standard vertex shader. 0, with a logged error, on failure.
unsigned buildProgram(const std::string& fragmentSource);

/// `viewport` is in the window's pixels, from its bottom left; the rest is black. The frame is kept until the next, and
/// with `shown`, the list drawn last at this size, only the pixels where `list` differs from it are drawn again. With
/// `keepsStillLayers`, a picture of the layers that stay the same under what moves is kept and drawn from. `alsoPixels`
/// are drawn again as well, as where parts come to rest that drifted by less than a pixel (`Runtime::isSettling`).
void drawToWindow(const DrawList& list, const DrawList* shown, const Rect& viewport, float pixelScale,
                  bool keepsStillLayers, std::span<const PixelRect> alsoPixels = {});
/// The bottom of the view lands on the texture's first row.
void drawToTexture(const DrawList& list, Texture& texture, Color4B background);
/// Draws a whole frame into `frame`, as into a window that then shows it: to its end, after which what the frame let
/// go is given back to the system.
void drawFrameToTexture(const DrawList& list, Texture& frame);
/// Brings a texture that shows `shown` up to `list`, drawing only the pixels where they differ.
void redrawTexture(const DrawList& list, const DrawList& shown, Texture& texture, Color4B background);
/// What `drawToTexture` drew, the right way up. Empty when there is no context to be had.
RefPtr<Image> readDrawnTexture(Texture& texture);

}  // namespace engine::graphics
