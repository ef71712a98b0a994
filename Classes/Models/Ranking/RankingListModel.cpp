/*
 * Turns a stored row into a ranked user ready to show.
 */
#include "Models/Ranking/RankingListModel.h"

#include "Models/Character/CharacterDataManager.h"
#include "Models/ModelManager.h"
#include "UtilClasses/ShownText.h"

void RankingListModel::setDataFromMap(const VariantMap& row) {
    setFriendSearchCode(getString(row, "friend_search_code"));
    setAvatarThumbnail(getString(row, "avatar_thumbnail_url"));
    // Cut on reading; the table keeps the full text.
    setNickname(ShownText::cut(getString(row, "nickname"), ShownText::kName));
    setSelfIntroduction(ShownText::cut(getString(row, "introduction"), ShownText::kMessage));
    setRelevanceType(static_cast<relevanceType>(getInt(row, "relevance_type")));
    // The row holds only the character's id, so the name is looked up whenever a record is made.
    setCharaName(ModelManager::getInstance()->getCharacterDataManager()->getCharaNameByID(getInt(row, "chara_id")));
}
