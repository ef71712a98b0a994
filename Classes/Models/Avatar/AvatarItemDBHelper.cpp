/*
 * Answers questions about avatar items by querying the database that the writing half builds, and
 * turns the rows into new records. Single lookups go through query, while the owned and shop lists
 * go through listItems, which adds the caller's condition to a fixed start. A missing database
 * gives the same empty result as a query that finds nothing. The rules on what may be taken off or
 * thrown away build on these lookups, and the partner's default items come from a JSON master
 * instead.
 */
#include "Models/Avatar/AvatarItemDBHelper.h"

#include "Models/ScenarioEvent/ScenarioEventCommonModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventEpilogueModelManager.h"
#include "Models/User/ServerTime.h"
#include "UtilClasses/DBHelper.h"
#include "UtilClasses/JsonUtils.h"
#include "UtilClasses/Print.h"
#include "UtilClasses/UserConfig.h"

namespace {

constexpr const char* kDatabase = AvatarItemDBHelper::kDatabase;
// Returned when a category has no default item. getAvatarMaterials accepts it and gives no pieces.
constexpr int kNoItem = -1;
constexpr int kPartnerCategory = 14;

// Ends in a comma, so each query has to add columns of its own. ItemID, CategorySelectionID, Start
// and End carry their table's name because more than one of the joined tables has them.
const std::string kListedColumns =
    "SELECT AvatarItem.ItemID, ThumbnailImage, FrameImage, ItemName, Description, AvatarItem.CategorySelectionID, "
    "Charm, AvatarItem.Start, AvatarItem.End, CharacterID, HasNULLLayer, IsSpecial, IsGift, ParentID, ";
// Leaves out items without a thumbnail and ties each item to its category. It ends in AND, so a
// further condition must follow.
const std::string kIsListed =
    "ThumbnailImage <> '' AND AvatarItem.CategorySelectionID = CategorySelection.CategorySelectionID AND ";
const std::string kItemColumns =
    "SELECT ItemID, ThumbnailImage, FrameImage, ItemName, Description, CategorySelectionID, Charm, Start, End, "
    "CharacterID, HasNULLLayer, GoldPrice, PointPrice, ShopID, AbandonMsg FROM AvatarItem ";
// MaterialID carries its table's name because getBackLayerMaterials joins BackLayer, which has a
// column of that name too.
const std::string kMaterials =
    "SELECT AvatarMaterial.MaterialID, AvatarImage, ZOrder, X, Y, HasAnimation, HasBackLayer, CategoryDrawingType, "
    "CategoryDrawingID FROM AvatarMaterial JOIN CategoryDrawing USING (CategoryDrawingID) ";

// For queries with exactly one placeholder, which takes the id.
VariantList query(const std::string& sql, int id) {
    return DBHelper::isExistDatabase(kDatabase) ? DBHelper::executeSQL(kDatabase, sql, {id}) : VariantList();
}

/// `condition` comes from downloaded files, so it may do nothing but complete the query.
RefList<AvatarItemModel> listItems(const std::string& sql, const std::string& condition, const VariantList& values) {
    // The query so far ends in AND, so without a condition it would not be valid SQL. An empty
    // condition therefore lists nothing, rather than everything.
    if (condition.empty() || !DBHelper::isExistDatabase(kDatabase)) return {};
    return recordsFrom<AvatarItemModel>(DBHelper::executeReadOnlySQL(kDatabase, sql + condition, values));
}

std::vector<int> unlistedShopIds() {
    // Present even when no event is open, so items that are not sold stay out of the shop at all
    // times.
    std::vector<int> ids = {AvatarItemModel::kNotSoldShopId};
    // What comes with the open event's epilogues is sold only there.
    const std::vector<int> events = ScenarioEventCommonModelManager::getAvailableScenarioEventIds();
    // Only the first of the available events is looked at.
    const ScenarioEventEpilogueModel* sale =
        events.empty()
            ? nullptr
            : ScenarioEventEpilogueModelManager::getScenarioEventEpilogueModelByScenarioEventID(events.front());
    if (!sale) return ids;
    for (const auto& item : sale->getScenarioEventEpilogueItemModelList()) ids.push_back(item->getShopId());
    return ids;
}

VariantList selectionCategoriesOf(int itemId) {
    return query(
        "SELECT CategorySelectionID, CategoryType, ParentID FROM CategorySelection "
        "JOIN AvatarItem USING (CategorySelectionID) WHERE ItemID = ?",
        itemId);
}

}  // namespace

AvatarItemModel* AvatarItemDBHelper::getAvatarItem(int itemId) {
    const VariantList rows = query(kItemColumns + "WHERE ItemID = ?", itemId);
    return rows.empty() ? nullptr : recordFrom<AvatarItemModel>(rows.front().asMap());
}

