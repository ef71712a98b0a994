#pragma once

/// What a purchase is for. It chooses the catalogue, the texts and what follows the purchase.
enum class PurchaseItemPopupType {
    StoryTicket = 0,
    EleganceUp = 1,
    Stamina = 2,
    StaminaFromMiniGame = 3,
    StaminaFromEventMiniGame = 4,
    GachaPoint = 5,
    ChangePartner = 6,
    RoomStorageUp = 7,
    GardenStorageUp = 8,
    QueenDegreeA = 9,
    QueenDegreeB = 10,
    QueenDegreeBoth = 11,
    Other = 13,
    GachaMedal = 14,
    BeautyUp = 15,
};
