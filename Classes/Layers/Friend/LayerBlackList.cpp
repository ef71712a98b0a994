#include "Layers/Friend/LayerBlackList.h"

bool LayerBlackList::initWithParentScene(SceneMain* scene) {
    if (!initWithLook(scene, {"ブラックリスト", "ブラックリストに\n登録している人はいません",
                              FriendListTableCell::cellType::BlackList}))
        return false;
    loadPlayers(FriendListModel::FriendListType::BlackListed);
    reloadList();
    return true;
}
