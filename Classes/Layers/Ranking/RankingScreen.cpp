#include "Layers/Ranking/RankingScreen.h"

#include "Models/ModelManager.h"
#include "Models/Ranking/RankingListModel.h"
#include "Models/User/UserModel.h"

void RankingScreen::openStatus(const RankingListModel& user) {
    const std::string& code = user.getFriendSearchCode();
    if (code == ModelManager::getInstance()->getUserModel()->getFriendSearchCode()) {
        pushLayer(LayerType::StatusSelf);
        return;
    }
    pushLayer(LayerType::StatusFriend, {{"FriendSearchCode", code}}, true, Animation::Loading);
}
