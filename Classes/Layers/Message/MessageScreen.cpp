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
