/*
 * Holds one character as its master entry describes it, and names a few ids that have a special
 * meaning. SelectCharacterModel copies the properties one by one, so a property added here must be
 * added to its constructor too.
 */
#pragma once

#include "Models/Store/Record.h"

/// A character of the game.
class CharacterModel : public Ref {
public:
    enum class AlbumCharaType { None = 0, InAlbum = 1 };
    enum class SelectCharaType { None = 0, Selectable = 1 };

    static constexpr int kHeroine = 0;
    static constexpr int kNarrator = 11;
    static constexpr int kNoPartner = 15;
    /// The sender of the welcome letter.
    static constexpr int kPalaceOffice = 16;
    /// The tutorial's gacha is listed under this id.
    static constexpr int kTutorialGacha = 99;

    void setDataFromMap(const VariantMap& entry) {
        setCharaID(getInt(entry, "chara_id"));
        setCharaName(getString(entry, "chara_name"));
        setCharaFullname(getString(entry, "chara_fullname"));
        setDescription(getString(entry, "description"));
        // The entry's image name is resolved under chara/thumbnail, so the property holds a path
        // and not the bare name.
        setThumbnailImage(pathFrom(entry, "thumbnail_image", "chara/thumbnail"));
        setAvatarPossibleFlg(getBool(entry, "avatar_possible_flg"));
        // The number is cast unchecked, here and for the select type below; a value without a name
        // in the enum simply equals none of them.
        setAlbumCharaType(static_cast<AlbumCharaType>(getInt(entry, "album_chara_type")));
        setSelectCharaType(static_cast<SelectCharaType>(getInt(entry, "select_chara_type")));
        setStart(getInt(entry, "start"));
        setEnd(getInt(entry, "end"));
    }

    PROPERTY(int, CharaID);
    PROPERTY(std::string, CharaName);
    PROPERTY(std::string, CharaFullname);
    PROPERTY(std::string, Description);
    PROPERTY(std::string, ThumbnailImage);
    PROPERTY(bool, AvatarPossibleFlg);
    PROPERTY(AlbumCharaType, AlbumCharaType);
    // This default lasts only until setDataFromMap writes the entry's value.
    PROPERTY(SelectCharaType, SelectCharaType, SelectCharaType::Selectable);
    PROPERTY(int, Start);
    PROPERTY(int, End);
};
