/*
 * Draws a picture as a grid of three by three quads, so that the corners keep their size while the
 * middle takes up the rest. The cuts are worked out anew at each draw from the texture, the cap
 * insets and the content size, so these can change in any order.
 */
#include "engine/scene/NinePatch.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

/// The four edges of the three slices along one axis, in the picture and on the node.
struct Slices {
    std::array<float, 4> source;
    std::array<float, 4> target;
};

// For a picture 30 long with its middle from 10 to 20, a node 60 long gets target edges 0, 10, 50,
// 60. A node 10 long is shorter than the 20 of caps, so they shrink by half and the edges are 0,
// 5, 5, 10.
Slices slice(float pictureLength, float middleStart, float middleEnd, float length) {
    const float start = std::clamp(middleStart, 0.f, pictureLength);
    // The lower bound is the clamped start, so a middle that ends before it starts becomes empty
    // instead of running backwards.
    const float end = std::clamp(middleEnd, start, pictureLength);
    const float caps = start + pictureLength - end;
    // Lengths reaching this line from draw are above zero, so caps of 0 take the other branch and
    // nothing is divided by zero.
    const float capScale = length < caps ? length / caps : 1;
    return {{0, start, end, pictureLength}, {0, start * capScale, length - (pictureLength - end) * capScale, length}};
}

}  // namespace

NinePatch* NinePatch::create(const std::string& path, const Rect& capInsets) {
    return makeWith<NinePatch>(&NinePatch::initWithFile, path, capInsets);
}

NinePatch::NinePatch() {
    setAnchorPoint(anchor::kMiddle);
}

bool NinePatch::initWithFile(const std::string& path, const Rect& capInsets) {
    // The texture comes first: a failed load leaves before anything is changed, and the size below
    // is read from the new texture.
    if (!setTexture(path)) return false;
    removeAllChildren();
    setAnchorPoint(anchor::kMiddle);
    setContentSize(getOriginalSize());
    capInsets_ = capInsets;
    // The insets are assigned directly, not through Redraw::set, so the change is noted here.
    Redraw::note();
    return true;
}

bool NinePatch::setTexture(const std::string& path) {
    Texture* texture = TextureCache::getInstance()->addImage(path);
    if (texture) setTexture(texture);
    return texture != nullptr;
}

Size NinePatch::getOriginalSize() const {
    return texture_ ? texture_->getContentSize() : Size();
}

void NinePatch::describe(NodeDescription& description) const {
    if (texture_) description.image = texture_->getName();
}

void NinePatch::draw(Renderer& renderer, const Transform& toWorld) {
    const Size size = getContentSize();
    if (!texture_ || size.width <= 0 || size.height <= 0) return;

    const Size picture = getOriginalSize();
    // Insets that equal a default Rect are replaced at draw time, so the middle third follows a
    // change of picture.
    const Rect middle = capInsets_ == Rect() ? Rect({picture.width / 3, picture.height / 3}, picture / 3) : capInsets_;
    const Slices across = slice(picture.width, middle.minX(), middle.maxX(), size.width);
    const Slices down = slice(picture.height, middle.minY(), middle.maxY(), size.height);
    const Color4B tint = getTint();
    // Neighbouring slices get the very same corners, so no seam can open between them.
    const auto cornerAt = [&](int column, int row) {
        // Rows count down from the picture's top while node space counts up from the bottom, so
        // the height is flipped here. Row 0 lands at the full height and row 3 at 0.
        return Corner{{across.target[column], size.height - down.target[row]},
                      {across.source[column] / picture.width, down.source[row] / picture.height},
                      tint};
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // The corners go round from bottom left to bottom right, top right and top left; row +
            // 1 is the lower edge.
            renderer.drawQuad(toWorld, {texture_},
                              {cornerAt(column, row + 1), cornerAt(column + 1, row + 1), cornerAt(column + 1, row),
                               cornerAt(column, row)});
        }
    }
}

}  // namespace engine
