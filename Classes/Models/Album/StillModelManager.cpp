/*
 * Stores which stills the player owns and marks the master's records with that when one
 * character's stills are asked for. Answers to the still action rewrite the table, and the getters
 * read the ids from it again on each call.
 */
#include "Models/Album/StillModelManager.h"

#include "Models/Model.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/AnswerKeys.h"
#include "UtilClasses/ShownManager.h"

namespace {

Table ownedStills() {
    return Model::table(Model::TableType::StillModelList);
}

void saveStill(const VariantMap& data) {
    ownedStills().rewrite(getList(data, out::kStillList), {{"still_id", out::kStillMstId}});
}

std::vector<int> ownedIds() {
    return intsFrom(ownedStills().rows(), "still_id");
}

bool isUnseen(int stillId) {
    return !ShownManager::getInstance()->isShown(ShownManager::ShownType::Still, stillId);
}

}  // namespace

StillModelManager::StillModelManager() {
    stores(action::kStill, saveStill);
}

RefList<StillModel> StillModelManager::getStillByCharacterId(int characterId) {
    const std::vector<int> owned = ownedIds();
    auto stills = recordsWhere(getStillModelList(),
                               [=](const StillModel* still) { return still->getCharacterID() == characterId; });
    // Set to false as well as true, so that a mark from an earlier call does not linger on a
    // record.
    for (StillModel* still : stills) still->setObtained(std::ranges::count(owned, still->getStillID()) > 0);
    return stills;
}

int StillModelManager::getNotReadCount() const {
    // Needs only the stored ids, not the master's records or their marks.
    return static_cast<int>(std::ranges::count_if(ownedIds(), isUnseen));
}

int StillModelManager::getNotReadCountByCharacterId(int characterId) {
    // Obtained can be relied on here because getStillByCharacterId sets it just before the count.
    const auto isNew = [](const StillModel* still) { return still->getObtained() && isUnseen(still->getStillID()); };
    return static_cast<int>(std::ranges::count_if(getStillByCharacterId(characterId), isNew));
}
