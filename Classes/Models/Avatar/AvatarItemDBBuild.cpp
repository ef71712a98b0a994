// The half of AvatarItemDBHelper that writes: the schema, and its filling from the masters and the server.

#include "Models/Avatar/AvatarItemDBHelper.h"
#include "Models/Store/Table.h"
#include "UtilClasses/DBHelper.h"
#include "UtilClasses/JsonUtils.h"
#include "UtilClasses/Network/AnswerKeys.h"
#include "UtilClasses/Print.h"
#include "engine/base/FileUtils.h"

namespace {

constexpr const char* kDatabase = AvatarItemDBHelper::kDatabase;
/// Written last of all, so that it also marks a build as finished. Raise it whenever the schema changes.
constexpr int kSchemaVersion = 1;

// Describes one table for createTable. Each column pairs its name in SQL with the key under which
// an entry holds its value.
struct Schema {
    const char* name;
    /// The first is the primary key, if there is one.
    Columns columns;
    // When set, the first column must be unique among the entries.
    bool hasPrimaryKey;
    // Left null, the table gets no index of its own.
    const char* indexedColumn = nullptr;
};

// The queries in the other half of the helper name these columns, so a renamed or removed column
// has to be changed there too.
const Schema kItems = {"AvatarItem",
                       {{"ItemID", "item_id"},
                        Column::text("ThumbnailImage", "thumbnail_image"),
                        Column::text("FrameImage", "frame_image"),
                        Column::text("ItemName", "item_name"),
                        Column::text("Description", "description"),
                        {"CategorySelectionID", "category_selection_id"},
                        {"Charm", "charm_value"},
                        {"Start", "start"},
                        {"End", "end"},
                        {"CharacterID", "character_id"},
                        {"HasNULLLayer", "has_null_layer"},
                        {"GoldPrice", "gold_price"},
                        {"PointPrice", "point_price"},
                        {"IsCampaign", "is_campaign"},
                        {"CampaignGoldPrice", "campaign_gold_price"},
                        {"CampaignPointPrice", "campaign_point_price"},
                        {"ShopID", "shop_id"},
                        Column::text("ShopDesc", "shop_description"),
                        {"IsSpecial", "special_item_flg"},
                        {"IsGift", "gift_flg"},
                        Column::text("AbandonMsg", "delete_message"),
                        {"ShopStart", "shop_start"},
                        {"ShopEnd", "shop_end"}},
                       true};

// The key is the piece, but pieces are mostly looked up by their item, hence the index on ItemID.
const Schema kMaterials = {"AvatarMaterial",
                           {{"MaterialID", "material_id"},
                            {"ItemID", "item_id"},
                            Column::text("AvatarImage", "avatar_image"),
                            {"CategoryDrawingID", "category_drawing_id"},
                            {"X", "x"},
                            {"Y", "y"},
                            {"HasAnimation", "has_animation"},
                            {"HasBackLayer", "has_back_layer"}},
                           true,
                           "ItemID"};

// The drawing order belongs to the category and not to the piece, so queries for pieces join this
// table to get ZOrder.
const Schema kDrawingCategories = {"CategoryDrawing",
                                   {{"CategoryDrawingID", "category_drawing_id"},
                                    {"CategoryDrawingType", "category_drawing_type"},
                                    {"ZOrder", "zorder"}},
                                   true};

// There is no primary key because a piece may have several back layers, each in a row of its own.
const Schema kBackLayers = {"BackLayer",
                            {{"MaterialID", "material_id"}, {"BackLayerMaterialID", "back_layer_material_id"}},
                            false,
                            "MaterialID"};

// The key on MaterialID allows one animation for a piece.
const Schema kAnimations = {
    "Animation",
    {{"MaterialID", "material_id"}, {"AnimationType", "animation_type"}, Column::text("Info", "info")},
    true};

// Without a primary key, a category id may stand in several rows with different parents. A lookup
// by item then gives several rows, and isPrinceAvatar goes through all of them.
const Schema kSelectionCategories = {"CategorySelection",
                                     {{"CategorySelectionID", "category_selection_id"},
                                      Column::text("CategoryName", "category_name"),
                                      {"CategoryType", "lv1"},
                                      {"ParentID", "sub_ctid"},
                                      {"Start", "start"},
                                      {"End", "end"}},
                                     false,
                                     "CategorySelectionID"};

// An item may name several drawing categories, one in each row.
const Schema kNullLayers = {
    "NullLayer", {{"ItemID", "item_id"}, {"CategoryDrawingID", "category_drawing_id"}}, false, "ItemID"};

/// Keyed by its own column names, so that its rows can be carried over a rebuild.
const Schema kOwnedItems = {
    "OwnedAvatarItem", {{"ItemID"}, {"AcquisitionDate"}, {"Type"}, {"Equipped"}, {"CountFlg"}}, false, "ItemID"};

// The same columns as kOwnedItems, but read under the keys of the server's answer. The two lists
// must stay in step, as both write to one table. Type is -1 in each row, whatever the answer says.
const Columns kOwnedItemsInAnswer = {{"ItemID", out::kItemMstId},
                                     {"AcquisitionDate", out::kItemDate},
                                     Column::fixed("Type", -1),
                                     {"Equipped", out::kEquipFlg},
                                     {"CountFlg", out::kCountFlg}};

// Creates the table, fills it and then adds the index. For kAnimations the columns become
// "MaterialID INT PRIMARY KEY, AnimationType INT, Info TEXT". For kBackLayers they are "MaterialID
// INT, BackLayerMaterialID INT", followed by an index named BackLayerIndex on MaterialID.
void createTable(const Schema& schema, const VariantList& entries) {
    using engine::format;
    std::string columns;
    for (const Column& column : schema.columns) {
        // Taken before anything is appended, since it decides both the leading comma and the place
        // of the primary key.
        const bool isFirst = columns.empty();
        columns += format("%s%s %s%s", isFirst ? "" : ", ", column.name(), column.isText() ? "TEXT" : "INT",
                          isFirst && schema.hasPrimaryKey ? " PRIMARY KEY" : "");
    }
    DBHelper::executeSQL(kDatabase, format("CREATE TABLE %s(%s)", schema.name, columns.c_str()));
    // The rows go in before the index exists, so it is built once over all of them instead of
    // being updated at each insert.
    Table(kDatabase, schema.name).insertAll(entries, schema.columns);
    if (!schema.indexedColumn) return;
    DBHelper::executeSQL(kDatabase,
                         format("create index %sIndex on %s(%s)", schema.name, schema.name, schema.indexedColumn));
}

VariantList readMaster(const std::string& path) {
    return JsonUtils::getVectorFromFilePath(path);
}

VariantList readOptionalMaster(const std::string& path) {
    return engine::FileUtils::isFileExist(path) ? readMaster(path) : VariantList();
}

/// The pieces that have a picture, each at the position of that picture when the position master has one.
VariantList readMaterials() {
    const VariantMap positions = JsonUtils::getMapFromFilePath("avatar/json/position.json");
    VariantList materials;
    // The list is a temporary that lives as long as the loop, so its entries can be edited and
    // moved out without touching anything else.
    for (Variant& entry : readMaster("avatar/json/avatar_material.json")) {
        VariantMap& material = entry.editMap();
        const std::string image = getString(material, "avatar_image");
        if (image.empty()) {
            LOG("アバター素材の描画画像が見つからなかった、MaterialID = %d", getInt(material, "material_id"));
            // A piece without a picture is left out of the table altogether, so an item made only
            // of such pieces has no materials.
            continue;
        }
        if (has(positions, image)) {
            // These replace the entry's own x and y. An entry with x 0 and y 0 whose picture is
            // listed with l 120 and t 40 is stored as X 120, Y 40. A picture that is not listed
            // leaves x and y as they were.
            material["x"] = getInt(getMap(positions, image), "l");
            material["y"] = getInt(getMap(positions, image), "t");
        } else {
            LOG("アバター素材の位置情報が見つからなかった、 MaterialID = %d", getInt(material, "material_id"));
        }
        // `material` refers into `entry`, so it must not be used after this move.
        materials.push_back(std::move(entry));
    }
    return materials;
}

// True only for a database that was built to its end with the present schema. SQLite reports
// user_version 0 for a database where it was never set, so an unfinished build does not match
// version 1.
bool isBuilt() {
    if (!DBHelper::isExistDatabase(kDatabase)) return false;
    const VariantList rows = DBHelper::executeSQL(kDatabase, "PRAGMA user_version");
    return !rows.empty() && getInt(rows.front().asMap(), "user_version") == kSchemaVersion;
}

}  // namespace

