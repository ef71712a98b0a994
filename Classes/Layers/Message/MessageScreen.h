#pragma once

#include "Layers/Message/MessageUnit.h"
#include "Layers/Shell/BaseLayerMain.h"

/// What the two message histories share: a row's avatar leads to its writer's status page, the player's own to hers.
class MessageScreen : public BaseLayerMain, public MessageUnitOwner {
public:
    void changeLayer(MessageModel* message) override;

protected:
    static constexpr char kTitle[] = "メッセージ履歴";

    void willAppear() override { setTitleBar(kTitle); }
    void onPushTitleBarBackButton(Ref*) override { popLayer(); }
};
