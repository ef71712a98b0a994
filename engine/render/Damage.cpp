#include "engine/render/Damage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <ranges>
#include <string_view>
#include <tuple>

namespace engine {
namespace {

/// What an extra pass costs, in pixels drawn: two rectangles that a joined one would exceed by less are joined.
constexpr long kPassPixels = 16 * 16;
/// Two that overlap are cut apart only where joining them would draw this much more: the pieces cost a pass each, and
/// sparkles over one another are drawn more cheaply together.
constexpr long kLeastCutWaste = 64 * 64;
/// How far, in pixels, the graphics card may place an edge from where these sums put it.
constexpr float kRounding = 1.f / 8;
/// How finely a change is cut around the quads that hide parts of it.
constexpr std::size_t kMostPieces = 64;

/// A quad with all that decides its pixels, in drawing order.
struct Item {
    const DrawList::Batch* batch;
    const Quad* quad;
    std::size_t hash;
};

std::size_t hashOf(const void* data, std::size_t size) {
    return std::hash<std::string_view>()({static_cast<const char*>(data), size});
}

std::size_t hashOf(const DrawList::Batch& batch) {
    const DrawState& state = batch.state;
    const Clip& clip = state.clip;
    const float numbers[] = {clip.area.origin.x, clip.area.origin.y, clip.area.size.width, clip.area.size.height,
                             clip.alphaThreshold};
    std::size_t hash = hashOf(numbers, sizeof numbers);
    for (const std::size_t part :
         {std::hash<const void*>()(state.texture), std::hash<const void*>()(state.shader), std::size_t(state.blendMode),
          std::size_t(clip.stencilLevel), std::size_t(clip.stencilWrite), std::size_t(batch.textureRevision)}) {
        hash = hash * 1099511628211u ^ part;
    }
    return hash;
}

std::vector<Item> itemsOf(const DrawList& list) {
    std::vector<Item> items;
    for (const DrawList::Batch& batch : list.getBatches()) {
        const std::size_t batchHash = hashOf(batch);
        for (const Quad& quad : batch.quads) {
            items.push_back({&batch, &quad, batchHash * 31 ^ hashOf(quad.data(), sizeof quad)});
        }
    }
    return items;
}

bool drawsAlike(const DrawList::Batch& first, const DrawList::Batch& second) {
    return first.state == second.state && first.textureRevision == second.textureRevision;
}

bool same(const Item& first, const Item& second) {
    return first.hash == second.hash && drawsAlike(*first.batch, *second.batch) &&
           std::memcmp(first.quad, second.quad, sizeof(Quad)) == 0;
}

/// Where the quad lands on the pixel grid, or nowhere in particular when a corner lies behind the viewer.
bool landsAlike(const Vertex& first, const Vertex& second, Vec2 origin, float pixelScale) {
    if (first.w <= 0 || second.w <= 0) return std::memcmp(&first, &second, sizeof(Vertex)) == 0;
    const auto pixel = [&](float world, float start) { return std::lround((world - start) * pixelScale); };
    return first.color == second.color && first.u == second.u && first.v == second.v &&
           pixel(first.x / first.w, origin.x) == pixel(second.x / second.w, origin.x) &&
           pixel(first.y / first.w, origin.y) == pixel(second.y / second.w, origin.y);
}

/// Whether the second quad is the first moved in the plane, by as much at every corner, with nothing else changed.
bool isMovedAlong(const Quad& first, const Quad& second, float pixelScale) {
    constexpr float kSameShift = 1.f / 64;
    const float dx = second[0].x - first[0].x, dy = second[0].y - first[0].y;
    return std::ranges::all_of(std::views::iota(0, 4), [&](int corner) {
        const Vertex &from = first[corner], &to = second[corner];
        return from.w == 1 && to.w == 1 && from.color == to.color && from.u == to.u && from.v == to.v &&
               std::abs((to.x - from.x - dx) * pixelScale) < kSameShift &&
               std::abs((to.y - from.y - dy) * pixelScale) < kSameShift;
    });
}

/// Whether two quads are drawn alike onto the same pixels, with the same colours and texture coordinates. A quad that
/// only moves is judged by one corner, so that it is drawn again once a pixel of its way, when all its edges have
/// moved by one, rather than each time one of its edges, which lie at other fractions of a pixel, crosses a pixel.
bool landsAlike(const Item& first, const Item& second, Vec2 origin, float pixelScale) {
    if (!drawsAlike(*first.batch, *second.batch)) return false;
    const Quad &from = *first.quad, &to = *second.quad;
    if (isMovedAlong(from, to, pixelScale)) return landsAlike(from[0], to[0], origin, pixelScale);
    for (std::size_t corner = 0; corner < 4; ++corner) {
        if (!landsAlike(from[corner], to[corner], origin, pixelScale)) return false;
    }
    return true;
}

/// A pixel more on each side stands for any rounding between these sums and the graphics card's.
PixelRect pixelsOf(const DrawList::Bounds& bounds, Vec2 origin, float pixelScale) {
    const auto below = [&](float world, float start) { return int(std::floor((world - start) * pixelScale)) - 1; };
    const auto above = [&](float world, float start) { return int(std::ceil((world - start) * pixelScale)) + 1; };
    return {below(bounds.left, origin.x), below(bounds.bottom, origin.y), above(bounds.right, origin.x),
            above(bounds.top, origin.y)};
}

PixelRect pixelsOf(const Item& item, Vec2 origin, float pixelScale) {
    return pixelsOf(DrawList::visibleBounds(*item.quad, item.batch->state.clip.area), origin, pixelScale);
}

long joiningCost(const PixelRect& first, const PixelRect& second) {
    return first.around(second).area() - first.area() - second.area();
}

/// A rectangle to draw again, and the last of the quads in each list that made it so.
struct Change {
    PixelRect rect;
    std::size_t lastBefore = 0, lastAfter = 0;

