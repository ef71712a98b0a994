#pragma once

#include "Models/Album/AlbumStoryModel.h"
#include "Models/Character/CharacterModel.h"
#include "Models/Gacha/GachaPanelModel.h"
#include "Models/Mail/MailModel.h"
#include "Models/Present/PresentModel.h"

/// What one draw gave.
class GachaPlayModel final : public Ref {
public:
    void setDataFromMap(const VariantMap& entry);

    PROPERTY(RefList<PresentModel>, PresentList);
    PROPERTY(RefList<MailModel>, MailList);
    PROPERTY(RefList<AlbumStoryModel>, AlbumStoryList);
    REF_PROPERTY(CharacterModel, CharacterModel);
    /// Only their ids and how many were drawn.
    PROPERTY(RefList<GachaPanelModel>, PanelList);
};
