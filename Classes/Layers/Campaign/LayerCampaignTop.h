/*
 * Opens a web view on the address in the `url` argument, with the navigation as its only frame, a
 * bottom margin of 20 and no back button.
 */
#pragma once

#include "Layers/Web/BaseLayerWebView.h"

/// A campaign's web page, over the navigation alone.
class LayerCampaignTop final : public BaseLayerWebView {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::NavigationOnly;

    static LayerCampaignTop* createWithArguments(const VariantMap& arguments, Navigator* scene) {
        const Page page{
            .url = getString(arguments, "url"), .frame = kCommonFrame, .bottomMargin = 20, .hasBackButton = false};
        return engine::makeWith<LayerCampaignTop>(&LayerCampaignTop::initWithURL, page, scene);
    }
};
