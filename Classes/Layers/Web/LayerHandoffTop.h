#pragma once

#include "Layers/Web/BaseLayerWebView.h"
#include "Layers/Web/BaseWebView.h"
#include "UtilClasses/Network/ServerAddresses.h"

/// The page, behind the title screen, on which a player takes over the data of another device.
class LayerHandoffTop final : public BaseLayerWebView {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::TitleOnly;

    static LayerHandoffTop* createWithArguments(const VariantMap&, Navigator* scene) {
        const Page page{.url = ServerAddresses::webSite() + "/#takeoverset",
                        .title = "アプリデータ引き継ぎ",
                        .frame = kCommonFrame};
        return engine::makeWith<LayerHandoffTop>(&LayerHandoffTop::initWithURL, page, scene);
    }

    void onPushTitleBarBackButton(Ref*) override {
        webView_->hide(false);
        popLayer(true, Animation::FadeOut);
    }
};
