#include "engine/render/Renderer.h"

#include <algorithm>
#include <utility>

#include "engine/render/Premultiply.h"
#include "engine/render/TextureAtlas.h"

namespace engine {

Renderer::Renderer(DrawList& list, const Rect& view, float pixelScale)
    : list_(list), view_(view), pixelScale_(pixelScale), clip_{view} {
    // The pages of pictures grow only between frames.
    if (recordings_++ == 0) TextureAtlas::getInstance().makeRoom();
    list_.reset(view);
}

Renderer::~Renderer() {
    --recordings_;
}

void Renderer::drawRect(const Transform& toWorld, const Material& material, const Rect& area, const Rect& source,
                        Color4B color) {
    const Size size = material.texture ? material.texture->getContentSize() : Size(1, 1);
    const float left = source.minX() / size.width, right = source.maxX() / size.width;
    const float top = source.minY() / size.height, bottom = source.maxY() / size.height;
    drawQuad(toWorld, material,
             {{{{area.minX(), area.minY()}, {left, bottom}, color},
               {{area.maxX(), area.minY()}, {right, bottom}, color},
               {{area.maxX(), area.maxY()}, {right, top}, color},
               {{area.minX(), area.maxY()}, {left, top}, color}}});
}

void Renderer::fillRect(const Transform& toWorld, const Rect& area, Color4B color) {
    drawRect(toWorld, {}, area, {}, color);
}

void Renderer::drawQuad(const Transform& toWorld, const Material& material, const std::array<Corner, 4>& corners) {
    const bool isTransparent = std::ranges::all_of(corners, [](const Corner& corner) { return corner.color.a == 0; });
    if (isTransparent && clip_.stencilWrite == StencilWrite::None) return;

    // A small picture is drawn from its page of the atlas, with the other pictures there.
    Texture* const page = material.texture ? material.texture->getPage() : nullptr;
    Quad quad;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const auto [x, y] = corners[i].position;
        const Vec2 uv = page ? material.texture->toPage(corners[i].uv) : corners[i].uv;
        quad[i] = {toWorld.a * x + toWorld.c * y + toWorld.tx,
                   toWorld.b * x + toWorld.d * y + toWorld.ty,
                   toWorld.px * x + toWorld.py * y + toWorld.pw,
                   premultiplied(corners[i].color),
                   uv.x,
                   uv.y};
    }
    list_.add({page ? page : material.texture, material.shader, material.blendMode, clip_}, quad);
}

bool Renderer::mayShow(const Transform& toWorld, const Rect& area) const {
    return !toWorld.isAffine() || toWorld.apply(area).intersects(clip_.area);
}

void Renderer::clipToRect(const Rect& world, const std::function<void()>& content) {
    const Rect outer = clip_.area;
    clip_.area = outer.intersection(world);
    if (clip_.area.size.width > 0 && clip_.area.size.height > 0) content();
    clip_.area = outer;
}

void Renderer::gatherLifted(const std::function<void()>& content) {
    Gathering gathering{{}, clip_.stencilLevel};
    Gathering* const outer = std::exchange(gathering_, &gathering);
    content();
    gathering_ = outer;
    const Clip here = clip_;
    for (Lifted& lifted : gathering.lifted) {
        clip_ = lifted.clip;
        lifted.content();
    }
    clip_ = here;
}

void Renderer::drawLifted(std::function<void()> content) {
    if (!gathering_ || clip_.stencilLevel != gathering_->stencilLevel || clip_.stencilWrite != StencilWrite::None)
        return content();
    gathering_->lifted.push_back({std::move(content), clip_});
}

/// A pixel's stencil value counts the nested clips that let it through. Each clip raises its own pixels by one, draws
/// its content on them, and lowers them again.
void Renderer::clipToStencil(const std::function<void()>& stencil, float alphaThreshold, bool inverted,
                             const std::function<void()>& content) {
    if (clip_.stencilWrite != StencilWrite::None) return content();

    const int outer = clip_.stencilLevel, inner = outer + 1;
    const std::function<void()> everything = [this] { fillRect({}, clip_.area, color::kWhite); };
    const std::function<void()>& raised = inverted ? everything : stencil;

    writeStencil(StencilWrite::Raise, outer, alphaThreshold, raised);
    if (inverted) writeStencil(StencilWrite::Lower, inner, alphaThreshold, stencil);
    clip_.stencilLevel = inner;
    content();
    clip_.stencilLevel = outer;
    writeStencil(StencilWrite::Lower, inner, 1, raised);
}

void Renderer::writeStencil(StencilWrite write, int level, float alphaThreshold, const std::function<void()>& shape) {
    const Clip before = clip_;
    clip_ = {before.area, level, write, alphaThreshold};
    shape();
    clip_ = before;
}

Vec2 Renderer::snapToPixel(Vec2 world) const {
    const Vec2 pixel = (world - view_.origin) * pixelScale_;
    return view_.origin + Vec2(std::round(pixel.x), std::round(pixel.y)) / pixelScale_;
}

}  // namespace engine
