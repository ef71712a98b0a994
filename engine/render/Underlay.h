#pragma once

#include <memory>

#include "engine/render/Framebuffer.h"
#include "engine/render/KeptLayers.h"
#include "engine/render/LastCovers.h"
#include "engine/render/ListDrawing.h"

namespace engine::graphics {

/// The picture of the part of the list that `KeptLayers` finds staying the same, in a texture the size of the target.
class Underlay {
public:
    /// Takes in the list that is about to be drawn over `shown` on a target of that many pixels, and brings the
    /// picture up to the part worth keeping, drawing it anew or where it changed. A change in the part that goes on
    /// from the last frame, as a figure that turns for a while, is left out of the picture until it stays, and
    /// drawn where it shows from the layers beneath meanwhile: bringing the picture up to it in every frame would
    /// cost a drawing of the picture and a copy of it besides. Leaves the framebuffer unbound.
    Kept prepare(const DrawList& shown, const DrawList& list, const Rect& view, Size pixels);
    void forget();

private:
    void releasePicture();

    KeptLayers layers_;
    /// The list that the picture is brought up to, and the covers of the last, which most of its quads share.
    DrawList wanted_;
    LastCovers covers_;
    RefPtr<Texture> texture_;
    std::unique_ptr<Framebuffer> framebuffer_;
};

}  // namespace engine::graphics
