#pragma once

#include "UtilClasses/Network/RequestError.h"
#include "UtilClasses/Prelude.h"

class FriendApplicationFlow;

/// The answers to requests that the player has received: accepting or refusing one, accepting several at once with
/// the codes of those checked, and what the server's refusals tell her. It belongs to one flow, whose steps it
/// builds the popups and batches of and hands each end back to.
class FriendReceivedRequests {
public:
    explicit FriendReceivedRequests(FriendApplicationFlow& flow) : flow_(flow) {}

    // What hears a batch's end is the flow's `Answer`: null once stored, else the failure; whether it dealt with it.

    void askToAccept();
    void sendAcceptance();
    bool accepted(RequestError* error);
    void showAccepted();

    void askToRefuse();
    void sendRefusal();
    bool refused(RequestError* error);
    void showRefused();

    /// The players' friend codes, in the order of the rows that go once they are friends.
    void setAcceptAllCodes(std::vector<std::string> codes) { acceptAllCodes_ = std::move(codes); }
    void askToAcceptAll();
    /// How many more friends the player may have, by the last friend list.
    static int freePlaces();
    /// Tells the player when she checked more than she has places for; otherwise sends the acceptance.
    void acceptAllWithinPlaces();
    bool acceptedAll(RequestError* error);
    void showAllAccepted();

private:
    FriendApplicationFlow& flow_;
    std::vector<std::string> acceptAllCodes_;
};
