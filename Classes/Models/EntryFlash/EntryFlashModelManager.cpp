#include "Models/EntryFlash/EntryFlashModelManager.h"

#include "Models/ModelManager.h"
#include "UtilClasses/Network/Actions.h"

EntryFlashModelManager* EntryFlashModelManager::getInstance() {
    return ModelManager::getInstance()->held<EntryFlashModelManager>();
}

EntryFlashModelManager::EntryFlashModelManager() {
    stores(action::kGetEntryFlash, &EntryFlashModelManager::saveGetEntryFlash);
}

void EntryFlashModelManager::saveGetEntryFlash(const VariantMap& data) {
    constexpr std::pair<EntryFlashType, const char*> kPlaces[] = {
        {EntryFlashType::MyPage, "mypage"},
        {EntryFlashType::Birthday, "birthday"},
        {EntryFlashType::Gacha, "gacha"},
        {EntryFlashType::ScenarioEvent, "scenario_event"},
    };
    flashes_.clear();
    for (const auto& [place, key] : kPlaces) {
        if (getValue(data, key).isMap()) flashes_[place] = recordFrom<EntryFlashModel>(getMap(data, key));
    }
}
