#pragma once

#include "Models/Avatar/AnimationModel.h"
#include "Models/Avatar/AvatarItemModel.h"
#include "Models/Avatar/AvatarMaterialModel.h"

/// The avatar item database: the avatar masters, which it keeps between launches, and the items that the player owns.
/// Main thread only.
class AvatarItemDBHelper {
public:
    static constexpr char kDatabase[] = "RevudaVezoruAvatarItem.db";

    enum class ItemStatus { NotOwned = 0, Owned = 1, Worn = 2 };
    /// Which avatar an item dresses. Any value but the first two means the room.
    enum class SelectionType { RoomAndGarden = 0, Garden = 1, Room = 2, Unknown = -1 };

    /// Builds the database afresh from the masters. What the player owns is carried over.
    static void createAllTables();
    /// Whether a build of today's schema was finished, and found items.
    static bool isLatestAvatarItemTable();
    static void updateTBOwnedItem(const VariantList& haveAvatarList);

    /// Null for an unknown id.
    static AvatarItemModel* getAvatarItem(int itemId);
    /// Those of these ids that are known, by id, read at once.
    static std::map<int, RefPtr<AvatarItemModel>> getAvatarItems(const std::vector<int>& itemIds);
    static ItemStatus getAvatarItemStatus(int itemId);
    /// `condition` completes a WHERE clause that ends in AND, and may add an ordering.
    static RefList<AvatarItemModel> getOwnedAvatarItems(const std::string& condition);
    /// What is on sale now, less what the open scenario event sells in its epilogue shop.
    static RefList<AvatarItemModel> getShopAvatarItems(const std::string& condition);

    // An item's pieces.
    static RefList<AvatarMaterialModel> getAvatarMaterials(int itemId);
    static RefList<AvatarMaterialModel> getBackLayerMaterials(int materialId);
    static AnimationModel* getAnimationModel(int materialId);
    static int getCategoryDrawingType(int categoryDrawingId);
    /// The drawing categories that the item empties while it is worn.
    static std::vector<int> getNullLayerCategoryDrawingIDs(int itemId);
    static std::vector<int> getAllMaterialsCategoryDrawingIDs(int itemId);
    /// Whether it has more than one piece.
    static bool isSet(int itemId);

    // The rules of dressing up.
    static SelectionType getCategorySelectionType(int itemId);
    static bool willAffectGardenAvatar(int itemId);
    /// The earliest owned item of one piece in that category, or -1.
    static int getDefaultAvatarItemID(int categoryDrawingId);
    static bool isItemAvatarRemovable(int itemId);
    static bool isItemAbandonable(int itemId);

    // The partners' avatars.
    static VariantMap getPrinceData();
    static std::vector<int> getDefaultPriceAvatarsByID(int charaId);
    static std::vector<int> getPrinceCommonAvatars();
    static bool isPrinceAvatar(int itemId);
};
