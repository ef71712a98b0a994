/*
 * Answers questions about avatar items from the item records and keeps the answers in maps, so a
 * repeated question costs a lookup. Materials, categories and default items are kept as read; the
 * piece names in `pieces_` are built from them, following default items and back layers. Nothing
 * here clears an entry, so an answer holds for the object's life. References returned stay valid
 * while further entries are added, because an `unordered_map` does not move its elements.
 */
#include "Layers/Avatar/AvatarItemFacts.h"

#include <algorithm>
#include <functional>
#include <set>

#include "Models/Avatar/AvatarItemDBHelper.h"
#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/Print.h"

namespace {

using Items = AvatarItemDBHelper;

/// The categories that the item keeps empty, and that need a default item once it is off.
std::vector<int> emptiedCategoriesOf(int itemId) {
    const AvatarItemModel* item = Items::getAvatarItem(itemId);
    if (!item || item->getHasNullLayer() != 1) return {};
    std::vector<int> categories = Items::getNullLayerCategoryDrawingIDs(itemId);
    // Only categories whose drawing type has a default matter here, as the others have nothing to
    // put back.
    std::erase_if(categories, [](int category) {
        return !AvatarMaterialModel::hasDefaultItem(Items::getCategoryDrawingType(category));
    });
    return categories;
}

}  // namespace

const RefList<AvatarMaterialModel>& AvatarItemFacts::materialsOf(int itemId) {
    auto found = materials_.find(itemId);
    // An empty result is kept as well, so an item without materials is not looked up twice.
    if (found == materials_.end()) found = materials_.emplace(itemId, Items::getAvatarMaterials(itemId)).first;
    return found->second;
}

const std::vector<int>& AvatarItemFacts::categoriesOf(int itemId) {
    if (const auto found = categories_.find(itemId); found != categories_.end()) return found->second;
    std::vector<int> filled = Items::getNullLayerCategoryDrawingIDs(itemId);
    // A category may occur twice, once as emptied and once as filled. That does no harm to
    // `overlapping`, which only asks whether one is present.
    std::ranges::copy(Items::getAllMaterialsCategoryDrawingIDs(itemId), std::back_inserter(filled));
    return categories_.emplace(itemId, std::move(filled)).first->second;
}

int AvatarItemFacts::fallbackOf(int category) {
    auto found = fallbacks_.find(category);
    if (found == fallbacks_.end()) found = fallbacks_.emplace(category, Items::getDefaultAvatarItemID(category)).first;
    return found->second;
}

std::vector<int> AvatarItemFacts::overlapping(int itemId, const std::vector<int>& worn) {
    // This reference is held while `categoriesOf` adds entries for the worn items, which relies on
    // the map keeping its elements in place.
    const std::vector<int>& incoming = categoriesOf(itemId);
    std::vector<int> overlapping;
    std::ranges::copy_if(worn, std::back_inserter(overlapping), [&](int item) {
        // One shared category is enough. If the new item has categories 3 and 5, a worn item with
        // 5 and 8 comes off, and one with only 8 stays.
        return std::ranges::any_of(categoriesOf(item), [&](int id) { return std::ranges::count(incoming, id) > 0; });
    });
    return overlapping;
}

// The results are dropped on purpose: the calls fill the maps, so that a later `overlapping` or
// `materialsOf` finds them ready.
void AvatarItemFacts::readAheadForPuttingOn(int itemId, const std::vector<int>& worn) {
    materialsOf(itemId);
    categoriesOf(itemId);
    for (const int item : worn) categoriesOf(item);
}

// Joins the categories the item kept empty with those its own materials filled, limited in both
// cases to what has a default. Duplicates are possible.
std::vector<int> AvatarItemFacts::vacatedCategoriesOf(int itemId) {
    std::vector<int> vacated = emptiedCategoriesOf(itemId);
    for (AvatarMaterialModel* material : materialsOf(itemId)) {
        if (material->hasDefaultItem()) vacated.push_back(material->getCategoryDrawingID());
    }
    return vacated;
}

const std::vector<std::string>& AvatarItemFacts::piecesOf(int itemId, bool animated) {
    // Still and animated names are kept apart, since the animated list also holds the frames.
    auto& pieces = pieces_[animated ? 1 : 0];
    if (const auto found = pieces.find(itemId); found != pieces.end()) return found->second;
    std::vector<int> items = {itemId};
    for (const int category : vacatedCategoriesOf(itemId)) {
        if (const int fallback = fallbackOf(category); fallback != kNoItem) items.push_back(fallback);
    }
    std::vector<std::string> names;
    // Skips a material reached a second time, whether through two items or through back layers
    // that lead to each other; without it the recursion below might not end.
    std::set<int> seen;
    // Back layers may name each other.
    const std::function<void(AvatarMaterialModel*)> add = [&](AvatarMaterialModel* material) {
        if (!seen.insert(material->getMaterialID()).second) return;
        names.push_back(material->getAvatarImage());
        if (animated) std::ranges::copy(animationFramesOf(*material), std::back_inserter(names));
        if (material->getHasBackLayer() != 1) return;
        for (AvatarMaterialModel* back : Items::getBackLayerMaterials(material->getMaterialID())) add(back);
    };
    for (const int item : items) {
        for (AvatarMaterialModel* material : materialsOf(item)) add(material);
    }
    return pieces.emplace(itemId, std::move(names)).first->second;
}

std::vector<std::string> AvatarItemFacts::animationFramesOf(const AvatarMaterialModel& material) {
    if (material.getHasAnimation() != 1) return {};
    const AnimationModel* animation = Items::getAnimationModel(material.getMaterialID());
    if (!animation) return {};
    if (animation->getAnimationType() != AnimationModel::kFrameAnimation) {
        Print::log("unknown animation type");
        return {};
    }
    // "pause,seconds a frame,frame,frame..."
    const std::vector<std::string> info = CommonUtility::split(animation->getInfo(), ",");
    // The first two fields are times, so "0.5,0.1,a,b" gives a and b, and two fields or fewer give
    // no frames.
    return info.size() > 2 ? std::vector(info.begin() + 2, info.end()) : std::vector<std::string>{};
}

std::pair<float, float> AvatarItemFacts::animationSecondsOf(const AvatarMaterialModel& material) {
    // The animation model is used without a null check, so call this only for a material to which
    // `animationFramesOf` gave frames. A time missing from the text counts as 0.
    const std::vector<std::string> info =
        CommonUtility::split(Items::getAnimationModel(material.getMaterialID())->getInfo(), ",");
    const auto secondsAt = [&info](std::size_t i) { return i < info.size() ? Variant(info[i]).asFloat() : 0.f; };
    return {secondsAt(0), secondsAt(1)};
}

// The common items come first and the character's own after them, in one list.
std::vector<int> AvatarItemFacts::partnerItemsOf(int characterId) {
    std::vector<int> items = Items::getPrinceCommonAvatars();
    std::ranges::copy(Items::getDefaultPriceAvatarsByID(characterId), std::back_inserter(items));
    return items;
}
