/*
 * Opens the notices page on the shared web screen, keeping that base's default frame, back button
 * and zero bottom margin.
 */
#pragma once

#include "Layers/Web/BaseLayerWebView.h"
#include "UtilClasses/Network/ServerAddresses.h"

/// The page of notices.
class LayerInformation final : public BaseLayerWebView {
public:
    static LayerInformation* createWithParentScene(Navigator* scene) {
        const Page page{.url = ServerAddresses::noticesPage(), .title = "お知らせ"};
        return engine::makeWith<LayerInformation>(&LayerInformation::initWithURL, page, scene);
    }
};
