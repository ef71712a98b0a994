#pragma once

#include "BaseClasses/Invitation.h"
#include "ScreenKit/BaseLayerMain.h"

/// The way into inviting friends: two pages on what it brings, and the player's code to copy or send, with the ways
/// to the rewards and the notes. Back leads to the friends hub.
class LayerInviteTop final : public BaseLayerMain {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::All;
    static LayerInviteTop* createWithParentScene(Navigator* scene) {
        return engine::makeWith<LayerInviteTop>(&LayerInviteTop::initWithParentScene, scene);
    }

    void willAppear() override { setTitleBar("フレンド招待"); }
    void onPushTitleBarBackButton(Ref*) override {
        replaceLayerAsRootLayer(LayerType::FriendTop, true, TransitionAnimationType::Loading);
    }

private:
    bool initWithParentScene(Navigator* scene);
    void drawPageView();
    void drawBottom();

    Invitation invitation_;
};
