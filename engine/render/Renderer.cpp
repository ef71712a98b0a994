#include "engine/render/Renderer.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/render/Premultiply.h"
#include "engine/render/TextureAtlas.h"

namespace engine {

namespace {

/// Of a side of a quad whose texture coordinates on its page run from `from` at its start to `to` at its end: the part
/// of it that lies on the page, where they run from 0 to 1, as shares of the side from its start. None when no part
/// does.
std::optional<std::pair<float, float>> partOnPage(float from, float to) {
    if (from == to) return from >= 0 && from <= 1 ? std::optional(std::pair(0.f, 1.f)) : std::nullopt;
    const auto [low, high] = std::minmax({-from / (to - from), (1 - from) / (to - from)});
    if (std::max(low, 0.f) >= std::min(high, 1.f)) return std::nullopt;
    return std::pair(std::max(low, 0.f), std::min(high, 1.f));
}

/// A picture that the atlas trimmed lies on its page only in part (`TextureAtlas::place`), and all of its quad beyond
/// the page samples the transparent border of that part, where it paints nothing. Cuts such a quad, upright in its
/// texture, to the part on the page, so that a figure standing in a screen-wide picture costs the rasteriser only the
/// figure's pixels, and what changes elsewhere need not draw it again. False when it paints nothing at all.
bool cutToPage(const Texture& picture, std::array<Corner, 4>& corners) {
    std::array<Vec2, 4> onPage;
    for (std::size_t i = 0; i < corners.size(); ++i) onPage[i] = picture.toPage(corners[i].uv);
    const bool reachesBeyond =
        std::ranges::any_of(onPage, [](Vec2 uv) { return uv.x < 0 || uv.x > 1 || uv.y < 0 || uv.y > 1; });
    if (!reachesBeyond) return true;
    constexpr float kSame = 1.f / 64;
    const Vec2 start = corners[0].position, along = corners[1].position - start, across = corners[3].position - start;
    const bool isUprightInTexture = onPage[0].y == onPage[1].y && onPage[2].y == onPage[3].y &&
                                    onPage[0].x == onPage[3].x && onPage[1].x == onPage[2].x;
    const bool isParallelogram = (start + along + across).distance(corners[2].position) < kSame;
    const bool isOneColor =
        std::ranges::all_of(corners, [&](const Corner& corner) { return corner.color == corners[0].color; });
    if (!isUprightInTexture || !isParallelogram || !isOneColor) return true;
    const auto alongPart = partOnPage(onPage[0].x, onPage[1].x), acrossPart = partOnPage(onPage[0].y, onPage[3].y);
    if (!alongPart || !acrossPart) return false;
    const auto at = [&](float s, float t) {
        return Corner{start + along * s + across * t,
                      {corners[0].uv.x + (corners[1].uv.x - corners[0].uv.x) * s,
                       corners[0].uv.y + (corners[3].uv.y - corners[0].uv.y) * t},
                      corners[0].color};
    };
    const auto [lowS, highS] = *alongPart;
    const auto [lowT, highT] = *acrossPart;
    corners = {at(lowS, lowT), at(highS, lowT), at(highS, highT), at(lowS, highT)};
    return true;
}

}  // namespace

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

void Renderer::drawQuad(const Transform& toWorld, const Material& material, std::array<Corner, 4> corners) {
    const bool isTransparent = std::ranges::all_of(corners, [](const Corner& corner) { return corner.color.a == 0; });
    if (isTransparent && clip_.stencilWrite == StencilWrite::None) return;

    // A small picture is drawn from its page of the atlas, with the other pictures there.
    Texture* const page = material.texture ? material.texture->getPage() : nullptr;
    // A shader of its own, or a quad that writes the stencil, may change pixels where the texture is transparent.
    if (page && !material.shader && clip_.stencilWrite == StencilWrite::None &&
        !cutToPage(*material.texture, corners)) {
        return;
    }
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
