#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/BlendMode.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

/// A vertex as the graphics card reads it: a homogeneous world position, and a premultiplied colour.
struct Vertex {
    float x, y, w;
    Color4B color;
    float u, v;
};
using Quad = std::array<Vertex, 4>;

enum class StencilWrite : std::uint8_t { None, Raise, Lower };

/// Where a quad may land: inside `area`, on pixels whose stencil value is `stencilLevel`.
struct Clip {
    Rect area;
    int stencilLevel = 0;
    /// Other than None, the quad changes the stencil values instead of the colours, where it is opaque enough.
    StencilWrite stencilWrite = StencilWrite::None;
    float alphaThreshold = 1;

    bool operator==(const Clip&) const = default;
};

/// All that quads must have in common to share a draw call.
struct DrawState {
    Texture* texture = nullptr;
    Shader* shader = nullptr;
    BlendMode blendMode = BlendMode::Normal;
    Clip clip;

    bool operator==(const DrawState&) const = default;
};

/// One frame's quads, gathered into as few draw calls as their overlaps allow. Equal lists give equal pictures.
class DrawList {
public:
    struct Bounds {
        float left, bottom, right, top;
    };
    struct Batch {
        DrawState state;
        std::uint64_t textureRevision = 0;
        Bounds bounds{};
        std::vector<Quad> quads;
    };

    DrawList() = default;
    /// A copy holds the batches in use, and none of the memory that the list keeps for later frames.
    DrawList(const DrawList& other);
    DrawList& operator=(const DrawList& other);
    DrawList(DrawList&&) noexcept = default;
    DrawList& operator=(DrawList&&) noexcept = default;

    /// Empties the list, keeping the memory that the last recording used for the next, which most often draws
    /// alike: what only an earlier one needed, as a longer list of another screen, goes.
    void reset(const Rect& view);
    /// The memory that the list holds for quads, in use or kept.
    std::size_t getKeptBytes() const;
    /// Drops a quad that lies outside its clip. The texture must live until the list has been drawn.
    void add(const DrawState& state, const Quad& quad);

    /// What of a quad can show inside `area`. A quad with a corner behind the viewer may cover all of it.
    static Bounds visibleBounds(const Quad& quad, const Rect& area);
    /// Whether a quad is an upright rectangle in the plane, corners from the bottom left, with its texture upright
    /// along with it, so that each of its texture coordinates follows one axis of the view.
    static bool isUpright(const Quad& quad);
    /// Whether quads of this state may paint nothing where their texture is fully transparent. Its pixels are kept
    /// premultiplied, so a transparent one leaves what lies beneath as it is in every blend mode; a shader of its own
    /// may paint anything, and a quad that writes the stencil changes it where it paints no colour.
    static bool mayPaintNothing(const DrawState& state);
    /// Whether all of the quad that lies on `area` of the view samples only its texture's fully transparent pixels, as
    /// it has them now, with a texel more on every side for the filtering. The window of a frame paints nothing there.
    static bool paintsNothingOn(const DrawState& state, const Quad& quad, const Bounds& area);

    const Rect& getView() const { return view_; }
    std::span<const Batch> getBatches() const { return {batches_.data(), count_}; }
    bool operator==(const DrawList& other) const;
    /// A place in the list: the quad `quad` of the batch `batch`, or the end of the batches before it when `quad` is 0.
    struct Place {
        std::size_t batch = 0, quad = 0;
        auto operator<=>(const Place&) const = default;
    };
    /// How many batches, from the first, the two lists draw alike: none when their views differ.
    std::size_t countSameBatches(const DrawList& other) const;
    /// How far, from the first quad, the two lists draw alike, as a place in this list: the first quad that the other
    /// draws otherwise or not at all, the end of the list when none does, and the start when their views differ.
    Place samePart(const DrawList& other) const;
    /// Leaves out the quads at these places, counted quad by quad in drawing order and sorted, and the batches that it
    /// empties.
    void dropQuads(std::span<const std::size_t> places);
    /// Drops the batches after the first `count`.
    void keepFirst(std::size_t count) { count_ = std::min(count_, count); }
    /// Drops the quads from `place` on.
    void keepBefore(Place place);

private:
    Batch& batchFor(const DrawState& state, const Bounds& bounds);

    Rect view_;
    std::vector<Batch> batches_;
    std::size_t count_ = 0;
    /// The most batches in use since the list was last reset, before any were dropped.
    std::size_t recorded_ = 0;
};

}  // namespace engine
