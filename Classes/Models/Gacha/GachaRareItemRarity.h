#pragma once

/// The rarity of a gacha's piece or reward. Any other value is a normal piece.
enum class GachaRareItemRarity { Normal = 1, Rare = 2, RarePlus = 3, Premier = 4 };
