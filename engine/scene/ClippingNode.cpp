/*
 * Keeps a stencil node running in step with its owner and draws the children through it. A stencil
 * that has a parent gets its enter, exit and cleanup from there, so these calls pass it by.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == stencil_) return;
    // The old stencil must stop while `stencil_` still points to it, since `syncStencil` acts on
    // that field.
    syncStencil(false);
    stencil_ = stencil;
    Redraw::note();
    syncStencil(isRunning());
}

void ClippingNode::syncStencil(bool running) {
    // Comparing the states makes a repeated call harmless: no stencil is entered or left twice.
    if (!stencil_ || stencil_->getParent() || stencil_->isRunning() == running) return;
    if (running) {
        stencil_->onEnter();
    } else {
        stencil_->onExit();
    }
}

void ClippingNode::onEnter() {
    Node::onEnter();
    syncStencil(true);
}

void ClippingNode::onExit() {
    syncStencil(false);
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (stencil_ && !stencil_->getParent()) stencil_->cleanup();
    Node::cleanup();
}

void ClippingNode::drawTree(Renderer& renderer, const Transform& toWorld) {
    const auto drawStencil = [&] {
        if (stencil_) stencil_->visit(renderer, toWorld);
    };
    renderer.clipToStencil(drawStencil, alphaThreshold_, inverted_, [&] { Node::drawTree(renderer, toWorld); });
}

}  // namespace engine
