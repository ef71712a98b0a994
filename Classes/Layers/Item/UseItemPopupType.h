#pragma once

/// What a use popup offers. The numbers differ from those of `PurchaseItemPopupType`.
enum class UseItemPopupType {
    StoryTicket = 0,
    EleganceUp = 1,
    Stamina = 2,
    StaminaFromMiniGame = 3,
    StaminaFromEventMiniGame = 4,
    GachaPoint = 5,
    GachaMedal = 6,
    ChangePartner = 7,
    RoomStorageUp = 8,
    GardenStorageUp = 9,
    QueenDegreeA = 10,
    QueenDegreeB = 11,
    QueenDegreeBoth = 12,
    Other = 13,
    BeautyUp = 14,
};
