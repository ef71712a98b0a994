/*
 * Joins the gacha masters, read from JSON files, with what the server's answers have left in four
 * tables. The save methods write the tables and empty the caches built from them; the getters fill
 * those caches again when next asked. Heart gachas are cached with their status and pieces, while
 * an event gacha is read anew at each call and only its pieces are cached. The copies that the
 * getters return share their records with the cache, so a change to a record shows in both.
 */
#include "Models/Gacha/GachaDataManager.h"

#include "Models/Model.h"
#include "Models/ModelManager.h"
#include "Models/Store/Master.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/AnswerKeys.h"
#include "UtilClasses/ShownManager.h"

namespace {

constexpr char kGachaMaster[] = "gacha/json/free_gacha.json";
constexpr char kEventGachaMaster[] = "specialgacha/json/special_gacha.json";

Table openGachas() {
    return Model::table(Model::TableType::GachaModelList);
}

Table ownedPanels() {
    return Model::table(Model::TableType::GachaPanelModelList);
}

Table eventGachas() {
    return Model::table(Model::TableType::SpecialGachaModelList);
}

Table ownedEventPanels() {
    return Model::table(Model::TableType::SpecialGachaPanelModelList);
}

/// From the first change only: the list comes with every finished mission and mostly repeats the last one.
void rewritePanels(const Table& table, const VariantList& gachas, const Column& count) {
    // The answer nests the pieces in their gachas but the table is flat, so each piece is copied
    // and given its gacha's id. Gacha 3 with pieces 7 and 8 becomes the rows (3, 7) and (3, 8).
    VariantList panels;
    for (const Variant& gacha : gachas) {
        for (const Variant& panel : getList(gacha.asMap(), out::kPanelList)) {
            if (!panel.isMap()) continue;
            VariantMap entry = panel.asMap();
            entry["gacha_id"] = getInt(gacha.asMap(), out::kGachaId);
            panels.emplace_back(std::move(entry));
        }
    }
    table.rewriteFromFirstChange(panels, {{"gacha_id"}, {"panel_id", out::kPanelMstId}, count});
}

// The master decides which pieces exist and the table only adds counts. A row whose gacha or piece
// the master lacks is skipped, and a piece without a row keeps the count it was made with.
GachaDataManager::PanelsByGacha readPanels(const char* path, const Table& owned) {
    GachaDataManager::PanelsByGacha panels;
    for (GachaPanelModel* panel : recordsFrom<GachaPanelModel>(JsonUtils::getVectorFromFilePath(path)))
        panels[panel->getGachaId()].emplace_back(panel);
    for (const Variant& element : owned.rows()) {
        const VariantMap& row = element.asMap();
        const auto gacha = panels.find(getInt(row, "gacha_id"));
        if (gacha == panels.end()) continue;
        GachaPanelModel* panel = findRecord(gacha->second, &GachaPanelModel::getPanelId, getInt(row, "panel_id"));
        if (panel) panel->setPanelCount(getInt(row, "panel_count"));
    }
    return panels;
}

/// Null when the file has no such gacha.
template <class T>
T* readGacha(const char* path, int gachaId) {
    // Parses the file at each call and makes a new record from the first match, so the caller may
    // change it without touching a cache.
    for (const Variant& entry : JsonUtils::getVectorFromFilePath(path)) {
        if (getInt(entry.asMap(), "gacha_id") == gachaId) return recordFrom<T>(entry.asMap());
    }
    return nullptr;
}

}  // namespace

GachaDataManager::GachaDataManager() {
    stores(action::kGetGacha, &GachaDataManager::saveGetGacha);
    stores(action::kGetSpecialGacha, &GachaDataManager::saveGetSpecialGacha);
    // Both kinds of draw share one method and so one result: an event draw replaces that of a
    // heart draw, and the reverse.
    stores(action::kSetGacha, &GachaDataManager::saveDraw);
    stores(action::kSetSpecialGacha, &GachaDataManager::saveDraw);
    stores(action::kGachaTutorial, &GachaDataManager::saveGachaTutorial);
}

GachaDataManager::GachasByCharacter GachaDataManager::getFreeGachaData() {
    // An empty map counts as not loaded, so while no gacha is in its period each call reads the
    // master again.
    if (!gachas_.empty()) return gachas_;
    for (GachaModel* gacha : Master<GachaModel>(kGachaMaster).available()) {
        join(*gacha);
        gachas_[gacha->getCharacterID()].emplace_back(gacha);
    }
    return gachas_;
}

GachaModel* GachaDataManager::getGachaModelByGachaID(int gachaId) {
    auto* gacha = readGacha<GachaModel>(kGachaMaster, gachaId);
    if (!gacha) return engine::make<GachaModel>();
    join(*gacha);
    return gacha;
}