    Change joined(const Change& other) const {
        return {rect.around(other.rect), std::max(lastBefore, other.lastBefore), std::max(lastAfter, other.lastAfter)};
    }
};

/// Adds what of `rect` lies outside `hole`, in up to four rectangles.
void addWithout(const PixelRect& rect, const PixelRect& hole, std::vector<PixelRect>& pieces) {
    const PixelRect inside = rect.common(hole);
    if (inside.isEmpty()) return pieces.push_back(rect);
    if (rect.bottom < inside.bottom) pieces.push_back({rect.left, rect.bottom, rect.right, inside.bottom});
    if (inside.top < rect.top) pieces.push_back({rect.left, inside.top, rect.right, rect.top});
    if (rect.left < inside.left) pieces.push_back({rect.left, inside.bottom, inside.left, inside.top});
    if (inside.right < rect.right) pieces.push_back({inside.right, inside.bottom, rect.right, inside.top});
}

/// Gathers rectangles, joining those that overlap, those that a joined one would exceed by less than `joinPixels`, and
/// the closest when they grow too many. So every quad that made a pixel change counts for the one rectangle that holds
/// the pixel. What joining each two would cost is kept, since a list that moves in many places adds a rectangle for
/// every quad, and at the most rectangles each would otherwise weigh every pair anew. With `Overlaps::Cut`, a rectangle
/// that overlaps one gathered before, around which a joined one would waste more than `kLeastCutWaste`, is cut around
/// it instead, so that the edges of a frame that changes, or a motion that crosses one, do not make all that they
/// enclose drawn again.
class Gathering {
public:
    enum class Overlaps { Join, Cut };

    explicit Gathering(const PixelRect& view, long joinPixels = kPassPixels, Overlaps overlaps = Overlaps::Join)
        : view_(view), joinPixels_(joinPixels), overlaps_(overlaps) {
        for (std::size_t slot = kSlots; slot > 0; --slot) free_.push_back(slot - 1);
    }

    void add(const Change& change) { add(change, overlaps_); }

    std::vector<Change> changes() const {
        std::vector<Change> changes;
        for (const Held& held : changes_) changes.push_back(held.change);
        return changes;
    }

private:
    void add(Change change, Overlaps overlaps) {
        change.rect = change.rect.common(view_);
        if (change.rect.isEmpty()) return;
        for (std::size_t other = 0; other < changes_.size();) {
            const Change& held = changes_[other].change;
            if (!held.rect.overlaps(change.rect)) {
                ++other;
                continue;
            }
            if (overlaps == Overlaps::Cut && wasteOfJoining(held.rect, change.rect) > kLeastCutWaste) {
                return cutAround(other, change);
            }
            change = change.joined(held);
            remove(other);
            other = 0;
        }
        const std::size_t slot = free_.back();
        free_.pop_back();
        for (const Held& held : changes_) {
            cost(held.slot, slot) = cost(slot, held.slot) = joiningCost(held.change.rect, change.rect);
        }
        changes_.push_back({change, slot});
        joinCheapest();
    }

