#pragma once

#include "Layers/Gates/GateScreen.h"
#include "Models/Mission/FavorableUpModel.h"

class FavorableStatusBar;

/// Shows how much the two queen degrees grew with a ticket.
class LayerFavorableUp final : public GateScreen {
public:
    static LayerFavorableUp* createWithArguments(VariantMap arguments, SceneMain* scene) {
        return build<LayerFavorableUp>(std::move(arguments), scene);
    }

    bool initWithArguments(VariantMap arguments, SceneMain* scene);
    void didAppear() override;
    void onPushTitleBarBackButton(Ref*) override { popLayer(); }

private:
    void addGauge();
    /// The gauge reads the player record, so the values go there.
    void showLove(int loveA, int loveB, bool animated);
    void didTapFavorUPLayer();

    RefPtr<FavorableUpModel> gain_ = engine::make<FavorableUpModel>();
    WeakPtr<FavorableStatusBar> gauge_;
};
