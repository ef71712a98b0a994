#pragma once

#include "UtilClasses/Prelude.h"
#include "engine/scene/Layer.h"

/// The narrator box of popups: a small character with a line of text in a balloon at its right.
class NarratorSprite : public engine::Layer {
public:
    /// On a brown panel, which hangs centred below the layer's origin.
    static NarratorSprite* createWithSerif(const std::string& serif, int characterId);
    /// Without a panel; the layer is placed by its middle.
    static NarratorSprite* createWithoutBackground(const std::string& serif, int characterId, int fontSize);

    /// The pictures of `createWithSerif` with a line short enough for the character to show from the waist up.
    static std::vector<std::string> picturesOf(int characterId);

    bool initWithSerif(const std::string& serif, int characterId);
    bool initWithoutBackground(const std::string& serif, int characterId, int fontSize);
};
