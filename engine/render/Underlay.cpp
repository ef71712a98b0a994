#include "engine/render/Underlay.h"

#include <GLES2/gl2.h>

namespace engine::graphics {

Kept Underlay::prepare(const DrawList& shown, const DrawList& list, const Rect& view, Size pixels) {
    if (texture_ && texture_->getContentSize() != pixels) forget();
    const DrawList::Place place = layers_.next(shown, list);
    if (place == DrawList::Place{}) {
        // Nothing is worth keeping, as for a while after the screen has changed, and the picture's memory goes
        // back meanwhile.
        releasePicture();
        return {};
    }
    const DrawList& kept = layers_.getKept();
    const DrawList::Place keptPlace = layers_.getKeptPlace();
    if (keptPlace != place || list.samePart(kept) < place) {
        if (!texture_) {
            texture_ = RefPtr<Texture>::adopt(new Texture(pixels.width, pixels.height));
            // The layers kept seldom clip by the stencil, which would cost another quarter of the picture.
            framebuffer_ = std::make_unique<Framebuffer>(*texture_, Framebuffer::Stencil::Later);
            // Copied pixel for pixel.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        }
        wanted_ = list;
        wanted_.keepBefore(place);
        const float pixelScale = pixels.width / view.size.width;
        const Damage::Covers& covers = covers_.next(wanted_, pixelScale);
        if (keptPlace == place && list.samePart(shown) < place) {
            const PixelRect everything{0, 0, int(pixels.width), int(pixels.height)};
            return {texture_.get(), place,
                    Damage::between(kept, wanted_, pixelScale, everything, Damage::Drift::Drawn, covers)};
        }
        framebuffer_->bindFor(wanted_);
        if (keptPlace == DrawList::Place{}) {
            drawWhole(wanted_, covers, view, Rect({}, pixels), color::kBlack);
        } else {
            redraw(wanted_, kept, covers, view, Rect({}, pixels), color::kBlack);
        }
        layers_.keep(list, place);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return {texture_.get(), place};
}

void Underlay::forget() {
    layers_.forget();
    releasePicture();
}

void Underlay::releasePicture() {
    framebuffer_.reset();
    texture_.reset();
}

}  // namespace engine::graphics
