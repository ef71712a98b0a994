#pragma once

#include "Layers/Gacha/EventGachaScreen.h"

/// The top of an event gacha: its appeal pages, its picture with the end of its period, the line about the next draw,
/// the draw button with the medals held, and the buttons of its notice, its prizes, medals and the set sale. A story
/// that the server has put at the gacha plays as the screen arrives.
///
/// Arguments: "GachaID".
class LayerEventGacha final : public EventGachaScreen {
public:
    static constexpr int kShortagePopupTag = 2001;

    static LayerEventGacha* createWithArguments(VariantMap arguments, Navigator* scene) {
        return engine::makeWith<LayerEventGacha>(&LayerEventGacha::initWithArguments, std::move(arguments), scene);
    }
    bool initWithArguments(VariantMap arguments, Navigator* scene);
    /// The large pictures that the gacha opened with these arguments shows as soon as it is built.
    static std::vector<std::string> picturesAtOpen(const VariantMap& arguments);

    void transitionLayerAnimationWillStart(bool incoming) override;

private:
    Node* makeAppealPages();
    void showAttentionPopup();
    void playEntryFlash();
};
