/*
 * Keeps the entry flashes of the latest answer in memory, by place, and replaces them all with
 * each new answer.
 */
#include "Models/EntryFlash/EntryFlashModelManager.h"

#include "Models/ModelManager.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/AnswerKeys.h"

EntryFlashModelManager* EntryFlashModelManager::getInstance() {
    return ModelManager::getInstance()->held<EntryFlashModelManager>();
}

EntryFlashModelManager::EntryFlashModelManager() {
    stores(action::kGetEntryFlash, &EntryFlashModelManager::saveGetEntryFlash);
}

void EntryFlashModelManager::saveGetEntryFlash(const VariantMap& data) {
    constexpr std::pair<EntryFlashType, const char*> kPlaces[] = {
        {EntryFlashType::MyPage, out::kMypage},
        {EntryFlashType::Birthday, out::kBirthday},
        {EntryFlashType::Gacha, out::kGacha},
        {EntryFlashType::ScenarioEvent, out::kScenarioEvent},
    };
    // Without this, a flash that the server no longer lists would still be found for its place.
    flashes_.clear();
    for (const auto& [place, key] : kPlaces) {
        // A place whose value is not a map gets no entry, so asking for it gives null.
        if (getValue(data, key).isMap()) flashes_[place] = recordFrom<EntryFlashModel>(getMap(data, key));
    }
}
