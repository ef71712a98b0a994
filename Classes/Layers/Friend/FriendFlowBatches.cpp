/*
 * Builds the request batches for the friend actions as plain lists and sends nothing itself. Each
 * batch starts with the change, so that the lists asked for after it already show its effect.
 * Callers post the whole list as one, and the order of its entries must be kept when one is added.
 */
#include "Layers/Friend/FriendFlowBatches.h"

#include "Models/Message/MessageRequests.h"
#include "Models/ModelManager.h"
#include "Models/Newcomer/NewcomerModelManager.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/Request.h"

namespace friend_batch {
namespace {

// The mission number that request() asks the newcomers' model about.
constexpr int kRequestMission = 3;

// Takes the first list by value, so a temporary or moved batch is extended without copying it;
// `more` follows in its own order.
VariantList joined(VariantList batch, const VariantList& more) {
    batch.insert(batch.end(), more.begin(), more.end());
    return batch;
}

}  // namespace

VariantList request(const std::string& code, const std::string& message) {
    // Both the recommended and the sent list are asked again, since a request moves a player from
    // one towards the other.
    VariantList batch =
        joined({requests::friendRequest(code), requests::sendMessage(code, message),
                requests::friendList(FriendList::Recommended), requests::friendList(FriendList::SentRequests)},
               requests::messageLists());
    // Checked while the batch is built, so the model's state before the request decides whether
    // the two extra actions go along.
    if (ModelManager::getInstance()->getNewcomerModelManager()->isOpenMission(kRequestMission))
        Request::append(batch, {action::kNewcomerTop, action::kGetPresent});
    return batch;
}

VariantList withdraw(const std::string& code) {
    return {requests::friendCancel(code), requests::friendList(FriendList::SentRequests),
            requests::friendList(FriendList::Recommended)};
}

VariantList accept(const std::vector<std::string>& codes, ToWhom toWhom) {
    return {requests::friendApproval(codes, toWhom), requests::friendList(FriendList::ReceivedRequests),
            requests::friendList(FriendList::Friends)};
}

VariantList refuse(const std::string& code) {
    return {requests::friendRefuse(code), requests::friendList(FriendList::ReceivedRequests)};
}

VariantList addToBlackList(const std::string& code) {
    return {requests::addBlacklist(code), requests::blacklist()};
}

VariantList removeFromBlackList(const std::string& code) {
    // The received requests are asked again as well as the black list, which adding does not do.
    return {requests::deleteBlacklist(code), requests::friendList(FriendList::ReceivedRequests), requests::blacklist()};
}

VariantList message(const std::string& code, const std::string& text) {
    return joined(joined({requests::sendMessage(code, text)}, requests::messageLists()),
                  {requests::friendList(FriendList::Friends), Request::getRequestParam(action::kStatus)});
}

VariantList reply(const MessageModel& message, const std::string& text, bool refreshesAllLists) {
    // A reference into `message`, which therefore has to live until the batch is built.
    const std::string& code = message.getFriendSearchCode();
    // With false, only the two lists for this writer's code are asked; the friends and the status
    // follow in both cases.
    const VariantList lists = refreshesAllLists
                                  ? requests::messageLists()
                                  : VariantList{requests::friendMessageMe(code), requests::friendMessageOthers(code)};
    return joined(joined({requests::replyToMessage(code, message.getMessageID(), text)}, lists),
                  {requests::friendList(FriendList::Friends), Request::getRequestParam(action::kStatus)});
}

VariantList greet(const std::vector<std::string>& codes, ToWhom toWhom) {
    VariantList batch{requests::sendGreeting(codes, toWhom), requests::friendList(FriendList::Friends),
                      Request::getRequestParam(action::kStatus)};
    // Leaves before `codes` is read, so greeting all may pass an empty list here. For one friend
    // the list needs at least one code, because front() on an empty vector is undefined, and only
    // the first code's page is asked.
    if (toWhom == ToWhom::All) return batch;
    batch.push_back(requests::userStatus(codes.front(), UserStatusFor::Known));
    return joined(std::move(batch), requests::messageLists());
}

}  // namespace friend_batch
