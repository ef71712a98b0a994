#pragma once

#include "Layers/Gates/EndingGate.h"
#include "Layers/Gates/GateParts.h"
#include "Layers/Gates/RouteEndType.h"
#include "Layers/StoryFlow/FullScreenAppeal.h"

/// The end of a route: which endings are cleared, and the way to the secret route or to a new love.
class LayerRouteEnd final : public EndingGate, public UseItemPopupDelegate {
public:
    static LayerRouteEnd* createWithArguments(VariantMap arguments, Navigator* scene) {
        return build<LayerRouteEnd>(std::move(arguments), scene);
    }

    bool initWithArguments(VariantMap arguments, Navigator* scene);
    /// The appeals that it opens with, for decoding them while it is on its way.
    static std::vector<std::string> picturesAtOpen(const VariantMap& arguments);
    void didAppear() override;
    void didFinishTransitionLayerAnimation(bool incoming) override;
    void didFinishConfirmUseItem(ItemLv kind, ItemLv2) override;

private:
    std::string getRouteName() const;
    void addClearStatus();
    void lightBadge(gate::Ending ending);
    /// Null when there are none.
    Node* addAppealPages();
    void prepareOverlay();

    void showBalloon();
    void makeGiveupBlloon(const std::string& buttonImage, const std::string& text);
    /// The queen degree that the pending mission still lacks.
    int getShortfall() const;
    void showShortfall();

    void giveUpBtnCallFunc();
    void userItemBtnCallFunc();
    void enterSecretRoute();
    void sendMissionCompletedAPI();
    void missionCompletedOnRequest();

    RouteEndType type_ = RouteEndType::FavorableMax;
    gate::Route route_ = gate::Route::None;
    WeakPtr<Node> clearStatus_;
    WeakPtr<Node> giveUpBalloon_;
    FullScreenAppeal overlay_;
    bool hasAppeared_ = false;
    bool hasAnnounced_ = false;
};
