#pragma once

#include "Models/Store/Record.h"

/// The pictures that the tutorial's gacha shows for one partner.
class GachaTutorialImageModel final : public Ref {
public:
    void setDataFromMap(const VariantMap& entry) {
        setCharacterID(getInt(entry, "chara_id"));
        setSampleAvatarImage(getString(entry, "sample_avatar_image"));
        setOpenGachaImage(getString(entry, "open_gacha_image"));
    }

    PROPERTY(int, CharacterID);
    PROPERTY(std::string, SampleAvatarImage);
    PROPERTY(std::string, OpenGachaImage);
};
