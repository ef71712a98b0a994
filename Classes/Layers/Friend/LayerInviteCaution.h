/*
 * Declares a page whose content is built once in init; the title bar is set on each coming
 * appearance, and back pops the page off its stack.
 */
#pragma once

#include "ScreenKit/BaseLayerMain.h"

/// The notes on inviting friends.
class LayerInviteCaution final : public BaseLayerMain {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::All;
    static LayerInviteCaution* createWithParentScene(Navigator* scene) {
        return engine::makeWith<LayerInviteCaution>(&LayerInviteCaution::initWithParentScene, scene);
    }

    void willAppear() override { setTitleBar("友だち招待の注意事項"); }
    void onPushTitleBarBackButton(Ref*) override { popLayer(); }

private:
    bool initWithParentScene(Navigator* scene);
};
