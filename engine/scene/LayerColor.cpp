/*
 * Fills the content rectangle with one flat tint. Both ways of setting the colour end in the Node
 * fields, so the tint is worked out afresh at each draw and includes what the parent cascades.
 */
#include "engine/scene/LayerColor.h"

#include "engine/render/Renderer.h"

namespace engine {

LayerColor* LayerColor::create(Color4B color) {
    LayerColor* layer = create();
    layer->initWithColor(color);
    return layer;
}

LayerColor* LayerColor::create(Color4B color, float width, float height) {
    LayerColor* layer = create();
    layer->initWithColor(color, width, height);
    return layer;
}

LayerColor::LayerColor() {
    initWithColor({});
}

bool LayerColor::initWithColor(Color4B color) {
    // The qualified calls go past overrides of these setters in subclasses, so initialising
    // touches just the node's own fields.
    Node::setColor(color.rgb());
    Node::setOpacity(color.a);
    return true;
}

bool LayerColor::initWithColor(Color4B color, float width, float height) {
    setContentSize({width, height});
    return initWithColor(color);
}

void LayerColor::draw(Renderer& renderer, const Transform& toWorld) {
    renderer.fillRect(toWorld, Rect({}, getContentSize()), getTint());
}

}  // namespace engine