    /// The pixels that a rectangle around both would hold and neither does.
    static long wasteOfJoining(const PixelRect& first, const PixelRect& second) {
        return first.around(second).area() - first.area() - second.area() + first.common(second).area();
    }

    /// Adds what of `change` lies outside the rectangle held at `index`, which now counts the quads of both for the
    /// pixels they share.
    void cutAround(std::size_t index, const Change& change) {
        Change& held = changes_[index].change;
        held.lastBefore = std::max(held.lastBefore, change.lastBefore);
        held.lastAfter = std::max(held.lastAfter, change.lastAfter);
        std::vector<PixelRect> pieces;
        addWithout(change.rect, held.rect, pieces);
        for (const PixelRect& piece : pieces) add({piece, change.lastBefore, change.lastAfter}, Overlaps::Cut);
    }

    /// One more than the most rectangles kept, for the one being added.
    static constexpr std::size_t kSlots = Damage::kMostRects + 1;

    struct Held {
        Change change;
        /// Its row and column among the costs.
        std::size_t slot;
    };

    long& cost(std::size_t first, std::size_t second) { return costs_[first * kSlots + second]; }

    void remove(std::size_t index) {
        free_.push_back(changes_[index].slot);
        changes_.erase(changes_.begin() + index);
    }

    void joinCheapest() {
        if (changes_.size() < 2) return;
        // Pairs that do not hold the newest cost more than `joinPixels` while there are not too many, so only those
        // that do need weighing then.
        const std::size_t newest = changes_.size() - 1;
        const bool isFull = changes_.size() > Damage::kMostRects;
        std::size_t first = 0, second = isFull ? 1 : newest;
        for (std::size_t i = 0; i < changes_.size(); ++i) {
            for (std::size_t j = isFull ? i + 1 : newest; j < changes_.size(); ++j) {
                if (i == j) continue;
                if (cost(changes_[i].slot, changes_[j].slot) < cost(changes_[first].slot, changes_[second].slot)) {
                    first = i, second = j;
                }
            }
        }
        if (first > second) std::swap(first, second);
        if (!isFull && cost(changes_[first].slot, changes_[second].slot) > joinPixels_) return;
        const Change joined = changes_[first].change.joined(changes_[second].change);
        // Cut around the others, two that lie side by side stay apart rather than take in what they were cut around.
        if (!isFull && overlaps_ == Overlaps::Cut && std::ranges::any_of(changes_, [&](const Held& held) {
                return &held != &changes_[first] && &held != &changes_[second] &&
                       held.change.rect.overlaps(joined.rect);
            })) {
            return;
        }
        remove(second);
        remove(first);
        // Joined, it takes in whatever it overlaps, so that the rectangles only grow fewer.
        add(joined, Overlaps::Join);
    }

