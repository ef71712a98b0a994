/*
 * Holds the texts of one event as plain properties, which one call fills from a master entry. A
 * record that was never filled keeps the event id -1 and empty strings.
 */
#pragma once

#include "Models/Store/Record.h"

/// The free texts of one event's screens.
class ScenarioEventWordingModel final : public Ref {
public:
    void setDataFromMap(const VariantMap& entry);

    PROPERTY(int, EventID, -1);
    PROPERTY(std::string, CharacterChangeAttention);
    PROPERTY(std::string, FirstCharacterSelectFever);
    PROPERTY(std::string, FirstCharacterSelectAttention);
    PROPERTY(std::string, CharacterSelectAttention);
    PROPERTY(std::string, TurningPointAppeal);
    // A name that starts with a digit is no identifier by itself; it works here because the macro
    // joins it to a prefix, as in `set1ClearItem`.
    PROPERTY(std::string, 1ClearItem);
    PROPERTY(std::string, EarlyClearGoldItem);
    PROPERTY(std::string, EarlyClearSilverItem);
    PROPERTY(std::string, PremierClearItemCharacter1);
    PROPERTY(std::string, PremierClearItemCharacter4);
    PROPERTY(std::string, PremierClearItemCharacter7);
    PROPERTY(std::string, AllPremierClearItem);
    PROPERTY(std::string, AllClearItem);
    PROPERTY(std::string, FirstMissionClearItem);
    PROPERTY(std::string, FriendTopMinichara);
    PROPERTY(std::string, ShopEpilogueAppeal1);
    PROPERTY(std::string, ShopEpilogueAppeal2);
    PROPERTY(std::string, ShopEpilogueAttention);
    PROPERTY(std::string, ShopEpilogueExAppeal1);
    PROPERTY(std::string, ShopEpilogueExAppeal2);
};
