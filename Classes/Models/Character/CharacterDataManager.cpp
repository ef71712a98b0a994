/*
 * Joins the character master with the open states that the server sends. The answer is written to
 * a table, and each request for selectable characters reads that table again and copies the
 * available characters into new records, with their state set. The other list queries filter or
 * reorder that result, so a change to its order reaches them all.
 */
#include "Models/Character/CharacterDataManager.h"

#include "Models/Model.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/AnswerKeys.h"
#include "UtilClasses/Print.h"

namespace {

using OpenStatus = SelectCharacterModel::OpenStatus;

constexpr int kSecondLead = 4;
constexpr int kThirdLead = 7;

Table openStatuses() {
    return Model::table(Model::TableType::SelectableCharacterList);
}

void saveSelectableChara(const VariantMap& data) {
    openStatuses().rewrite(getList(data, out::kCharaList),
                           {{"chara_id", out::kCharaMstId}, {"open_type", out::kOpenType}});
}

// All, and any value without a case of its own, lets every character through.
bool isOfType(const CharacterModel& character, CharacterDataManager::CharacterType type) {
    switch (type) {
        case CharacterDataManager::CharacterType::Album:
            return character.getAlbumCharaType() == CharacterModel::AlbumCharaType::InAlbum;
        case CharacterDataManager::CharacterType::Selectable:
            return character.getSelectCharaType() == CharacterModel::SelectCharaType::Selectable;
        default: return true;
    }
}

// Gives the index at which to insert into a list that already holds `end` entries. Ids arriving as
// 1, 2, 4, 7 end as 1, 4, 7, 2: the 4 goes to index 1 and the 7 to index 2. This counts on 4
// arriving before 7, as a later insertion at 1 would push 7 on to index 3. The minimum keeps the
// index within a list that is still short.
std::ptrdiff_t placeOf(int id, std::ptrdiff_t end) {
    if (id == kSecondLead) return std::min<std::ptrdiff_t>(1, end);
    if (id == kThirdLead) return std::min<std::ptrdiff_t>(2, end);
    return end;
}

template <class T>
T* findCharacter(const RefList<T>& characters, int id) {
    T* character = findRecord(characters, &T::getCharaID, id);
    if (!character) Print::error("キャラクターID: %dが見つかりませんでした", id);
    return character;
}

}  // namespace

CharacterDataManager::CharacterDataManager() {
    stores(action::kSelectableChara, saveSelectableChara);
}

std::string CharacterDataManager::getCharaNameByID(int id) {
    const CharacterModel* character = findRecord(getCharacterModelList(), &CharacterModel::getCharaID, id);
    return character ? character->getCharaName() : std::string();
}

CharacterModel* CharacterDataManager::getCharacterModelByCharacterID(int id) {
    return findCharacter(getCharacterModelList(), id);
}

// Each call builds its records anew, so what a caller sets on one is not in the next result.
RefList<SelectCharacterModel> CharacterDataManager::getSelectCharacterModelList(CharacterType type) {
    const std::map<int, OpenStatus> statuses = getOpenStatusMap();
    RefList<SelectCharacterModel> list;
    for (const CharacterModel* character : getCharacterModelList()) {
        if (!isOfType(*character, type)) continue;
        const int id = character->getCharaID();
        auto* entry = engine::make<SelectCharacterModel>(*character);
        // Without a row in the table the entry keeps OpenStatus::Unknown.
        if (statuses.contains(id)) entry->setOpenStatus(statuses.at(id));
        list.emplace(list.begin() + placeOf(id, std::ssize(list)), entry);
    }
    return list;
}

SelectCharacterModel* CharacterDataManager::getSelectCharacterModelByCharacterID(int id, CharacterType type) {
    return findCharacter(getSelectCharacterModelList(type), id);
}

// When nothing is open this logs an error and still returns the empty list, so callers must cope
// with it.
RefList<SelectCharacterModel> CharacterDataManager::getSelectOpeningCharacterModelList() {
    const auto isOpen = [](const SelectCharacterModel* entry) { return entry->getOpenStatus() == OpenStatus::Open; };
    auto open = recordsWhere(getSelectCharacterModelList(CharacterType::Selectable), isOpen);
    if (open.empty()) Print::error("解放されているキャラクターいません");
    return open;
}

RefList<SelectCharacterModel> CharacterDataManager::getCharacterListAfterAdjustment() {
    return settingAdjust(getSelectCharacterModelList(CharacterType::Selectable));
}

RefList<SelectCharacterModel> CharacterDataManager::settingAdjust(const RefList<SelectCharacterModel>& characters) {
    RefList<SelectCharacterModel> centred;
    // An even count appends and an odd one prepends: 1, 2, 3, 4 grows as 1, then 2 1, then 2 1 3,
    // then 4 2 1 3.
    for (const auto& character : characters)
        centred.insert(centred.size() % 2 == 0 ? centred.end() : centred.begin(), character);
    return centred;
}

// If two rows name the same character, the later one wins.
std::map<int, OpenStatus> CharacterDataManager::getOpenStatusMap() {
    std::map<int, OpenStatus> statuses;
    for (const Variant& row : openStatuses().rows())
        statuses[getInt(row.asMap(), "chara_id")] = static_cast<OpenStatus>(getInt(row.asMap(), "open_type"));
    return statuses;
}
