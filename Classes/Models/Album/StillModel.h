#pragma once

#include "Models/Store/Record.h"

/// A picture from the story. Its "no eye" files are shown while the show-face setting is off.
class StillModel final : public Ref {
public:
    void setDataFromMap(const VariantMap& entry) {
        setStillID(getInt(entry, "still_id"));
        setCharacterID(getInt(entry, "chara_id"));
        setStillName(getString(entry, "still_name"));
        setThumbnailImageNoEyeFileName(getString(entry, "still_thumbnail_1"));
        setThumbnailImageFileName(getString(entry, "still_thumbnail_2"));
        setImageNoEyeFileName(getString(entry, "still_image_1"));
        setImageFileName(getString(entry, "still_image_2"));
        setDescription(getString(entry, "description"));
        setEventFlg(getBool(entry, "event_flg"));
        setStart(getInt(entry, "started_at"));
        setEnd(getInt(entry, "ended_at"));
    }

    PROPERTY(int, StillID);
    PROPERTY(int, CharacterID);
    PROPERTY(std::string, StillName);
    PROPERTY(std::string, ThumbnailImageNoEyeFileName);
    PROPERTY(std::string, ThumbnailImageFileName);
    PROPERTY(std::string, ImageNoEyeFileName);
    PROPERTY(std::string, ImageFileName);
    PROPERTY(std::string, Description);
    PROPERTY(bool, EventFlg);
    PROPERTY(int, Start);
    PROPERTY(int, End);
    /// As of the last `getStillByCharacterId` that returned it.
    PROPERTY(bool, Obtained);
};
