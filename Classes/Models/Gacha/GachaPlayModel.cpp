/*
 * Turns the answer to a draw into records. The reward ids are first grouped by kind, then each
 * group is looked up in the map of its own manager, while the pieces become new records with only
 * an id and a count. The managers must therefore be reachable through `ModelManager` when the
 * answer is read.
 */
#include "Models/Gacha/GachaPlayModel.h"

#include "Models/Album/AlbumStoryModelManager.h"
#include "Models/Character/CharacterDataManager.h"
#include "Models/Mail/MailModelManager.h"
#include "Models/ModelManager.h"
#include "Models/Present/PresentModelManager.h"
#include "UtilClasses/Network/AnswerKeys.h"

namespace {

constexpr const char* kPresent = out::kPresentItemId;
constexpr const char* kLetter = out::kLetterId;
constexpr const char* kStory = out::kSpecialStoryId;

/// The ids of the rewards by kind. The first of the three keys that a reward has is its kind.
std::map<std::string, std::vector<int>> rewardIdsOf(const VariantMap& answer) {
    std::map<std::string, std::vector<int>> ids;
    for (const Variant& reward : getList(answer, out::kItemList)) {
        for (const char* kind : {kPresent, kLetter, kStory}) {
            // A reward with present id 5 and letter id 9 counts only as present 5, because the
            // loop stops at the first key it finds.
            if (!has(reward.asMap(), kind)) continue;
            ids[kind].push_back(getInt(reward.asMap(), kind));
            break;
        }
    }
    return ids;
}

RefList<GachaPanelModel> panelsOf(const VariantMap& answer) {
    RefList<GachaPanelModel> panels;
    for (const Variant& entry : getList(answer, out::kPanelList)) {
        if (!entry.isMap()) continue;
        // The list owns the new record before the plain pointer to it is used.
        GachaPanelModel* panel = panels.emplace_back(engine::make<GachaPanelModel>());
        panel->setPanelId(getInt(entry.asMap(), out::kGachaPanelId));
        panel->setPanelCount(getInt(entry.asMap(), out::kPanelCount));
    }
    return panels;
}

}  // namespace

void GachaPlayModel::setDataFromMap(const VariantMap& entry) {
    ModelManager* models = ModelManager::getInstance();
    auto ids = rewardIdsOf(entry);
    // A kind that the draw did not give has no entry yet; the index makes an empty one, so no ids
    // are looked up.
    setPresentList(recordsAt(models->getPresentModelManager()->getPresentModelMap(), ids[kPresent]));
    setMailList(recordsAt(models->getMailModelManager()->getMailModelMap(), ids[kLetter]));
    setAlbumStoryList(recordsAt(models->getAlbumStoryModelManager()->getAlbumStoryModelMap(), ids[kStory]));
    setPanelList(panelsOf(entry));
    const int character = getInt(entry, out::kCharaId);
    // Without a positive id the character is left as it was, null in a new record.
    if (character > 0) setCharacterModel(models->getCharacterDataManager()->getCharacterModelByCharacterID(character));
}
