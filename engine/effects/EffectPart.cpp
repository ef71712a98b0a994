/*
 * Builds a tree of parts from parsed effect data and draws it as it looks at a given time. The
 * constructor recurses through "parts"; draw evaluates the tracks for each copy, combines the
 * result with the parent's transform and opacity, and passes both on to the children. Drawing
 * changes nothing in a part, so the same tree can be drawn at any time in any order.
 */
#include "engine/effects/EffectPart.h"

#include <algorithm>

#include "engine/effects/EffectTexture.h"

namespace engine {
namespace {

template <class Pair>
Pair getPair(const VariantMap& source, std::string_view key, Pair fallback) {
    // An absent key or a list of another length than 2 gives the whole fallback, never half of it.
    const VariantList& list = getList(source, key);
    return list.size() == 2 ? Pair(list[0].asFloat(), list[1].asFloat()) : fallback;
}

}  // namespace

EffectPart::EffectPart(const VariantMap& source, const std::string& path)
    : x_(getValue(source, "x"), 0),
      y_(getValue(source, "y"), 0),
      scale_(getValue(source, "scale"), 1),
      scaleX_(getValue(source, "scaleX"), 1),
      scaleY_(getValue(source, "scaleY"), 1),
      rotation_(getValue(source, "rotation"), 0),
      opacity_(getValue(source, "opacity"), 1),
      copies_(std::max(getInt(source, "copies", 1), 0)),
      copyRotation_(getFloat(source, "copyRotation")),
      copyDelay_(getFloat(source, "copyDelay")),
      blendMode_(getBool(source, "additive") ? BlendMode::Add : BlendMode::Normal) {
    if (has(source, "image")) texture_ = loadEffectTexture(path, getString(source, "image"));
    // When a named image gives no texture, area_ stays empty and the part draws only its children.
    // Without an image, a "size" makes a plain coloured rectangle.
    if (texture_ || !has(source, "image")) {
        const Size size = getPair(source, "size", texture_ ? texture_->getContentSize() : Size());
        const Vec2 pivot = getPair(source, "anchor", anchor::kMiddle);
        // Puts the pivot at the origin, about which the part turns and scales: a size of 40 by 20
        // with the anchor [0.5, 0] starts at (-20, 0).
        area_ = Rect(Vec2(-pivot.x * size.width, -pivot.y * size.height), size);
    }
    if (const VariantList& rgb = getList(source, "color"); rgb.size() == 3) {
        color_ = {rgb[0].asInt(), rgb[1].asInt(), rgb[2].asInt()};
    }
    for (const Variant& child : getList(source, "parts")) children_.emplace_back(child.asMap(), path);
}

void EffectPart::listPictures(const VariantMap& source, const std::string& path, std::vector<std::string>& pictures) {
    if (has(source, "image")) {
        std::string picture = effectTexturePath(path, getString(source, "image"));
        if (std::ranges::find(pictures, picture) == pictures.end()) pictures.push_back(std::move(picture));
    }
    for (const Variant& child : getList(source, "parts")) listPictures(child.asMap(), path, pictures);
}

// A part counts as one picture even if it only groups others. Three copies of a part with two
// single children give (1 + 1 + 1) * 3 = 9. Nested copies multiply, and a double holds products
// that would overflow an int.
double EffectPart::countPictures() const {
    double each = 1;
    for (const EffectPart& child : children_) each += child.countPictures();
    return each * copies_;
}

void EffectPart::draw(Renderer& renderer, const Transform& parentToWorld, float seconds, float parentOpacity) const {
    for (int copy = 0; copy < copies_; ++copy) {
        // With a delay of 0.1, copy 2 at 0.5 seconds looks as the first does at 0.3. The time may
        // be negative, where the tracks give their first value.
        const float time = seconds - copy * copyDelay_;
        const float opacity = parentOpacity * std::min(opacity_.at(time), 1.0f);
        // Written as a negation so that NaN is skipped too. Children are skipped as well, since
        // their opacity is multiplied by this one.
        if (!(opacity > 0)) continue;
        const float scale = scale_.at(time);
        const Transform toWorld =
            parentToWorld * Transform::placement({x_.at(time), y_.at(time)}, rotation_.at(time) + copy * copyRotation_,
                                                 scale * scaleX_.at(time), scale * scaleY_.at(time));
        if (area_.size != Size()) drawPicture(renderer, toWorld, opacity);
        // Children get the copy's own time, so its delay carries down the tree.
        for (const EffectPart& child : children_) child.draw(renderer, toWorld, time, opacity);
    }
}

void EffectPart::drawPicture(Renderer& renderer, const Transform& toWorld, float opacity) const {
    const Rect source({}, texture_ ? texture_->getContentSize() : Size());
    const Color4B color(color_, static_cast<int>(std::lround(opacity * 255)));
    renderer.drawRect(toWorld, {texture_, blendMode_}, area_, source, color);
}

}  // namespace engine
