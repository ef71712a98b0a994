#pragma once

#include "Layers/Friend/FriendApplicationFlow.h"
#include "Layers/Message/MessageUnit.h"
#include "ScreenKit/BaseLayerMain.h"

/// What the two message histories share: a row's avatar leads to its writer's status page, the player's own to hers,
/// and a balloon that can be answered opens the reply.
class MessageScreen : public BaseLayerMain, public MessageUnitOwner, public FriendApplicationFlowDelegate {
public:
    void changeLayer(MessageModel* message) override;

protected:
    static constexpr char kTitle[] = "メッセージ履歴";

    void willAppear() override { setTitleBar(kTitle); }
    void onPushTitleBarBackButton(Ref*) override { popLayer(); }

    /// `refreshesAllLists` has the sent reply refresh the whole history, rather than the exchange with its writer.
    void reply(MessageModel* message, bool refreshesAllLists);
    /// A new flow for a row's action, kept until the next one so that it outlives its popups.
    FriendApplicationFlow* startFlow();

private:
    RefPtr<FriendApplicationFlow> flow_;
};
