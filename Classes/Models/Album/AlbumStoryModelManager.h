#pragma once

#include "Models/Album/AlbumStoryModel.h"
#include "Models/Store/AnswerStore.h"
#include "Models/Store/Master.h"

/// The special stories, and which of them the player owns. One outside its period is in no result.
class AlbumStoryModelManager final : public AnswerStore {
public:
    AlbumStoryModelManager();

    std::map<int, RefPtr<AlbumStoryModel>> getAlbumStoryModelMap() { return master_.availableById(); }
    AlbumStoryModel* getAlbumStoryById(int storyId) { return recordAt(getAlbumStoryModelMap(), storyId); }
    RefList<AlbumStoryModel> getOwnAlbumStory();
    RefList<AlbumStoryModel> getOwnAlbumStoryByCharacterId(int characterId);

    int getNotReadCount();
    int getNotReadCountByCharacterId(int characterId);

private:
    Master<AlbumStoryModel> master_{"specialstory/json/specialstory.json", &AlbumStoryModel::getStoryID};
};
