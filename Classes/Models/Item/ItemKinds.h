#pragma once

/// What a consumable item does.
enum class ItemLv {
    None = 0,
    StoryTicket = 21,
    StaminaRecovery = 22,
    GachaPoint = 23,
    RoomStorageUp = 25,
    GardenStorageUp = 26,
    EleganceUp = 27,
    BeautyUp = 29,
    GachaMedal = 30,
    ChangePartner = 31,
    Other = 34,
    QueenDegreeA = 41,
    QueenDegreeB = 42,
    QueenDegreeBoth = 43,
    Fever = 56,
    Campaign = 57,
};

/// A group of kinds. `Any` is for queries only.
enum class ItemLv2 { Any = -2, None = 0, QueenDegree = 28 };
