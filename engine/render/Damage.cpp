#include "engine/render/Damage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string_view>

namespace engine {
namespace {

/// What an extra pass costs, in pixels drawn: two rectangles that a joined one would exceed by less are joined.
constexpr long kPassPixels = 64 * 64;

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

/// A pixel more on each side stands for any rounding between these sums and the graphics card's.
PixelRect pixelsOf(const Item& item, Vec2 origin, float pixelScale) {
    const DrawList::Bounds bounds = DrawList::visibleBounds(*item.quad, item.batch->state.clip.area);
    const auto below = [&](float world, float start) { return int(std::floor((world - start) * pixelScale)) - 1; };
    const auto above = [&](float world, float start) { return int(std::ceil((world - start) * pixelScale)) + 1; };
    return {below(bounds.left, origin.x), below(bounds.bottom, origin.y), above(bounds.right, origin.x),
            above(bounds.top, origin.y)};
}

long joiningCost(const PixelRect& first, const PixelRect& second) {
    return first.around(second).area() - first.area() - second.area();
}

/// Gathers rectangles, joining those that overlap, and those that are close when they grow too many.
class Gathering {
public:
    explicit Gathering(const PixelRect& view) : view_(view) {}

    void add(PixelRect rect) {
        rect = rect.common(view_);
        if (rect.isEmpty()) return;
        for (auto other = rects_.begin(); other != rects_.end();) {
            if (!other->overlaps(rect)) {
                ++other;
                continue;
            }
            rect = rect.around(*other);
            rects_.erase(other);
            other = rects_.begin();
        }
        rects_.push_back(rect);
        joinCheapest();
    }

    std::vector<PixelRect> take() { return std::move(rects_); }

private:
    void joinCheapest() {
        while (rects_.size() > 1) {
            std::size_t first = 0, second = 1;
            for (std::size_t i = 0; i < rects_.size(); ++i) {
                for (std::size_t j = i + 1; j < rects_.size(); ++j) {
                    if (joiningCost(rects_[i], rects_[j]) < joiningCost(rects_[first], rects_[second])) {
                        first = i, second = j;
                    }
                }
            }
            if (rects_.size() <= Damage::kMostRects && joiningCost(rects_[first], rects_[second]) > kPassPixels) return;
            const PixelRect joined = rects_[first].around(rects_[second]);
            rects_.erase(rects_.begin() + second);
            rects_.erase(rects_.begin() + first);
            add(joined);
            return;
        }
    }

    PixelRect view_;
    std::vector<PixelRect> rects_;
};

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
        if (!drawsAlike(*first[index].batch, *second[index].batch)) return true;
        for (std::size_t corner = 0; corner < 4; ++corner) {
            if (!landsAlike((*first[index].quad)[corner], (*second[index].quad)[corner], origin, pixelScale)) {
                return true;
            }
        }
    }
    return false;
}

/// Pairs off the quads that both lists draw, keeping their order, so that any pixel that only paired quads cover gets
/// the same quads in the same order. Of two ways to pair up again after a change, it takes the one that skips less.
std::vector<PixelRect> Damage::between(const DrawList& before, const DrawList& after, float pixelScale,
                                       const PixelRect& view) {
    if (!(before.getView() == after.getView())) return {view};
    const std::vector<Item> first = itemsOf(before), second = itemsOf(after);
    const Occurrences inFirst(first), inSecond(second);
    const Vec2 origin = after.getView().origin;
    Gathering damage(view);
    const auto skip = [&](const std::vector<Item>& items, std::size_t& index, std::size_t to) {
        for (; index < to; ++index) damage.add(pixelsOf(items[index], origin, pixelScale));
    };

    std::size_t i = 0, j = 0;
    while (i < first.size() && j < second.size()) {
        if (same(first[i], second[j])) {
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
    return damage.take();
}

}  // namespace engine
