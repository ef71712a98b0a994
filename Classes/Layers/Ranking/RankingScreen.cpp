/*
 * Opens a status page for a ranked player, telling the player's own row apart by friend search
 * code, and hands that code on for anyone else's page.
 */
#include "Layers/Ranking/RankingScreen.h"

#include "Models/ModelManager.h"
#include "Models/Ranking/RankingListModel.h"
#include "Models/User/UserModel.h"

bool RankingScreen::isPlayer(const RankingListModel& user) {
    return user.getFriendSearchCode() == ModelManager::getInstance()->getUserModel()->getFriendSearchCode();
}

void RankingScreen::openStatus(const RankingListModel& user) {
    if (isPlayer(user)) {
        pushLayer(LayerType::StatusSelf);
        return;
    }
    pushLayer(LayerType::StatusFriend, {{"FriendSearchCode", user.getFriendSearchCode()}}, true, Animation::Loading);
}
