/*
 * Sizes a new layer to the director's window once, at construction, without following later
 * changes.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(anchor::kMiddle);
    setContentSize(Director::getInstance()->getWinSize());
}

}  // namespace engine
