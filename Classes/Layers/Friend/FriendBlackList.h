#pragma once

#include "UtilClasses/Network/RequestError.h"

class FriendApplicationFlow;

/// The black list as an action on another player: adding the flow's player to it and taking her off it, each asked
/// first and told after. It belongs to one flow, whose steps it builds the popups and batches of and hands each end
/// back to.
class FriendBlackList {
public:
    explicit FriendBlackList(FriendApplicationFlow& flow) : flow_(flow) {}

    // What hears a batch's end is the flow's `Answer`: null once stored, else the failure; whether it dealt with it.

    /// Asks first; the done page tells the delegate.
    void askToAdd();
    bool added(RequestError* error);

    void askToRemove();
    void sendRemoval();
    bool removed(RequestError* error);
    /// Its OK takes the player's row out of the list.
    void showRemoved();

private:
    FriendApplicationFlow& flow_;
};
