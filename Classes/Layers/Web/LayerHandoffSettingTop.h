#pragma once

#include "Layers/Web/BaseLayerWebView.h"
#include "UtilClasses/Network/ServerAddresses.h"

/// The page on which a player prepares to move to another device.
class LayerHandoffSettingTop final : public BaseLayerWebView {
public:
    static LayerHandoffSettingTop* createWithArguments(const VariantMap&, Navigator* scene) {
        const Page page{
            .url = ServerAddresses::webSite() + "/#takeover", .title = "アプリデータ引き継ぎ", .bottomMargin = 20};
        return engine::makeWith<LayerHandoffSettingTop>(&LayerHandoffSettingTop::initWithURL, page, scene);
    }
};