    PixelRect view_;
    long joinPixels_;
    Overlaps overlaps_;
    std::vector<Held> changes_;
    std::array<long, kSlots * kSlots> costs_{};
    std::vector<std::size_t> free_;
};

/// Pixels that a quad paints over whatever lies under them, and its place in each list.
struct Cover {
    PixelRect rect;
    std::size_t before, after;
};

/// The pixels where an axis-aligned quad that replaces what lies under it is known to paint opaque.
std::optional<PixelRect> opaquePixelsOf(const DrawState& state, const Quad& quad, Vec2 origin, float pixelScale) {
    if (state.shader || state.blendMode != BlendMode::Normal || state.clip.stencilLevel != 0 ||
        state.clip.stencilWrite != StencilWrite::None) {
        return std::nullopt;
    }
    if (!DrawList::isUpright(quad) ||
        std::ranges::any_of(quad, [](const Vertex& vertex) { return vertex.color.a != 255; })) {
        return std::nullopt;
    }
    // A picture of its own samples its edge pixels beyond its edges, as its texture clamps, so where its opaque area
    // reaches an edge the filtering finds nothing else there; on a page it would find the border around the picture.
    const bool clampsOpaque = state.texture && !state.texture->getPage() && !state.texture->isPage();
    // Along each axis, the part of the quad whose texture is opaque, with a texel more for the filtering.
    const auto opaqueSpan = [clampsOpaque](float from, float to, float textureFrom, float textureTo, float opaqueFrom,
                                           float opaqueTo, float edge) -> std::pair<float, float> {
        if (textureFrom == textureTo) return {0, 0};
        const auto place = [&](float texel) {
            return from + (texel - textureFrom) / (textureTo - textureFrom) * (to - from);
        };
        const float inFrom = clampsOpaque && opaqueFrom <= 0 ? 0 : 1, inTo = clampsOpaque && opaqueTo >= edge ? 0 : 1;
        const float low = std::max(std::min(textureFrom, textureTo), opaqueFrom + inFrom);
        const float high = std::min(std::max(textureFrom, textureTo), opaqueTo - inTo);
        if (low >= high) return {0, 0};
        return std::minmax(place(low), place(high));
    };
    const DrawList::Bounds clip{state.clip.area.minX(), state.clip.area.minY(), state.clip.area.maxX(),
                                state.clip.area.maxY()};
    // A pixel is painted when its centre lies inside, by more than the graphics card's rounding.
    const auto inward = [&](float low, float high, float clipLow, float clipHigh, float start) {
        const float from = (std::max(low, clipLow) - start) * pixelScale,
                    to = (std::min(high, clipHigh) - start) * pixelScale;
        return std::pair(int(std::floor(from - 0.5f + kRounding)) + 1, int(std::ceil(to - 0.5f - kRounding)));
    };
    const auto pixelsWithin = [&](float left, float bottom, float right, float top) {
        const auto [pixelLeft, pixelRight] = inward(left, right, clip.left, clip.right, origin.x);
        const auto [pixelBottom, pixelTop] = inward(bottom, top, clip.bottom, clip.top, origin.y);
        return PixelRect{pixelLeft, pixelBottom, pixelRight, pixelTop};
    };
    PixelRect pixels;
    if (const Texture* texture = state.texture) {
        // Of the texture's opaque areas, the one that hides the most of the quad.
        const Size size = texture->getContentSize();
        const auto [uLow, uHigh] = std::minmax({quad[0].u * size.width, quad[1].u * size.width});
        const auto [vLow, vHigh] = std::minmax({quad[0].v * size.height, quad[3].v * size.height});
        const std::span<const Rect> near = texture->getOpaqueAreasAcross(vLow, vHigh);
        for (const Rect& opaque : near) {
            // Most of a page's pictures lie elsewhere than the quad's.
            if (opaque.minX() + 1 >= uHigh || opaque.minY() + 1 >= vHigh || opaque.maxX() - 1 <= uLow ||
                opaque.maxY() - 1 <= vLow) {
                continue;
            }
            const auto [left, right] = opaqueSpan(quad[0].x, quad[1].x, quad[0].u * size.width, quad[1].u * size.width,
                                                  opaque.minX(), opaque.maxX(), size.width);
            const auto [bottom, top] = opaqueSpan(quad[0].y, quad[3].y, quad[0].v * size.height,
                                                  quad[3].v * size.height, opaque.minY(), opaque.maxY(), size.height);
            if (left >= right || bottom >= top) continue;
            const PixelRect hidden = pixelsWithin(left, bottom, right, top);
            if (hidden.area() > pixels.area()) pixels = hidden;
        }
    } else {
        pixels = pixelsWithin(std::min(quad[0].x, quad[1].x), std::min(quad[0].y, quad[3].y),
                              std::max(quad[0].x, quad[1].x), std::max(quad[0].y, quad[3].y));
    }
    if (pixels.isEmpty()) return std::nullopt;
    return pixels;
}

/// Where each hash occurs in a list, to find the next quad that equals a given one.
class Occurrences {
public:
    explicit Occurrences(const std::vector<Item>& items) : items_(items) {
        for (std::size_t index = 0; index < items.size(); ++index) places_.emplace_back(items[index].hash, index);
        std::ranges::sort(places_);
    }

    /// The first place from `start` on that holds a quad equal to `item`, or the end of the list.
    std::size_t next(const Item& item, std::size_t start) const {
        auto place = std::ranges::lower_bound(places_, std::pair(item.hash, start));
        for (; place != places_.end() && place->first == item.hash; ++place) {
            if (same(items_[place->second], item)) return place->second;
        }
        return items_.size();
    }

private:
    const std::vector<Item>& items_;
    std::vector<std::pair<std::size_t, std::size_t>> places_;
};

/// The textures that a list draws, each as it was when the list was made. A texture that a list drawn before names
/// may have gone or changed since; one of these is there, with the pixels that both lists drew from.
class DrawnTextures {
public:
    explicit DrawnTextures(const DrawList& list) {
        for (const DrawList::Batch& batch : list.getBatches()) {
            if (batch.state.texture) textures_.emplace_back(batch.state.texture, batch.textureRevision);
        }
        std::ranges::sort(textures_);
        textures_.erase(std::ranges::unique(textures_).begin(), textures_.end());
    }

