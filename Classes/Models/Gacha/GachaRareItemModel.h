#pragma once

#include "Models/Album/AlbumStoryModel.h"
#include "Models/Character/CharacterModel.h"
#include "Models/Gacha/GachaRareItemRarity.h"
#include "Models/Mail/MailModel.h"
#include "Models/Present/PresentModel.h"

/// The reward for a rare piece: at most one of a present, a letter, a special story and a character.
class GachaRareItemModel final : public Ref {
public:
    void setDataFromMap(const VariantMap& entry);

    PROPERTY(int, PanelID, -1);
    PROPERTY(GachaRareItemRarity, Rare);
    PROPERTY(std::string, Description);
    PROPERTY(std::string, SpecialStoryImage);
    REF_PROPERTY(PresentModel, Present);
    REF_PROPERTY(MailModel, Mail);
    REF_PROPERTY(AlbumStoryModel, AlbumStory);
    REF_PROPERTY(CharacterModel, Character);
};
