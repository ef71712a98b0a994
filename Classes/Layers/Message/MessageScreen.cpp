/*
 * Sends an avatar tap to the right status page, and opens a reply popup through a freshly made
 * flow.
 */
#include "Layers/Message/MessageScreen.h"

void MessageScreen::changeLayer(MessageModel* message) {
    if (!message) return;
    if (message->getMessageType() == MessageModel::messageType::Mine) {
        pushLayer(LayerType::StatusSelf);
        return;
    }
    pushLayer(LayerType::StatusFriend, {{"FriendSearchCode", message->getFriendSearchCode()}}, true,
              Animation::Loading);
}

FriendApplicationFlow* MessageScreen::startFlow() {
    // Assigning flow_ drops the screen's hold on the previous flow, so only the latest is kept.
    flow_ = FriendApplicationFlow::create();
    flow_->setDelegate(this);
    return flow_;
}

void MessageScreen::reply(MessageModel* message, bool refreshesAllLists) {
    if (message) startFlow()->genMessagePopup(message, refreshesAllLists);
}