    bool holds(const DrawList::Batch& batch) const {
        const std::pair<const Texture*, std::uint64_t> texture(batch.state.texture, batch.textureRevision);
        // Only once it is found is it known to be there to be asked.
        return texture.first && std::ranges::binary_search(textures_, texture) &&
               texture.second == texture.first->getRevision();
    }

private:
    std::vector<std::pair<const Texture*, std::uint64_t>> textures_;
};

/// Whether the quad paints nothing at all, lying only on fully transparent pixels of a texture that is still as it
/// drew from it: whether it is drawn or not, the picture is the same.
bool paintsNothing(const Item& item, const DrawnTextures& drawn) {
    const DrawList::Batch& batch = *item.batch;
    return drawn.holds(batch) && DrawList::mayPaintNothing(batch.state) &&
           DrawList::paintsNothingOn(batch.state, *item.quad,
                                     DrawList::visibleBounds(*item.quad, batch.state.clip.area));
}

/// For each edge of a quad, the widest band along it that paints nothing, as a share of the quad's side.
struct ClearBands {
    float left = 0, right = 0, bottom = 0, top = 0;
};

/// The clear bands, found by halving: `paintsNothing` answers for the part of the quad from `low` to `high` along
/// each of its two sides, as shares of them.
ClearBands findClearBands(const std::function<bool(float lowS, float highS, float lowT, float highT)>& paintsNothing) {
    constexpr int kSteps = 8;
    const auto widest = [&](const std::function<bool(float)>& isClear) {
        float clear = 0, painted = 1;
        for (int step = 0; step < kSteps; ++step) {
            const float middle = (clear + painted) / 2;
            (isClear(middle) ? clear : painted) = middle;
        }
        return clear;
    };
    return {widest([&](float band) { return paintsNothing(0, band, 0, 1); }),
            widest([&](float band) { return paintsNothing(1 - band, 1, 0, 1); }),
            widest([&](float band) { return paintsNothing(0, 1, 0, band); }),
            widest([&](float band) { return paintsNothing(0, 1, 1 - band, 1); })};
}

/// Only large quads are trimmed, where it is worth the looking.
constexpr float kLeastTrimmedPixels = 64 * 64;

/// The pixels of an upright quad less the bands along its edges where it paints nothing, as the inner half of a
/// frame's edge that lies on the transparent window of its picture.
PixelRect trimmedUpright(const DrawList::Batch& batch, const Quad& quad, const DrawList::Bounds& whole, Vec2 origin,
                         float pixelScale) {
    const float width = whole.right - whole.left, height = whole.top - whole.bottom;
    const ClearBands bands = findClearBands([&](float lowS, float highS, float lowT, float highT) {
        return DrawList::paintsNothingOn(batch.state, quad,
                                         {whole.left + lowS * width, whole.bottom + lowT * height,
                                          whole.left + highS * width, whole.bottom + highT * height});
    });
    return pixelsOf({whole.left + bands.left * width, whole.bottom + bands.bottom * height,
                     whole.right - bands.right * width, whole.top - bands.top * height},
                    origin, pixelScale);
}

/// Whether the quad is a picture turned in the plane: a parallelogram whose texture is an upright rectangle laid
/// along its edges, its first corner's coordinates changing along the edge to the second and along the edge to the
/// fourth.
bool isTurnedPicture(const Quad& quad) {
    constexpr float kSame = 1.f / 64;
    return std::ranges::all_of(quad, [](const Vertex& vertex) { return vertex.w == 1; }) && quad[0].v == quad[1].v &&
           quad[2].v == quad[3].v && quad[0].u == quad[3].u && quad[1].u == quad[2].u && quad[0].u != quad[1].u &&
           quad[0].v != quad[3].v && std::abs(quad[0].x + quad[2].x - quad[1].x - quad[3].x) < kSame &&
           std::abs(quad[0].y + quad[2].y - quad[1].y - quad[3].y) < kSame;
}

/// The pixels of a turned picture less the bands along its edges where it paints nothing, as an arrow turned to point
/// whose picture is transparent beyond its head. The part that paints is turned too, so its box holds corners that it
/// does not reach; cutting them off would cost a pass a piece, and passes cost more than the pixels.
PixelRect trimmedTurned(const DrawList::Batch& batch, const Quad& quad, const PixelRect& box, Vec2 origin,
                        float pixelScale) {
    const Size size = batch.state.texture->getContentSize();
    const float u0 = quad[0].u * size.width, u1 = quad[1].u * size.width;
    const float v0 = quad[0].v * size.height, v3 = quad[3].v * size.height;
    const ClearBands bands = findClearBands([&](float lowS, float highS, float lowT, float highT) {
        const auto [left, right] = std::minmax({u0 + lowS * (u1 - u0), u0 + highS * (u1 - u0)});
        const auto [top, bottom] = std::minmax({v0 + lowT * (v3 - v0), v0 + highT * (v3 - v0)});
        // With a texel more on every side for the filtering.
        return batch.state.texture->getClearAreas().holds(Rect(left - 1, top - 1, right - left + 2, bottom - top + 2));
    });
    const float lowS = bands.left, highS = 1 - bands.right, lowT = bands.bottom, highT = 1 - bands.top;
    if (lowS >= highS || lowT >= highT) return {};
    // The corners of the part that paints, along the quad's edges from its first corner.
    const Vec2 start(quad[0].x, quad[0].y), along(quad[1].x - quad[0].x, quad[1].y - quad[0].y),
        across(quad[3].x - quad[0].x, quad[3].y - quad[0].y);
    const auto corner = [&](float s, float t) { return start + along * s + across * t; };
    DrawList::Bounds painted{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (const Vec2 point : {corner(lowS, lowT), corner(highS, lowT), corner(highS, highT), corner(lowS, highT)}) {
        painted = {std::min(painted.left, point.x), std::min(painted.bottom, point.y), std::max(painted.right, point.x),
                   std::max(painted.top, point.y)};
    }
    return pixelsOf(painted, origin, pixelScale).common(box);
}

/// The pixels of the quad less the bands along its edges where it paints nothing. Only large quads are trimmed, where
/// it is worth the looking.
PixelRect paintedPixelsOf(const Item& item, const DrawnTextures& drawn, Vec2 origin, float pixelScale) {
    const DrawList::Batch& batch = *item.batch;
    const DrawList::Bounds bounds = DrawList::visibleBounds(*item.quad, batch.state.clip.area);
    const float width = bounds.right - bounds.left, height = bounds.top - bounds.bottom;
    const PixelRect box = pixelsOf(bounds, origin, pixelScale);
    if (width * height * pixelScale * pixelScale < kLeastTrimmedPixels || !drawn.holds(batch) ||
        !DrawList::mayPaintNothing(batch.state)) {
        return box;
    }
    if (DrawList::isUpright(*item.quad)) return trimmedUpright(batch, *item.quad, bounds, origin, pixelScale);
    if (isTurnedPicture(*item.quad)) return trimmedTurned(batch, *item.quad, box, origin, pixelScale);
    return box;
}

}  // namespace

bool PixelRect::overlaps(const PixelRect& other) const {
    return !common(other).isEmpty();
}

PixelRect PixelRect::around(const PixelRect& other) const {
    if (isEmpty()) return other;
    if (other.isEmpty()) return *this;
    return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
            std::max(top, other.top)};
}

PixelRect PixelRect::common(const PixelRect& other) const {
    return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
            std::min(top, other.top)};
}

