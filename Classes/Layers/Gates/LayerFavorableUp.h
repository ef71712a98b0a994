#pragma once

#include "Layers/Gates/GateScreen.h"
#include "Models/Mission/FavorableUpModel.h"

class FavorableStatusBar;

/// Shows how much the two queen degrees grew with a ticket.
class LayerFavorableUp final : public GateScreen {
public:
    static constexpr Frame kCommonFrame = Frame::None;
    static LayerFavorableUp* createWithArguments(VariantMap arguments, Navigator* scene) {
        return build<LayerFavorableUp>(std::move(arguments), scene);
    }

    bool initWithArguments(VariantMap arguments, Navigator* scene);
    /// The large pictures that the screen opened with these arguments shows as soon as it is built.
    static std::vector<std::string> picturesAtOpen(const VariantMap& arguments);
    void didAppear() override;
    void onPushTitleBarBackButton(Ref*) override { popLayer(); }

private:
    /// The partner, in a mood to match the gain.
    static std::string partnerPicture(const FavorableUpModel& gain);
    void addGauge();
    /// The gauge reads the player record, so the values go there.
    void showLove(int loveA, int loveB, bool animated);
    void didTapFavorUPLayer();

    RefPtr<FavorableUpModel> gain_ = engine::make<FavorableUpModel>();
    WeakPtr<FavorableStatusBar> gauge_;
};