std::map<int, RefPtr<AvatarItemModel>> AvatarItemDBHelper::getAvatarItems(const std::vector<int>& itemIds) {
    std::map<int, RefPtr<AvatarItemModel>> items;
    if (itemIds.empty() || !DBHelper::isExistDatabase(kDatabase)) return items;
    // The ids travel as one JSON array, so a single placeholder serves however many there are. Ids
    // 3 and 8 become "[3,8]", which json_each turns back into rows. A size above 1 means that an
    // id already follows the bracket.
    std::string ids = "[";
    for (const int id : itemIds) ids += (ids.size() > 1 ? "," : "") + std::to_string(id);
    const VariantList rows =
        DBHelper::executeSQL(kDatabase, kItemColumns + "WHERE ItemID IN (SELECT value FROM json_each(?))", {ids + "]"});
    // Ids that are not in the table have no entry in the map, so the result can be smaller than
    // the request.
    for (AvatarItemModel* item : recordsFrom<AvatarItemModel>(rows)) items.emplace(item->getItemId(), item);
    return items;
}

AvatarItemDBHelper::ItemStatus AvatarItemDBHelper::getAvatarItemStatus(int itemId) {
    // A row with any other value in Equipped counts as not owned.
    const VariantList rows =
        query("SELECT Equipped FROM OwnedAvatarItem WHERE ItemID = ? AND Equipped IN (0, 1)", itemId);
    if (rows.empty()) return ItemStatus::NotOwned;
    return getBool(rows.front().asMap(), "Equipped") ? ItemStatus::Worn : ItemStatus::Owned;
}

RefList<AvatarItemModel> AvatarItemDBHelper::getOwnedAvatarItems(const std::string& condition) {
    // Only rows with CountFlg 1 are listed, though getAvatarItemStatus reports on the others too.
    return listItems(kListedColumns +
                         "AcquisitionDate, Equipped FROM OwnedAvatarItem, AvatarItem, CategorySelection "
                         "WHERE AvatarItem.ItemID = OwnedAvatarItem.ItemID AND OwnedAvatarItem.CountFlg = 1 AND " +
                         kIsListed,
                     condition, {});
}

RefList<AvatarItemModel> AvatarItemDBHelper::getShopAvatarItems(const std::string& condition) {
    // The left join keeps items that the player does not own. They have no date, so IFNULL gives
    // them kNotOwnedDate. A ShopEnd of 0 means no end: at time 500, an item with ShopStart 100 is
    // listed if ShopEnd is 0 or 500, but not if it is 400.
    std::string sql =
        kListedColumns +
        "IFNULL(AcquisitionDate, ?) AS AcquisitionDate, GoldPrice, PointPrice, ShopID, ShopDesc, AbandonMsg "
        "FROM CategorySelection, AvatarItem LEFT JOIN OwnedAvatarItem ON AvatarItem.ItemID = OwnedAvatarItem.ItemID "
        "WHERE " +
        kIsListed + "AvatarItem.ShopStart <= ? AND (AvatarItem.ShopEnd = 0 OR ? <= AvatarItem.ShopEnd) AND ";
    // The values must follow the order of the placeholders: the date for items not owned, the time
    // for ShopStart, the time for ShopEnd, then the shop ids added below.
    VariantList values = {AvatarItemModel::kNotOwnedDate, serverTime(), serverTime()};
    for (const int shopId : unlistedShopIds()) {
        // Each round adds one placeholder and one value together, so the two stay in step.
        sql += "ShopID <> ? AND ";
        values.emplace_back(shopId);
    }
    return listItems(sql, condition, values);
}

RefList<AvatarMaterialModel> AvatarItemDBHelper::getAvatarMaterials(int itemId) {
    if (itemId == kNoItem) return {};
    const VariantList rows = query(kMaterials + "WHERE ItemID = ?", itemId);
    if (rows.empty()) LOG("アバター素材が見つからなかった、ItemID = %d", itemId);
    return recordsFrom<AvatarMaterialModel>(rows);
}

RefList<AvatarMaterialModel> AvatarItemDBHelper::getBackLayerMaterials(int materialId) {
    // BackLayer.MaterialID is the piece asked about, and BackLayerMaterialID names the piece that
    // comes back with its own picture and position.
    return recordsFrom<AvatarMaterialModel>(query(
        kMaterials + "JOIN BackLayer ON BackLayerMaterialID = AvatarMaterial.MaterialID WHERE BackLayer.MaterialID = ?",
        materialId));
}

// Null, with an error in the log, when the piece has no animation, so the caller has to check.
AnimationModel* AvatarItemDBHelper::getAnimationModel(int materialId) {
    const VariantList rows = query("SELECT AnimationType, Info FROM Animation WHERE MaterialID = ?", materialId);
    if (!rows.empty()) return recordFrom<AnimationModel>(rows.front().asMap());
    Print::error("アバター素材のアニメーション情報が間違った");
    return nullptr;
}

int AvatarItemDBHelper::getCategoryDrawingType(int categoryDrawingId) {
    const VariantList rows =
        query("SELECT CategoryDrawingType FROM CategoryDrawing WHERE CategoryDrawingID = ?", categoryDrawingId);
    if (!rows.empty()) return getInt(rows.front().asMap(), "CategoryDrawingType");
    Print::error("描画用のカテゴリーが間違っている");
    return 0;
}