bool Damage::isVisible(const DrawList& before, const DrawList& after, float pixelScale) {
    if (!(before.getView() == after.getView())) return true;
    const std::vector<Item> first = itemsOf(before), second = itemsOf(after);
    if (first.size() != second.size()) return true;
    const Vec2 origin = after.getView().origin;
    for (std::size_t index = 0; index < first.size(); ++index) {
        if (!landsAlike(first[index], second[index], origin, pixelScale)) return true;
    }
    return false;
}

bool Damage::drifts(const DrawList& before, const DrawList& after, float pixelScale, std::vector<PixelRect>* pixels) {
    if (!(before.getView() == after.getView())) return false;
    const std::vector<Item> first = itemsOf(before), second = itemsOf(after);
    if (first.size() != second.size()) return false;
    const Vec2 origin = after.getView().origin;
    bool drifts = false;
    for (std::size_t index = 0; index < first.size(); ++index) {
        if (same(first[index], second[index]) || !landsAlike(first[index], second[index], origin, pixelScale)) continue;
        drifts = true;
        if (!pixels) return true;
        pixels->push_back(
            pixelsOf(first[index], origin, pixelScale).around(pixelsOf(second[index], origin, pixelScale)));
    }
    return drifts;
}

/// Pairs off the quads that both lists draw, keeping their order, so that any pixel that only paired quads cover gets
/// the same quads in the same order. Of two ways to pair up again after a change, it takes the one that skips less.
std::vector<PixelRect> Damage::between(const DrawList& before, const DrawList& after, float pixelScale,
                                       const PixelRect& view, Drift drift) {
    return between(before, after, pixelScale, view, drift, Covers(after, pixelScale));
}

