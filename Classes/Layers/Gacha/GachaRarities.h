#pragma once

#include <array>
#include <string>

#include "Models/Gacha/GachaModel.h"

/// The three rarities of a gacha's rewards, side by side in this order, and what the screens show of each.
namespace gacha_rarity {

inline constexpr std::array<GachaRareItemRarity, 3> kAll = {GachaRareItemRarity::Rare, GachaRareItemRarity::RarePlus,
                                                            GachaRareItemRarity::Premier};

/// The next in the turn 2, 3, 4, 2.
GachaRareItemRarity next(GachaRareItemRarity rarity);
/// 0, 1 or 2 for the three rarities; -1 for a normal piece.
int indexOf(GachaRareItemRarity rarity);
/// "レア", "レア+" or "プレミア"; empty for a normal piece.
std::string nameOf(GachaRareItemRarity rarity);
/// The cover of a rare heart not yet won; empty for a normal piece.
std::string coverImage(GachaRareItemRarity rarity);
/// The button that shows the rarity, lit or not.
std::string buttonImage(GachaRareItemRarity rarity, bool isLit);
/// The picture of each rarity's reward, in the order of `kAll`; a rarity without one gives the folder alone.
std::array<std::string, 3> rewardImages(const GachaModel& gacha);
/// The gacha's banner, as the gacha top lists it and its own page shows it.
std::string bannerImage(const GachaModel& gacha);

}  // namespace gacha_rarity
