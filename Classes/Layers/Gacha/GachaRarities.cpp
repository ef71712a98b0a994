/*
 * Maps each rare rarity to its name and pictures. Everything goes through indexOf, which gives the
 * position in kAll, so each table here must keep the order of kAll. A normal piece has no
 * position, and each function settles for itself what it then returns.
 */
#include "Layers/Gacha/GachaRarities.h"

#include <algorithm>

namespace gacha_rarity {

GachaRareItemRarity next(GachaRareItemRarity rarity) {
    // The remainder closes the circle: Premier has index 2, and (2 + 1) % 3 gives 0, which is
    // Rare. A normal piece, at -1, also leads to Rare.
    return kAll[(indexOf(rarity) + 1) % kAll.size()];
}

int indexOf(GachaRareItemRarity rarity) {
    for (std::size_t i = 0; i < kAll.size(); ++i) {
        if (kAll[i] == rarity) return static_cast<int>(i);
    }
    return -1;
}

std::string nameOf(GachaRareItemRarity rarity) {
    static const std::array<std::string, 3> kNames = {"レア", "レア+", "プレミア"};
    const int index = indexOf(rarity);
    return index < 0 ? "" : kNames[index];
}

std::string coverImage(GachaRareItemRarity rarity) {
    static const std::array<std::string, 3> kCovers = {
        "gacha/piece_collection/heart_icon/gacha_piece_collection_heart_icon_rare.png",
        "gacha/piece_collection/heart_icon/gacha_piece_collection_heart_icon_rare_plus.png",
        "gacha/piece_collection/heart_icon/gacha_piece_collection_heart_icon_premier.png"};
    const int index = indexOf(rarity);
    return index < 0 ? "" : kCovers[index];
}

std::string buttonImage(GachaRareItemRarity rarity, bool isLit) {
    static const std::array<std::array<const char*, 2>, 3> kButtons = {{
        {"gacha/gacha_button_rare_off.png", "gacha/gacha_button_rare_on.png"},
        {"gacha/gacha_button_rare_plus_off.png", "gacha/gacha_button_rare_plus_on.png"},
        {"gacha/gacha_button_premier_off.png", "gacha/gacha_button_premier_on.png"},
    }};
    // A normal piece falls back to the Rare button, as -1 is raised to 0. The second index picks
    // the unlit picture at 0 and the lit one at 1.
    return kButtons[std::max(indexOf(rarity), 0)][isLit ? 1 : 0];
}

std::array<std::string, 3> rewardImages(const GachaModel& gacha) {
    const GachaModel::RarityImages images = gacha.getGachaRareItemImages();
    std::array<std::string, 3> paths;
    for (std::size_t i = 0; i < kAll.size(); ++i) {
        // The images may lack a rarity, so it is looked up with find; each path keeps its place in
        // kAll and callers can index the result with indexOf.
        const auto found = images.find(kAll[i]);
        paths[i] = "gacha/thumbnail/" + (found == images.end() ? std::string() : found->second);
    }
    return paths;
}

std::string bannerImage(const GachaModel& gacha) {
    return "gacha/thumbnail/" + gacha.getGachaImage();
}

}  // namespace gacha_rarity