std::vector<PixelRect> Damage::between(const DrawList& before, const DrawList& after, float pixelScale,
                                       const PixelRect& view, Drift drift, const Covers& afterCovers) {
    if (!(before.getView() == after.getView())) return {view};
    const std::vector<Item> first = itemsOf(before), second = itemsOf(after);
    const Occurrences inFirst(first), inSecond(second);
    const Vec2 origin = after.getView().origin;
    Gathering damage(view, kPassPixels, Gathering::Overlaps::Cut);
    const DrawnTextures drawn(after);
    const auto skip = [&](const std::vector<Item>& items, std::size_t& index, std::size_t to) {
        const bool isBefore = &items == &first;
        for (; index < to; ++index) {
            if (paintsNothing(items[index], drawn)) continue;
            damage.add(
                {paintedPixelsOf(items[index], drawn, origin, pixelScale), isBefore ? index : 0, isBefore ? 0 : index});
        }
    };
    std::vector<Cover> covers;
    // The quads of `after` that paint over what lies beneath, in order, to be taken up as the pairing passes them.
    auto nextCover = afterCovers.covers_.begin();

    std::size_t i = 0, j = 0;
    while (i < first.size() && j < second.size()) {
        if (same(first[i], second[j]) ||
            (drift == Drift::DrawnOnceItShows && landsAlike(first[i], second[j], origin, pixelScale))) {
            while (nextCover != afterCovers.covers_.end() && nextCover->item < j) ++nextCover;
            if (nextCover != afterCovers.covers_.end() && nextCover->item == j)
                covers.push_back({nextCover->pixels, i, j});
            ++i, ++j;
            continue;
        }
        const std::size_t firstInSecond = inSecond.next(first[i], j), secondInFirst = inFirst.next(second[j], i);
        const bool firstStays = firstInSecond < second.size(), secondStays = secondInFirst < first.size();
        if (!firstStays && !secondStays) {
            skip(first, i, i + 1);
            skip(second, j, j + 1);
        } else if (firstStays && (!secondStays || firstInSecond - j <= secondInFirst - i)) {
            skip(second, j, firstInSecond);
        } else {
            skip(first, i, secondInFirst);
        }
    }
    skip(first, i, first.size());
    skip(second, j, second.size());

    // What changes under quads that paint over it, unchanged, in both lists, does not show.
    std::vector<PixelRect> shown;
    for (const Change& change : damage.changes()) {
        std::vector<PixelRect> visible{change.rect}, rest;
        for (const Cover& cover : covers) {
            if (cover.before <= change.lastBefore || cover.after <= change.lastAfter) continue;
            if (visible.empty() || visible.size() > kMostPieces) break;
            rest.clear();
            for (const PixelRect& piece : visible) addWithout(piece, cover.rect, rest);
            std::swap(visible, rest);
        }
        shown.insert(shown.end(), visible.begin(), visible.end());
    }
    Gathering pieces(view, kPassPixels, Gathering::Overlaps::Cut);
    for (const PixelRect& rect : shown) pieces.add({rect});
    std::vector<PixelRect> rects;
    for (const Change& change : pieces.changes()) rects.push_back(change.rect);
    return rects;
}

std::vector<PixelRect> Damage::joined(std::span<const PixelRect> rects, long joinPixels, const PixelRect& view) {
    Gathering gathering(view, joinPixels);
    for (const PixelRect& rect : rects) gathering.add({rect});
    std::vector<PixelRect> joined;
    for (const Change& change : gathering.changes()) joined.push_back(change.rect);
    return joined;
}

