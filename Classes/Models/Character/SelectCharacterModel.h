/*
 * Pairs a character's data with the player's access to it, in a record of its own, so that setting
 * the state leaves the master's character unchanged.
 */
#pragma once

#include "Models/Character/CharacterModel.h"

/// A copy of a character, with whether the player may choose them.
class SelectCharacterModel final : public CharacterModel {
public:
    enum class OpenStatus { Unknown = -1, ComingSoon = 0, Locked = 1, Open = 2 };

    // Copies by hand: a base property missing from this list would stay at its default in the
    // copy.
    explicit SelectCharacterModel(const CharacterModel& source) {
        setCharaID(source.getCharaID());
        setCharaName(source.getCharaName());
        setCharaFullname(source.getCharaFullname());
        setDescription(source.getDescription());
        setThumbnailImage(source.getThumbnailImage());
        setAvatarPossibleFlg(source.getAvatarPossibleFlg());
        setAlbumCharaType(source.getAlbumCharaType());
        setSelectCharaType(source.getSelectCharaType());
        setStart(source.getStart());
        setEnd(source.getEnd());
    }

    // Unknown remains when the server's table has no row for the character.
    PROPERTY(OpenStatus, OpenStatus, OpenStatus::Unknown);
};
