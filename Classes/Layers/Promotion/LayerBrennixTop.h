/*
 * Opens the address given under "url" in the arguments as a web page, with a fixed title and a
 * bottom margin of 20.
 */
#pragma once

#include "Layers/Web/BaseLayerWebView.h"

/// The landing page of a recommended game.
class LayerBrennixTop final : public BaseLayerWebView {
public:
    static LayerBrennixTop* createWithArguments(const VariantMap& arguments, Navigator* scene) {
        const Page page{.url = getString(arguments, "url"), .title = "おすすめゲーム", .bottomMargin = 20};
        return engine::makeWith<LayerBrennixTop>(&LayerBrennixTop::initWithURL, page, scene);
    }
};
