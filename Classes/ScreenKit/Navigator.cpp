/*
 * Finds the navigator by casting the node's scene; a missing node, a missing scene and a scene of
 * another kind all give null.
 */
#include "ScreenKit/Navigator.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

Navigator* Navigator::of(const engine::Node* node) {
    return node ? dynamic_cast<Navigator*>(node->getScene()) : nullptr;
}
