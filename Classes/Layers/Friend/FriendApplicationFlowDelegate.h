#pragma once

/// Hears how an action on another player ended. Each is called once, as the player closes the result (a sent message
/// as soon as it has gone), and never after a refusal or a back.
class FriendApplicationFlowDelegate {
public:
    virtual void didFriendApplicationFlowSendMessage() {}
    virtual void didApplyBecomingFriends() {}
    virtual void didAcceptBecomingFriends() {}
    virtual void didRejectBecomingFriends() {}
    virtual void didCancelBecomingFriends() {}
    virtual void didAddBlackListFriends() {}
    virtual void didGreetingFriend() {}

protected:
    ~FriendApplicationFlowDelegate() = default;
};
