#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where its stencil, a node placed in this node's space, would draw.
class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr) { return make<ClippingNode>(stencil); }
    explicit ClippingNode(Node* stencil = nullptr) : stencil_(stencil) {}

    /// The stencil may also be in the scene as another node's child. If it is not, it runs its actions with this node.
    void setStencil(Node* stencil);
    Node* getStencil() const { return stencil_; }
    /// Only stencil pixels more opaque than this count. At 1, the default, its whole rectangles do.
    void setAlphaThreshold(float threshold) { Redraw::set(alphaThreshold_, threshold); }
    /// Shows the children everywhere but on the stencil.
    void setInverted(bool inverted) { Redraw::set(inverted_, inverted); }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

protected:
    void drawTree(Renderer& renderer, const Transform& toWorld) override;

private:
    void syncStencil(bool running);

    RefPtr<Node> stencil_;
    float alphaThreshold_ = 1;
    bool inverted_ = false;
};

}  // namespace engine
