/*
 * Adds up three unread counts, kept by the friend and message managers, and puts the sum on the
 * friends' navigation button. Nothing is cached: each call reads the models again, so show() must
 * be repeated after they change.
 */
#include "Layers/Friend/FriendBadge.h"

#include "Models/Friend/FriendListModelManager.h"
#include "Models/Message/MessageModelManager.h"
#include "Models/ModelManager.h"
#include "ScreenKit/FrameControls.h"

namespace friend_badge {

int countNews() {
    ModelManager* models = ModelManager::getInstance();
    FriendListModelManager* friends = models->getFriendListModelManager();
    return friends->getFriendListNotReadCount() + friends->getFriendRequestReceivedNotReadCount() +
           models->getMessageModelManager()->getNotReadCount();
}

void show(FrameControls& frame) {
    frame.showGlobalNavigationButtonBatch(GlobalNavigationButtonType::Friend, countNews());
}

}  // namespace friend_badge
