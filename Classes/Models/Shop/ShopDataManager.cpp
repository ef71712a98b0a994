/*
 * Reads shop catalogues from JSON files, keeps them in memory, and filters them by sale period on
 * each request. Lookups by shop id search these filtered lists, so they don't find an entry
 * outside its period.
 */
#include "Models/Shop/ShopDataManager.h"

#include "Models/ModelManager.h"
#include "Models/User/ServerTime.h"
#include "UtilClasses/JsonUtils.h"
#include "engine/base/FileUtils.h"

namespace {

VariantList readCatalogue(const std::string& path, const std::string& key) {
    if (!engine::FileUtils::isFileExist(path)) return {};
    if (key.empty()) return JsonUtils::getVectorFromFilePath(path);
    const Variant entries = getValue(JsonUtils::getMapFromFilePath(path), key);
    // A single entry stored as an object becomes a list of one.
    return entries.isMap() ? VariantList(1, entries) : entries.asList();
}

}  // namespace

ShopDataManager* ShopDataManager::getInstance() {
    return ModelManager::getInstance()->held<ShopDataManager>();
}

ShopDataManager::Entries ShopDataManager::onSale(const std::string& path, const std::string& key) {
    // The key is part of the index because one file can hold several catalogues.
    Entries& catalogue = catalogues_[{path, key}];
    // An empty catalogue counts as not yet read, so a missing file is tried again next time.
    if (catalogue.empty()) catalogue = recordsFrom<ShopItemBaseModel>(readCatalogue(path, key));
    return recordsWhere(
        catalogue, [](const ShopItemBaseModel* entry) { return isAvailableNow(entry->getStart(), entry->getEnd()); });
}

ShopItemBaseModel* ShopDataManager::getOtherItemByShopId(int shopId) {
    return findRecord(getOtherItemListModel(), &ShopItemBaseModel::getShopId, shopId);
}

ShopItemBaseModel* ShopDataManager::getEventItemByShopId(int shopId) {
    ShopItemBaseModel* other = findRecord(getEventOtherItemListModel(), &ShopItemBaseModel::getShopId, shopId);
    // The other items win if both lists have the id.
    return other ? other : findRecord(getEventParameterUpItemListModel(), &ShopItemBaseModel::getShopId, shopId);
}
