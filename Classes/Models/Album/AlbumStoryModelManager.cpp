/*
 * Keeps the ids of the player's special stories in a table and joins them to the master's records
 * whenever a getter is called. The constructor registers the writer for the special story action,
 * so an answer fills the table and the next query sees it. Unread counts are not stored: they are
 * worked out from the owned stories and what ShownManager has noted as shown.
 */
#include "Models/Album/AlbumStoryModelManager.h"

#include "Models/Model.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/AnswerKeys.h"
#include "UtilClasses/ShownManager.h"

namespace {

Table ownedStories() {
    return Model::table(Model::TableType::AlbumStoryModelList);
}

void saveSpecialStory(const VariantMap& data) {
    // An answer with no data leaves the stored rows as they are.
    if (!data.empty())
        ownedStories().rewriteFromFirstChange(getList(data, out::kStoryList),
                                              {{"special_story_id", out::kSpecialStoryMstId}});
}

int countUnseen(const RefList<AlbumStoryModel>& stories) {
    return static_cast<int>(std::ranges::count_if(stories, [](const AlbumStoryModel* story) {
        return !ShownManager::getInstance()->isShown(ShownManager::ShownType::AlbumStory, story->getStoryID());
    }));
}

}  // namespace

AlbumStoryModelManager::AlbumStoryModelManager() {
    stores(action::kSpecialStory, saveSpecialStory);
}

RefList<AlbumStoryModel> AlbumStoryModelManager::getOwnAlbumStory() {
    // The map holds only stories in their period, so an owned id outside it gives no story.
    return recordsAt(getAlbumStoryModelMap(), intsFrom(ownedStories().rows(), "special_story_id"));
}

RefList<AlbumStoryModel> AlbumStoryModelManager::getOwnAlbumStoryByCharacterId(int characterId) {
    return recordsWhere(getOwnAlbumStory(),
                        [=](const AlbumStoryModel* story) { return story->getCharaId() == characterId; });
}

int AlbumStoryModelManager::getNotReadCount() {
    return countUnseen(getOwnAlbumStory());
}

int AlbumStoryModelManager::getNotReadCountByCharacterId(int characterId) {
    return countUnseen(getOwnAlbumStoryByCharacterId(characterId));
}
