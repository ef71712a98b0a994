#include "engine/render/Sharpness.h"

#include <cmath>
#include <set>

namespace engine {
namespace {

/// Less than this is the gentle enlargement of a press or a pulse, not a picture made for another screen.
constexpr float kSoftEnlargement = 1.5f;
/// A picture so small is a flat colour or a gradient, which stretches without losing anything.
constexpr float kLeastTexels = 8;

/// Screen pixels to the texel along the edge from corner `from` to corner `to`, and the texels that the edge spans.
std::pair<float, float> enlargementAlong(const Quad& quad, int from, int to, const Texture& texture, float pixelScale) {
    const Vertex &start = quad[from], &end = quad[to];
    const float dx = end.x / end.w - start.x / start.w, dy = end.y / end.w - start.y / start.w;
    const float du = (end.u - start.u) * texture.getPixelsWide(), dv = (end.v - start.v) * texture.getPixelsHigh();
    const float texels = std::hypot(du, dv);
    return {texels > 0 ? std::hypot(dx, dy) * pixelScale / texels : 0.0f, texels};
}

}  // namespace

std::vector<std::string> findScaledUpPictures(const DrawList& list, float pixelScale) {
    std::set<std::string> names;
    for (const DrawList::Batch& batch : list.getBatches()) {
        const Texture* texture = batch.state.texture;
        if (!texture || texture->getDensity() >= pixelScale) continue;
        for (const Quad& quad : batch.quads) {
            const auto [across, texelsAcross] = enlargementAlong(quad, 0, 1, *texture, pixelScale);
            const auto [down, texelsDown] = enlargementAlong(quad, 0, 3, *texture, pixelScale);
            if (across >= kSoftEnlargement && down >= kSoftEnlargement && texelsAcross >= kLeastTexels &&
                texelsDown >= kLeastTexels) {
                const Vec2 middle((quad[0].u + quad[2].u) / 2, (quad[0].v + quad[2].v) / 2);
                names.insert(texture->pictureAt(middle)->getName());
            }
        }
    }
    return {names.begin(), names.end()};
}

}  // namespace engine
