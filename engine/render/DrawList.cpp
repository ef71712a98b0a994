/*
 * Sorts a frame's quads into batches of one draw state each, and compares or shortens the lists
 * that result. A recording starts with `reset`, which sets the view; each `add` then clips its
 * quad and lets `batchFor` choose the batch to append it to. Only the first `count_` entries of
 * `batches_` are in use, and those behind them are kept for their memory. Shortening a list
 * therefore lowers `count_` instead of erasing batches, while `recorded_` remembers the highest
 * count for the next `reset`.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

using Bounds = DrawList::Bounds;

/// How many batches back a quad may be moved to join one of its own kind.
constexpr std::size_t kLookBack = 24;

Bounds boundsOf(const Rect& rect) {
    return {rect.minX(), rect.minY(), rect.maxX(), rect.maxY()};
}

Bounds around(const Bounds& first, const Bounds& second) {
    return {std::min(first.left, second.left), std::min(first.bottom, second.bottom),
            std::max(first.right, second.right), std::max(first.top, second.top)};
}

// Where the two do not meet, the result has its edges crossed, left beyond right or bottom above
// top, which `hasArea` tells apart.
Bounds common(const Bounds& first, const Bounds& second) {
    return {std::max(first.left, second.left), std::max(first.bottom, second.bottom),
            std::min(first.right, second.right), std::min(first.top, second.top)};
}

// Strict comparisons, so bounds that merely share an edge do not count as overlapping.
bool hasArea(const Bounds& bounds) {
    return bounds.left < bounds.right && bounds.bottom < bounds.top;
}

Bounds boundsOf(const Vertex& vertex) {
    const float x = vertex.x / vertex.w, y = vertex.y / vertex.w;
    return {x, y, x, y};
}

// Compares the quads byte for byte, so 0 and -0 differ. The sizes must match first, or `memcmp`
// would read past the shorter batch. Bounds are left out, since `dropQuads` may leave them wider
// than the quads need.
bool drawsTheSame(const DrawList::Batch& first, const DrawList::Batch& second) {
    return first.state == second.state && first.textureRevision == second.textureRevision &&
           first.quads.size() == second.quads.size() &&
           std::memcmp(first.quads.data(), second.quads.data(), first.quads.size() * sizeof(Quad)) == 0;
}

}  // namespace

Bounds DrawList::visibleBounds(const Quad& quad, const Rect& area) {
    // A corner behind the viewer has no place on the screen to measure.
    if (std::ranges::any_of(quad, [](const Vertex& vertex) { return vertex.w <= 0; })) return boundsOf(area);
    return common(around(around(boundsOf(quad[0]), boundsOf(quad[1])), around(boundsOf(quad[2]), boundsOf(quad[3]))),
                  boundsOf(area));
}

bool DrawList::isUpright(const Quad& quad) {
    return quad[0].y == quad[1].y && quad[2].y == quad[3].y && quad[0].x == quad[3].x && quad[1].x == quad[2].x &&
           quad[0].v == quad[1].v && quad[2].v == quad[3].v && quad[0].u == quad[3].u && quad[1].u == quad[2].u &&
           std::ranges::all_of(quad, [](const Vertex& vertex) { return vertex.w == 1; });
}

bool DrawList::mayPaintNothing(const DrawState& state) {
    return state.texture && !state.shader && state.clip.stencilWrite == StencilWrite::None &&
           !state.texture->getClearAreas().get().empty();
}

// Needs a state with a texture, as `mayPaintNothing` checks. A quad without width or height is
// turned down first, because `texel` divides by its extent.
bool DrawList::paintsNothingOn(const DrawState& state, const Quad& quad, const Bounds& area) {
    if (!isUpright(quad) || quad[0].x == quad[1].x || quad[0].y == quad[3].y) return false;
    // Along one axis, the texture's points under the part of the quad between `low` and `high`.
    const auto texels = [](float from, float to, float textureFrom, float textureTo, float low, float high) {
        // For a quad from x 0 to 100 over texels 0 to 32, an area from 25 to 50 gives texels 8 to
        // 16; with the margin below, 7 to 17 must be clear.
        const float start = std::max(std::min(from, to), low), end = std::min(std::max(from, to), high);
        const auto texel = [&](float place) {
            return textureFrom + (place - from) / (to - from) * (textureTo - textureFrom);
        };
        // Sorted because the texture may run against the axis. The braces matter: they make
        // `minmax` return values, where two plain arguments would give references to temporaries
        // that are gone on return.
        return std::minmax({texel(start), texel(end)});
    };
    const Size size = state.texture->getContentSize();
    const auto [left, right] =
        texels(quad[0].x, quad[1].x, quad[0].u * size.width, quad[1].u * size.width, area.left, area.right);
    const auto [top, bottom] =
        texels(quad[0].y, quad[3].y, quad[0].v * size.height, quad[3].v * size.height, area.bottom, area.top);
    return state.texture->getClearAreas().holds(Rect(left - 1, top - 1, right - left + 2, bottom - top + 2));
}

DrawList::DrawList(const DrawList& other)
    : view_(other.view_),
      batches_(other.getBatches().begin(), other.getBatches().end()),
      count_(other.count_),
      recorded_(other.count_) {}

DrawList& DrawList::operator=(const DrawList& other) {
    if (this == &other) return *this;
    view_ = other.view_;
    // The batches kept go over those in use, each keeping its memory where that is enough; the rest go.
    const std::span<const Batch> used = other.getBatches();
    // Assigning a vector from its own elements is not allowed, hence the check for self-assignment
    // above.
    batches_.assign(used.begin(), used.end());
    count_ = recorded_ = used.size();
    return *this;
}

void DrawList::reset(const Rect& view) {
    // A batch that holds several times what its last recording drew lets go of what it would not need again.
    constexpr std::size_t kLargeBytes = 256 << 10;
    constexpr std::size_t kSpareShare = 4;
    view_ = view;
    // Batches beyond `recorded_` went unused since the last reset: of 40 held with 12 recorded, 28
    // are freed. The others still hold their old quads, which `batchFor` clears only on reuse, so
    // the sizes below tell what was last drawn.
    batches_.resize(std::min(batches_.size(), recorded_));
    for (Batch& batch : batches_) {
        std::vector<Quad>& quads = batch.quads;
        if (!quads.empty() && quads.capacity() * sizeof(Quad) >= kLargeBytes &&
            quads.size() * kSpareShare < quads.capacity())
            quads.shrink_to_fit();
    }
    count_ = recorded_ = 0;
}

std::size_t DrawList::getKeptBytes() const {
    std::size_t bytes = batches_.capacity() * sizeof(Batch);
    for (const Batch& batch : batches_) bytes += batch.quads.capacity() * sizeof(Quad);
    return bytes;
}

void DrawList::add(const DrawState& state, const Quad& quad) {
    const Bounds bounds = visibleBounds(quad, state.clip.area);
    if (!hasArea(bounds)) return;
    Batch& batch = batchFor(state, bounds);
    batch.bounds = around(batch.bounds, bounds);
    // Stored beside the state because the same texture pointer may have other contents in the next
    // frame, and comparing lists must notice that.
    batch.textureRevision = state.texture ? state.texture->getRevision() : 0;
    batch.quads.push_back(quad);
}

/// A quad may be drawn earlier than its turn, as long as it passes under nothing that it overlaps.
DrawList::Batch& DrawList::batchFor(const DrawState& state, const Bounds& bounds) {
    // Walks back from the newest batch. With batches of states A, B and C, a quad of state A joins
    // the first if it overlaps neither C nor B; if it overlaps B, it gets a new batch at the end.
    for (std::size_t back = 1; back <= std::min(count_, kLookBack); ++back) {
        Batch& earlier = batches_[count_ - back];
        // Tested before the overlap, since a quad appended to its own kind is still drawn after
        // the quads it covers there.
        if (earlier.state == state) return earlier;
        if (hasArea(common(earlier.bounds, bounds))) break;
    }
    if (count_ == batches_.size()) batches_.emplace_back();
    Batch& batch = batches_[count_++];
    recorded_ = std::max(recorded_, count_);
    batch.state = state;
    batch.bounds = bounds;
    batch.quads.clear();
    return batch;
}

// The places must not repeat: one that `item` has already passed never matches, and would keep the
// later ones from being dropped. With batches of 2 and 3 quads, places 0, 1 and 3 empty the first
// and leave the second, now at the front, with 2 quads.
void DrawList::dropQuads(std::span<const std::size_t> places) {
    if (places.empty()) return;
    auto next = places.begin();
    std::size_t item = 0, kept = 0;
    for (std::size_t index = 0; index < count_; ++index) {
        Batch& batch = batches_[index];
        std::size_t left = 0;
        for (const Quad& quad : batch.quads) {
            if (next != places.end() && *next == item++) {
                ++next;
                continue;
            }
            // `left` never runs ahead of the quad being read, so no unread quad is overwritten.
            batch.quads[left++] = quad;
        }
        batch.quads.resize(left);
        if (left == 0) continue;
        // The emptied batches keep their memory for later frames.
        if (kept != index) std::swap(batches_[kept], batch);
        ++kept;
    }
    count_ = kept;
}

bool DrawList::operator==(const DrawList& other) const {
    return view_ == other.view_ && std::ranges::equal(getBatches(), other.getBatches(), drawsTheSame);
}

std::size_t DrawList::countSameBatches(const DrawList& other) const {
    if (!(view_ == other.view_)) return 0;
    const auto [mine, theirs] = std::ranges::mismatch(getBatches(), other.getBatches(), drawsTheSame);
    return static_cast<std::size_t>(mine - getBatches().begin());
}

// If batch 2 is the first to differ, at its fourth quad, the result is {2, 3}. If this list's
// batch 2 ends while the other's goes on, it is {3, 0}.
DrawList::Place DrawList::samePart(const DrawList& other) const {
    if (!(view_ == other.view_)) return {};
    const std::size_t same = countSameBatches(other);
    if (same == count_ || same == other.count_) return {same, 0};
    const Batch &mine = batches_[same], &theirs = other.batches_[same];
    // Quads alike in their bytes still draw differently under another state or texture revision,
    // so none of this batch counts.
    if (!(mine.state == theirs.state) || mine.textureRevision != theirs.textureRevision) return {same, 0};
    const auto sameQuad = [](const Quad& first, const Quad& second) {
        return std::memcmp(first.data(), second.data(), sizeof(Quad)) == 0;
    };
    const std::size_t quads = std::ranges::mismatch(mine.quads, theirs.quads, sameQuad).in1 - mine.quads.begin();
    return quads == mine.quads.size() ? Place{same + 1, 0} : Place{same, quads};
}

void DrawList::keepBefore(Place place) {
    // A place inside a batch keeps that batch for now, to be cut below; {2, 3} keeps three
    // batches, {2, 0} two.
    keepFirst(place.batch + (place.quad > 0 ? 1 : 0));
    if (place.quad == 0 || place.batch >= count_) return;
    Batch& batch = batches_[place.batch];
    batch.quads.resize(std::min(batch.quads.size(), place.quad));
    // Measured anew from the quads that remain, so that the dropped ones no longer stop later
    // quads from moving past this batch.
    batch.bounds = visibleBounds(batch.quads.front(), batch.state.clip.area);
    for (const Quad& quad : batch.quads)
        batch.bounds = around(batch.bounds, visibleBounds(quad, batch.state.clip.area));
}

}  // namespace engine
