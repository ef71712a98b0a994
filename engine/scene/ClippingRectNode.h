#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Cuts its children off at its content size. Any other node can do the same by overriding `getClipRect`.
class ClippingRectNode : public Node {
public:
    static ClippingRectNode* create(Size size) { return make<ClippingRectNode>(size); }
    explicit ClippingRectNode(Size size) { setContentSize(size); }

    std::optional<Rect> getClipRect() const override { return Rect({}, getContentSize()); }
};

}  // namespace engine