void AvatarItemDBHelper::createAllTables() {
    // The owned items come from the server and not from a master, so they are read before the
    // database is deleted. They are carried over only from a build with the present schema
    // version. After a version change the table starts empty and waits for updateTBOwnedItem.
    const VariantList owned = isBuilt() ? Table(kDatabase, kOwnedItems.name).rows() : VariantList();
    DBHelper::deleteDatabase(kDatabase);

    // The tables and the version number belong to one transaction, so they take effect together.
    const DBHelper::Transaction transaction(kDatabase);
    createTable(kItems, readMaster("avatar/json/avatar_item.json"));
    createTable(kMaterials, readMaterials());
    createTable(kDrawingCategories, readMaster("avatar/json/category_drawing.json"));
    // These rows come from the old table, so they are read by its column names and not by the
    // answer's keys.
    createTable(kOwnedItems, owned);
    createTable(kBackLayers, readMaster("avatar/json/back_layer.json"));
    // The one master that may be absent. The table is still created, because getAnimationModel
    // queries it.
    createTable(kAnimations, readOptionalMaster("avatar/json/animation.json"));
    createTable(kSelectionCategories, readMaster("avatar/json/category_selection.json"));
    createTable(kNullLayers, readMaster("avatar/json/null_layer.json"));
    DBHelper::executeSQL(kDatabase, engine::format("PRAGMA user_version = %d", kSchemaVersion));
}

bool AvatarItemDBHelper::isLatestAvatarItemTable() {
    // A finished build can still hold no items if its master gave none, so one row is asked for as
    // well. The limit keeps the whole table from being read.
    return isBuilt() && !Table(kDatabase, kItems.name).rows("limit 1").empty();
}

void AvatarItemDBHelper::updateTBOwnedItem(const VariantList& haveAvatarList) {
    // Without a database there is nowhere to put them. The start-up load builds one, and then asks again.
    // Most answers repeat the list, add to its end or change what is worn, so only the rows that changed are written.
    if (isBuilt()) Table(kDatabase, kOwnedItems.name).rewriteRowByRow(haveAvatarList, kOwnedItemsInAnswer);
}
