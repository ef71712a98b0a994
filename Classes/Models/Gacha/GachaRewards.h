#pragma once

#include <string>
#include <vector>

#include "Models/Gacha/GachaModel.h"
#include "Models/Gacha/GachaPlayModel.h"

// What a draw brought, read against its gacha.
namespace gacha_rewards {

/// The gacha's rare rewards that came with the draw, in the order in which they are announced: for each present, letter
/// and special story of the draw in turn, the first reward that carries it, then the one that carries the character.
/// A reward that the draw gave twice comes twice; what no reward carries is left out.
std::vector<GachaRareItemModel*> rareRewardsOf(const GachaModel& gacha, const GachaPlayModel& draw);

/// Whether every copy of the piece that the player holds came with this draw.
bool isNewPiece(const GachaModel& gacha, const GachaPlayModel* draw, int panelId);
/// The same for the gacha's first piece of that rarity. A gacha without one counts as new.
bool isNewPiece(const GachaModel& gacha, const GachaPlayModel* draw, GachaRareItemRarity rarity);

/// The lines that announce the hearts hit: premier, rare plus, rare, then the normal hearts by their numbers, as in
/// "ノーマルハート①×2③×1♥HIT!".
std::string hitText(const GachaModel& gacha, const RefList<GachaPanelModel>& drawn);

}  // namespace gacha_rewards