std::vector<std::size_t> Damage::findHidden(const DrawList& list, float pixelScale) {
    // Smaller quads seldom hide much, and finding what of them is opaque costs more than what they hide.
    constexpr int kLeastHidingSide = 32;
    struct Hiding {
        std::size_t item;
        PixelRect pixels;
    };
    const Vec2 origin = list.getView().origin;
    std::vector<Hiding> hiding;
    // Each quad's pixels, found once for both passes.
    std::vector<PixelRect> shownPixels;
    std::size_t item = 0;
    for (const DrawList::Batch& batch : list.getBatches()) {
        for (const Quad& quad : batch.quads) {
            const PixelRect& shown = shownPixels.emplace_back(pixelsOf({&batch, &quad, 0}, origin, pixelScale));
            const bool isLarge =
                shown.right - shown.left >= kLeastHidingSide && shown.top - shown.bottom >= kLeastHidingSide;
            if (const auto opaque = isLarge ? opaquePixelsOf(batch.state, quad, origin, pixelScale) : std::nullopt)
                hiding.push_back({item, *opaque});
            ++item;
        }
    }
    std::vector<std::size_t> hidden;
    if (hiding.empty()) return hidden;
    // Around all the quads that hide from each on, so that a quad outside them all is passed over at once.
    std::vector<PixelRect> reach(hiding.size());
    for (std::size_t from = hiding.size(); from-- > 0;)
        reach[from] = from + 1 < hiding.size() ? hiding[from].pixels.around(reach[from + 1]) : hiding[from].pixels;
    item = 0;
    auto next = hiding.begin();
    std::vector<PixelRect> visible, rest;
    for (const DrawList::Batch& batch : list.getBatches()) {
        for (std::size_t left = batch.quads.size(); left > 0; --left) {
            const std::size_t index = item++;
            while (next != hiding.end() && next->item <= index) ++next;
            // A quad that writes the stencil changes what comes after it, not pixels.
            if (next == hiding.end()) return hidden;
            if (batch.state.clip.stencilWrite != StencilWrite::None) continue;
            const PixelRect& pixels = shownPixels[index];
            if (pixels.common(reach[next - hiding.begin()]) != pixels) continue;
            visible.assign(1, pixels);
            for (auto above = next; above != hiding.end() && !visible.empty() && visible.size() <= kMostPieces;
                 ++above) {
                // Most quads lie under no later one that hides anything.
                if (!above->pixels.overlaps(pixels)) continue;
                rest.clear();
                for (const PixelRect& piece : visible) addWithout(piece, above->pixels, rest);
                std::swap(visible, rest);
            }
            if (visible.empty()) hidden.push_back(index);
        }
    }
    return hidden;
}

Damage::Covers::Covers(const DrawList& list, float pixelScale) : Covers(list, pixelScale, nullptr, nullptr) {}

Damage::Covers::Covers(const DrawList& list, float pixelScale, const Covers& last, const DrawList& lastList)
    : Covers(list, pixelScale, &last, &lastList) {}

Damage::Covers::Covers(const DrawList& list, float pixelScale, const Covers* last, const DrawList* lastList)
    : pixelScale_(pixelScale), origin_(list.getView().origin) {
    const bool mayTake = last && last->pixelScale_ == pixelScale && last->origin_ == origin_;
    const std::span<const DrawList::Batch> batches = list.getBatches();
    const std::span<const DrawList::Batch> lastBatches =
        mayTake ? lastList->getBatches() : std::span<const DrawList::Batch>();
    // The quad of the last list at the same place counted quad by quad, and its cover if it had one.
    Place lastPlace;
    static const std::vector<Cover> none;
    const std::vector<Cover>& lastCovers = mayTake ? last->covers_ : none;
    auto lastCover = lastCovers.begin();
    std::size_t item = 0;
    for (std::size_t batch = 0; batch < batches.size(); ++batch) {
        const std::vector<Quad>& quads = batches[batch].quads;
        for (std::size_t quad = 0; quad < quads.size(); ++quad, ++item, ++lastPlace.quad) {
            while (lastPlace.batch < lastBatches.size() && lastPlace.quad >= lastBatches[lastPlace.batch].quads.size())
                lastPlace = {lastPlace.batch + 1, 0};
            while (lastCover != lastCovers.end() && lastCover->item < item) ++lastCover;
            const bool isSame =
                lastPlace.batch < lastBatches.size() && drawsAlike(batches[batch], lastBatches[lastPlace.batch]) &&
                std::memcmp(&quads[quad], &lastBatches[lastPlace.batch].quads[lastPlace.quad], sizeof(Quad)) == 0;
            std::optional<PixelRect> opaque;
            if (!isSame) {
                opaque = opaquePixelsOf(batches[batch].state, quads[quad], origin_, pixelScale);
            } else if (lastCover != lastCovers.end() && lastCover->item == item) {
                opaque = lastCover->pixels;
            }
            if (opaque) covers_.push_back({{batch, quad}, item, *opaque});
        }
    }
}

std::optional<Damage::Place> Damage::Covers::of(const PixelRect& pixels) const {
    const auto cover = std::ranges::find_if(covers_.rbegin(), covers_.rend(),
                                            [&](const Cover& cover) { return cover.pixels.common(pixels) == pixels; });
    if (cover == covers_.rend()) return std::nullopt;
    return cover->place;
}

}  // namespace engine