// Needs the gacha's id set beforehand, as it finds both the row and the pieces by it.
void GachaDataManager::join(GachaModel& gacha) {
    const VariantMap row = openGachas().row("where gacha_id = ?", {gacha.getGachaID()});
    // The presence of a row is what opens a gacha; the master has no say in it.
    gacha.setGachaStatus(row.empty() ? GachaModel::GachaStatus::Locked : GachaModel::GachaStatus::Open);
    // The server's price wins over the master's, which stays when the row has none: a master price
    // of 100 with a row of 80 gives 80.
    gacha.setGachaPoint(getInt(row, "gacha_point", gacha.getGachaPoint()));
    // The index works on a returned copy, so a gacha without pieces gets an empty list and adds no
    // entry to `panels_`.
    gacha.setGachaPanels(getGachaPanelData()[gacha.getGachaID()]);
}

GachaDataManager::PanelsByGacha GachaDataManager::getGachaPanelData() {
    if (panels_.empty()) panels_ = readPanels("gacha/json/gacha_panel.json", ownedPanels());
    return panels_;
}

std::vector<int> GachaDataManager::getNotReadGachaIdList() {
    GachasByCharacter gachas = getFreeGachaData();
    std::vector<int> ids;
    // `gachas` is a local copy, so a partner without gachas yields an empty list here and leaves
    // the cache as it was.
    for (const GachaModel* gacha : gachas[ModelManager::getInstance()->getUserModel()->getCharaId()]) {
        const bool isSeen = ShownManager::getInstance()->isShown(ShownManager::ShownType::Gacha, gacha->getGachaID());
        if (gacha->getGachaStatus() == GachaModel::GachaStatus::Open && !isSeen) ids.push_back(gacha->getGachaID());
    }
    return ids;
}

RefList<EventGachaModel> GachaDataManager::getEventGachaModelList() const {
    return Master<EventGachaModel>(kEventGachaMaster).available();
}

EventGachaModel* GachaDataManager::getEventGachaModelByGachaID(int gachaId) {
    auto* gacha = readGacha<EventGachaModel>(kEventGachaMaster, gachaId);
    if (!gacha) return engine::make<EventGachaModel>();
    const VariantMap row = eventGachas().row("where gacha_id = ?", {gachaId});
    // Without a row all three are -1. As -1 <= -1 holds, the medal comparison in `isPlayGacha`
    // would pass by itself; its `isListed` test is what refuses the draw.
    gacha->setGachaItemCount(getInt(row, "gacha_item_count", -1));
    gacha->setGachaRequiredItemCount(getInt(row, "gacha_required_item_count", -1));
    gacha->setGachaExecutionCount(getInt(row, "gacha_execution_count", -1));
    gacha->setGachaPanels(getEventGachaPanelData()[gachaId]);
    return gacha;
}

GachaDataManager::PanelsByGacha GachaDataManager::getEventGachaPanelData() {
    if (eventPanels_.empty()) eventPanels_ = readPanels("specialgacha/json/gacha_panel.json", ownedEventPanels());
    return eventPanels_;
}

GachaTutorialModel* GachaDataManager::getGachaTutorialModel() {
    // No answer empties this cache, since the tutorial comes from the master alone. An empty file
    // leaves it null and is read again at the next call.
    if (tutorial_) return tutorial_;
    const VariantList entries = JsonUtils::getVectorFromFilePath("gacha/json/gacha_tutorial.json");
    if (!entries.empty()) tutorial_ = recordFrom<GachaTutorialModel>(entries.front().asMap());
    return tutorial_;
}

void GachaDataManager::saveGetGacha(const VariantMap& data) {
    // Both caches must go together: the gachas hold the status and price of the old rows and share
    // the piece records of `panels_`.
    gachas_.clear();
    panels_.clear();
    const VariantList& gachas = getList(data, out::kGachaList);
    openGachas().rewriteFromFirstChange(gachas, {{"gacha_id", out::kGachaId}, {"gacha_point", out::kGachaPoint}});
    rewritePanels(ownedPanels(), gachas, {"panel_count", out::kPanelCount});
}

void GachaDataManager::saveGetSpecialGacha(const VariantMap& data) {
    // Only the pieces need emptying, because the medals and draws are read from the table at each
    // call.
    eventPanels_.clear();
    const VariantList& gachas = getList(data, out::kGachaList);
    eventGachas().rewrite(gachas, {{"gacha_id", out::kGachaId},
                                   {"gacha_item_count", out::kGachaItemCount},
                                   {"gacha_required_item_count", out::kGachaRequiredItemCount},
                                   {"gacha_execution_count", out::kGachaExecutionCount}});
    // An event gacha's piece is owned or not: there are no spares to sell.
    rewritePanels(ownedEventPanels(), gachas, Column::fixed("panel_count", 1));
}

void GachaDataManager::saveDraw(const VariantMap& data) {
    // Changes no table or cache, so the owned counts stay as they are until the next list of
    // gachas is saved.
    setGachaPlayModel(recordFrom<GachaPlayModel>(data));
}

void GachaDataManager::saveGachaTutorial(const VariantMap& data) {
    setGachaTutorialItemModel(recordFrom<GachaTutorialItemModel>(data));
}
