#pragma once

#include <string>
#include <vector>

#include "Models/Gacha/EventGachaModel.h"
#include "Models/Gacha/GachaModel.h"
#include "Models/Gacha/GachaPlayModel.h"

// What a draw brought, read against its gacha.
namespace gacha_rewards {

/// The gacha's rare rewards that came with the draw, in the order in which they are announced: for each present, letter
/// and special story of the draw in turn, the first reward that carries it, then the one that carries the character.
/// A reward that the draw gave twice comes twice; what no reward carries is left out.
std::vector<GachaRareItemModel*> rareRewardsOf(const BaseGachaModel& gacha, const GachaPlayModel& draw);

/// Whether every copy of the piece that the player holds came with this draw.
bool isNewPiece(const GachaModel& gacha, const GachaPlayModel* draw, int panelId);
/// The same for the gacha's first piece of that rarity. A gacha without one counts as new.
bool isNewPiece(const GachaModel& gacha, const GachaPlayModel* draw, GachaRareItemRarity rarity);

/// The lines that announce the hearts hit: premier, rare plus, rare, then the normal hearts by their numbers, as in
/// "ノーマルハート①×2③×1♥HIT!".
std::string hitText(const GachaModel& gacha, const RefList<GachaPanelModel>& drawn);

/// What an event draw gave: the gacha's rewards as `rareRewardsOf` finds them, then a reward holding the present of
/// each count bonus that the draw earned.
RefList<GachaRareItemModel> eventRewardsOf(const EventGachaModel& gacha, const GachaPlayModel& draw);

/// The line about an event gacha's next draw: the price of the first two, the coming count bonus, the end of the
/// collection, or the usual price. Empty for a gacha that the server has not listed.
std::string nextDrawText(const EventGachaModel& gacha);

}  // namespace gacha_rewards