std::vector<int> AvatarItemDBHelper::getNullLayerCategoryDrawingIDs(int itemId) {
    return intsFrom(query("SELECT CategoryDrawingID FROM NullLayer WHERE ItemID = ?", itemId), "CategoryDrawingID");
}

// One id for each piece, so a category appears twice when two of the item's pieces share it.
std::vector<int> AvatarItemDBHelper::getAllMaterialsCategoryDrawingIDs(int itemId) {
    const VariantList rows = query("SELECT CategoryDrawingID FROM AvatarMaterial WHERE ItemID = ?", itemId);
    if (rows.empty()) Print::error("アバターアイテムの素材のカテゴリーは不正、ItemID = %d", itemId);
    return intsFrom(rows, "CategoryDrawingID");
}

// An item is a set when it has more than one piece. With one piece or none it is not.
bool AvatarItemDBHelper::isSet(int itemId) {
    return query("SELECT MaterialID FROM AvatarMaterial WHERE ItemID = ?", itemId).size() > 1;
}

AvatarItemDBHelper::SelectionType AvatarItemDBHelper::getCategorySelectionType(int itemId) {
    const VariantList rows = selectionCategoriesOf(itemId);
    // When the category has several rows, the first one returned decides.
    if (!rows.empty()) return static_cast<SelectionType>(getInt(rows.front().asMap(), "CategoryType"));
    Print::error("アイテムのカテゴリが見つかりませんでした / ItemID : %d", itemId);
    return SelectionType::Unknown;
}

bool AvatarItemDBHelper::willAffectGardenAvatar(int itemId) {
    return getCategorySelectionType(itemId) == SelectionType::RoomAndGarden;
}

// The default of a category is the item the player has owned longest that has a piece there and is
// not a set. If set 7 was acquired at 10 and the single item 9 at 20, the default is 9.
int AvatarItemDBHelper::getDefaultAvatarItemID(int categoryDrawingId) {
    const VariantList rows = query(
        "SELECT ItemID, MaterialID FROM AvatarMaterial JOIN OwnedAvatarItem USING (ItemID) "
        "WHERE CategoryDrawingID = ? ORDER BY AcquisitionDate",
        categoryDrawingId);
    for (const Variant& row : rows) {
        const int itemId = getInt(row.asMap(), "ItemID");
        if (!isSet(itemId)) {
            LOG("カテゴリー: %dのデフォルトのアバターアイテム: ItemID = %d", categoryDrawingId, itemId);
            return itemId;
        }
        LOG("最初に手に入れたアバターはセットです、ItemID = %d, MaterialID = %d", itemId,
            getInt(row.asMap(), "MaterialID"));
    }
    LOG("デフォルトアイテムを見つけられなかった");
    return kNoItem;
}

// An item may come off unless it is itself the default for one of its pieces' categories, which
// would leave nothing to fall back on. Sets are never defaults, so they can be removed, as can an
// item without pieces.
bool AvatarItemDBHelper::isItemAvatarRemovable(int itemId) {
    return std::ranges::none_of(getAvatarMaterials(itemId), [itemId](const AvatarMaterialModel* piece) {
        return piece->hasDefaultItem() && getDefaultAvatarItemID(piece->getCategoryDrawingID()) == itemId;
    });
}

bool AvatarItemDBHelper::isItemAbandonable(int itemId) {
    // This goes by what UserConfig says is being worn, not by the Equipped column.
    return !UserConfig::getInstance()->isBeingDressed(itemId);
}

VariantMap AvatarItemDBHelper::getPrinceData() {
    const VariantList master = JsonUtils::getVectorFromFilePath("avatar/json/prince.json");
    // The master is a list whose first element holds everything: "princes" by character id and
    // "commons" for all. An empty list gives an empty map, and so no items.
    return master.empty() ? VariantMap() : master.front().asMap();
}

std::vector<int> AvatarItemDBHelper::getDefaultPriceAvatarsByID(int charaId) {
    // The keys are ids written as text, so character 3 is looked up under "3".
    return intsFrom(getList(getMap(getPrinceData(), "princes"), std::to_string(charaId)));
}

std::vector<int> AvatarItemDBHelper::getPrinceCommonAvatars() {
    return intsFrom(getList(getPrinceData(), "commons"));
}

bool AvatarItemDBHelper::isPrinceAvatar(int itemId) {
    // The category may be the partner's own or a direct child of it: an item in category 20 with
    // ParentID 14 matches.
    const auto isPartners = [](const Variant& row) {
        return getInt(row.asMap(), "CategorySelectionID") == kPartnerCategory ||
               getInt(row.asMap(), "ParentID") == kPartnerCategory;
    };
    // The common items are checked second, so the JSON master is read only when the category has
    // not settled it.
    return std::ranges::any_of(selectionCategoriesOf(itemId), isPartners) ||
           std::ranges::count(getPrinceCommonAvatars(), itemId) > 0;
}
