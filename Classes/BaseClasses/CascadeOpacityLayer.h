#pragma once

#include "UtilClasses/Prelude.h"
#include "engine/scene/Layer.h"

/// A layer that forces its opacity onto every node below it, so that a whole panel fades evenly.
class CascadeOpacityLayer : public engine::Layer {
public:
    static CascadeOpacityLayer* create() { return engine::make<CascadeOpacityLayer>(); }

    static void setCascadeOpacity(Node* node, std::uint8_t opacity) {
        node->setOpacity(opacity);
        for (const auto& child : node->getChildren()) setCascadeOpacity(child, opacity);
    }

    void setOpacity(std::uint8_t opacity) override {
        Layer::setOpacity(opacity);
        for (const auto& child : getChildren()) setCascadeOpacity(child, opacity);
    }
};
