#pragma once

#include "BaseClasses/BaseSprite.h"

/// A character's icon with the player's current chapter beside it.
class ProgressCharaIconSelected final : public BaseSprite {
public:
    /// A chapter below 1 is not shown.
    static ProgressCharaIconSelected* create(int characterId, int chapter);

    static std::string characterPicture(int characterId);
    static std::string chapterPicture(int chapter);
};
