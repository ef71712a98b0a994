#pragma once

#include "Models/Character/SelectCharacterModel.h"
#include "Models/Store/AnswerStore.h"
#include "Models/Store/Master.h"

/// The characters, and which of them are open to the player. One outside its period is in no result.
class CharacterDataManager final : public AnswerStore {
public:
    enum class CharacterType { Album = 0, Selectable = 1, All = 2 };

    CharacterDataManager();

    RefList<CharacterModel> getCharacterModelList() { return master_.available(); }
    /// Null, and logged, for an unknown id.
    CharacterModel* getCharacterModelByCharacterID(int id);
    /// For another player's partner, who may be nobody or unknown here: empty then, and not logged.
    std::string getCharaNameByID(int id);

    /// Fresh records, the three leads first.
    RefList<SelectCharacterModel> getSelectCharacterModelList(CharacterType type);
    SelectCharacterModel* getSelectCharacterModelByCharacterID(int id, CharacterType type);
    RefList<SelectCharacterModel> getSelectOpeningCharacterModelList();
    RefList<SelectCharacterModel> getCharacterListAfterAdjustment();
    /// Puts the first in the middle, and the others to its left and right in turn.
    static RefList<SelectCharacterModel> settingAdjust(const RefList<SelectCharacterModel>& characters);
    static std::map<int, SelectCharacterModel::OpenStatus> getOpenStatusMap();

private:
    Master<CharacterModel> master_{"chara/json/chara.json"};
};
