#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Models/Avatar/AvatarMaterialModel.h"

/// What the records say of avatar items, as dressing asks it again and again: read once an item. An avatar shares it
/// with its thumbnail copy, which draws the same items, and the lists, whose pages name the same defaults and each
/// item's materials twice, ask it rather than the records.
class AvatarItemFacts {
public:
    static constexpr int kNoItem = -1;

    const RefList<AvatarMaterialModel>& materialsOf(int itemId);
    /// The drawing categories that an item fills or empties.
    const std::vector<int>& categoriesOf(int itemId);
    /// The default item of the category, or `kNoItem`.
    int fallbackOf(int category);
    /// The worn items that fill or empty a drawing category that the item does, and so come off as it goes on.
    std::vector<int> overlapping(int itemId, const std::vector<int>& worn);
    /// Reads now what putting the item on over what is worn will ask.
    void readAheadForPuttingOn(int itemId, const std::vector<int>& worn);
    /// What taking the item off leaves empty, for its defaults to fill.
    std::vector<int> vacatedCategoriesOf(int itemId);
    /// The pieces that putting the item on or taking it off may draw: those of its materials, their back layers and,
    /// if `animated`, animations, and those of the defaults that fill what it empties.
    const std::vector<std::string>& piecesOf(int itemId, bool animated);

    /// The other frames of the material's animation, if it has one that the avatar plays.
    static std::vector<std::string> animationFramesOf(const AvatarMaterialModel& material);
    /// The seconds that the animation of a material with frames pauses before each round, and shows each frame.
    static std::pair<float, float> animationSecondsOf(const AvatarMaterialModel& material);
    /// What a partner wears by default: the clothes of every partner and his own.
    static std::vector<int> partnerItemsOf(int characterId);

private:
    std::unordered_map<int, RefList<AvatarMaterialModel>> materials_;
    std::unordered_map<int, std::vector<int>> categories_;
    std::unordered_map<int, int> fallbacks_;
    /// Still and animated.
    std::unordered_map<int, std::vector<std::string>> pieces_[2];
};
