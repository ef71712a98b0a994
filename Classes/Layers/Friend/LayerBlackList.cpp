/*
 * Fills the shared player table with the black-listed players, once the title, notice and row look
 * are set.
 */
#include "Layers/Friend/LayerBlackList.h"

bool LayerBlackList::initWithParentScene(Navigator* scene) {
    if (!initWithLook(scene, {"ブラックリスト", "ブラックリストに\n登録している人はいません",
                              FriendListTableCell::cellType::BlackList}))
        return false;
    loadPlayers(FriendListModel::FriendListType::BlackListed);
    reloadList();
    return true;
}
